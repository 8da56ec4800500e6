#pragma once
#include <QByteArray>
#include <QString>
#include <deque>
#include <optional>
#include <utility>

// The files the page has just read, each held under a one-time ticket until the page's
// scheme hands its bytes over (`tarvex://localhost/read/<ticket>`): a file's text reaches
// the page as one binary response instead of a JSON string over the web channel. A ticket
// is 128 random bits, so the page's scheme never serves a file the page did not ask for
// through the channel. Only the latest few are held, so one never fetched (its page gone)
// does not keep up to 64 MiB for good.
class FileTickets {
public:
  static constexpr std::size_t held = 4;
  static inline const QString folder = QStringLiteral("/read/");

  // Holds the bytes and gives the path (on the page's own origin) that serves them once.
  QString hold(QByteArray bytes);
  // The bytes behind the ticket a request path names, given up by the store; nothing for
  // a path outside the folder, an unknown ticket or one already served.
  std::optional<QByteArray> take(const QString &path);
  // Whether a request path is one of the tickets' (served or not, known or not).
  static bool isTicketPath(const QString &path) { return path.startsWith(folder); }

private:
  std::deque<std::pair<QString, QByteArray>> files_;
};
