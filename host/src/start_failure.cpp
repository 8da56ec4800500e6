#include "start_failure.hpp"

#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace {

QtMessageHandler previousHandler = nullptr;

void reportStartFailure(QtMsgType type, const QMessageLogContext &context, const QString &text) {
  if (type != QtFatalMsg) {
    previousHandler(type, context, text);
    return;
  }
  const QString message = QStringLiteral("не удалось запустить Tarvex: ") + text.trimmed();
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

StartFailureReport::StartFailureReport() {
  previousHandler = qInstallMessageHandler(reportStartFailure);
}

StartFailureReport::~StartFailureReport() {
  qInstallMessageHandler(previousHandler);
}
