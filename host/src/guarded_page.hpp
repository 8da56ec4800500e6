#pragma once
#include <QWebEnginePage>

// The main window's page: it stays on the program's own pages (its main frame never
// shows an address outside the program's scheme, about:blank included), opens no other
// windows and is granted no browser features.
class GuardedPage : public QWebEnginePage {
  Q_OBJECT
public:
  explicit GuardedPage(QWebEngineProfile *profile, QObject *parent = nullptr);

protected:
  bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
  QWebEnginePage *createWindow(WebWindowType type) override;
};
