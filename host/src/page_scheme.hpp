#pragma once
#include <QWebEngineUrlSchemeHandler>

// Serves the embedded pages under tarvex://localhost/, one fixed origin, so that the
// page's local storage stays the same from run to run.
class PageScheme : public QWebEngineUrlSchemeHandler {
  Q_OBJECT
public:
  static constexpr const char *name = "tarvex";
  static constexpr const char *host = "localhost";
  // The address of an embedded page.
  static QUrl url(const QString &page);
  // Must run before the application object exists.
  static void registerScheme();
  void requestStarted(QWebEngineUrlRequestJob *job) override;
};
