#pragma once
#include "file_tickets.hpp"

#include <QWebEngineUrlSchemeHandler>

// Serves the embedded pages under tarvex://localhost/, one fixed origin, so that the
// page's local storage stays the same from run to run, and the files the page has just
// read, each once, to the page itself (`FileTickets`).
class PageScheme : public QWebEngineUrlSchemeHandler {
  Q_OBJECT
public:
  explicit PageScheme(FileTickets &tickets) : tickets_(tickets) {}
  static constexpr const char *name = "tarvex";
  static constexpr const char *host = "localhost";
  // The address of an embedded page.
  static QUrl url(const QString &page);
  // Must run before the application object exists.
  static void registerScheme();
  void requestStarted(QWebEngineUrlRequestJob *job) override;

private:
  void serveTicket(QWebEngineUrlRequestJob *job);

  FileTickets &tickets_;
};
