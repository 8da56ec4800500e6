/*
 * Swaps Qt's process-wide message handler for one that rewords fatal messages and passes the
 * others to the handler it replaced. Qt takes a plain function here, so that handler and the
 * consequence are kept in file-level variables, which have room for one report at a time.
 */
#include "start_failure.hpp"

#include <QtGlobal>
#include <cstdio>

namespace {

QtMessageHandler previousHandler = nullptr;
QString startConsequence;

void reportStartFailure(QtMsgType type, const QMessageLogContext &context, const QString &text) {
  if (type != QtFatalMsg) {
    previousHandler(type, context, text);
    return;
  }
  QString message = QStringLiteral("не удалось запустить Tarvex: ") + text.trimmed();
  if (!startConsequence.isEmpty()) message += QLatin1Char('\n') + startConsequence;
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

StartFailureReport::StartFailureReport(QString consequence) {
  startConsequence = std::move(consequence);
  previousHandler = qInstallMessageHandler(reportStartFailure);
}

StartFailureReport::~StartFailureReport() {
  qInstallMessageHandler(previousHandler);
  startConsequence.clear();
}
