#include "host_script.hpp"

#include <QFile>

namespace {
QString resourceText(const QString &path) {
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  return QString::fromUtf8(file.readAll());
}
} // namespace

QWebEngineScript hostScript() {
  QWebEngineScript script;
  script.setName(QStringLiteral("tarvexHost"));
  // Wrapped in a function so that the channel's client stays private to the host object.
  script.setSourceCode(QStringLiteral("(function () {\n%1\n%2\n})();")
                           .arg(resourceText(QStringLiteral(":/qtwebchannel/qwebchannel.js")),
                                resourceText(QStringLiteral(":/host/host_object.js"))));
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(QWebEngineScript::MainWorld);
  script.setRunsOnSubFrames(false);
  return script;
}

QWebEngineScript zoomGuardScript() {
  QWebEngineScript script;
  script.setName(QStringLiteral("tarvexZoomGuard"));
  script.setSourceCode(resourceText(QStringLiteral(":/host/zoom_guard.js")));
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  // Out of the page's reach; it cancels the same events all the same.
  script.setWorldId(QWebEngineScript::ApplicationWorld);
  script.setRunsOnSubFrames(true);
  return script;
}

QString printRunScript(int run) {
  return QStringLiteral("(%1)(%2)")
      .arg(resourceText(QStringLiteral(":/host/print_runs.js")).trimmed(), QString::number(run));
}
