#include "page_scheme.hpp"

#include <QApplication>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

int main(int argc, char* argv[]) {
  PageScheme::registerScheme();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tarvex");

  QWebEngineProfile profile("tarvex");
  PageScheme scheme;
  profile.installUrlSchemeHandler(PageScheme::name, &scheme);

  QWebEngineView view;
  QWebEnginePage page(&profile);
  view.setPage(&page);
  view.resize(1440, 900);
  view.setMinimumSize(1200, 650);
  view.load(QUrl("tarvex://localhost/index.html"));
  view.showMaximized();
  return app.exec();
}
