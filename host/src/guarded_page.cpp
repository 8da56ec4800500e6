#include "guarded_page.hpp"

#include "page_scheme.hpp"

#include <QAction>
#include <QWebEngineFullScreenRequest>

namespace {

bool isOwnPage(const QUrl &url) {
  return url.scheme() == PageScheme::name && url.host() == PageScheme::host;
}

// Frames may also hold empty and inline documents, which load nothing from elsewhere.
bool isLocalFrameDocument(const QUrl &url) {
  return url.scheme() == QStringLiteral("about");
}

} // namespace

GuardedPage::GuardedPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent) {
  // The context menu of a text field keeps its editing entries; developer tools, entries
  // that would reload or leave the page (losing the open project) and downloads, which the
  // program never takes, do not show.
  for (const WebAction hidden :
       {InspectElement, ViewSource, SavePage, Back, Forward, Reload, ReloadAndBypassCache,
        DownloadImageToDisk, DownloadLinkToDisk, DownloadMediaToDisk})
    action(hidden)->setVisible(false);
  connect(this, &QWebEnginePage::featurePermissionRequested, this,
          [this](const QUrl &origin, Feature feature) {
            setFeaturePermission(origin, feature, PermissionDeniedByUser);
          });
  connect(this, &QWebEnginePage::fullScreenRequested, this,
          [](QWebEngineFullScreenRequest request) { request.reject(); });
  // The engine commits some documents without asking (about:blank among them); from there
  // the program could never get back, so the main frame is taken back to the main page.
  connect(this, &QWebEnginePage::urlChanged, this, [this](const QUrl &url) {
    if (!url.isEmpty() && !isOwnPage(url)) load(PageScheme::url(QStringLiteral("index.html")));
  });
}

bool GuardedPage::acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) {
  return isOwnPage(url) || (!isMainFrame && isLocalFrameDocument(url));
}

QWebEnginePage *GuardedPage::createWindow(WebWindowType) {
  return nullptr;
}
