#pragma once
#include <QWebEngineUrlSchemeHandler>

// Serves the embedded pages under tarvex://localhost/.
class PageScheme : public QWebEngineUrlSchemeHandler {
  Q_OBJECT
public:
  static constexpr const char* name = "tarvex";
  // Must run before the application object exists.
  static void registerScheme();
  void requestStarted(QWebEngineUrlRequestJob* job) override;
};
