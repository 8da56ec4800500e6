#include "page_scheme.hpp"

#include "page_lookup.hpp"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace {
const QString resourceRoot = QStringLiteral(":/pages");

// The keys of the embedded pages ("/index.html"): a request names one of them or none, so a
// path such as "/../host/x" never reaches the program's other resources.
const QSet<QString> &pageKeys() {
  static const QSet<QString> keys = [] {
    QSet<QString> found;
    QDirIterator pages(resourceRoot, QDir::Files, QDirIterator::Subdirectories);
    while (pages.hasNext()) found.insert(pages.next().mid(resourceRoot.size()));
    return found;
  }();
  return keys;
}

// The job owns the buffer and frees it with itself.
void replyWith(QWebEngineUrlRequestJob *job, const QByteArray &type, const QByteArray &bytes) {
  auto *buffer = new QBuffer(job);
  buffer->setData(bytes);
  job->reply(type, buffer);
}
} // namespace

QUrl PageScheme::url(const QString &page) {
  return QUrl(QStringLiteral("%1://%2/%3").arg(name, host, page));
}

void PageScheme::registerScheme() {
  QWebEngineUrlScheme scheme(name);
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  // Never LocalAccessAllowed: the page must not read arbitrary local files.
  scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
  QWebEngineUrlScheme::registerScheme(scheme);
}

void PageScheme::requestStarted(QWebEngineUrlRequestJob *job) {
  if (FileTickets::isTicketPath(job->requestUrl().path())) {
    serveTicket(job);
    return;
  }
  const auto key = resolvePage(job->requestUrl().path(), [](const QString &candidate) {
    return pageKeys().contains(candidate);
  });
  QFile file(resourceRoot + key.value_or(QString()));
  if (!key || !file.open(QIODevice::ReadOnly)) {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    return;
  }
  replyWith(job, pageType(*key), file.readAll());
}

// Only the page's own requests are served, never one from another origin or from none (an
// address opened from outside the page).
void PageScheme::serveTicket(QWebEngineUrlRequestJob *job) {
  if (job->initiator() != url(QString()).adjusted(QUrl::RemovePath)) {
    job->fail(QWebEngineUrlRequestJob::RequestDenied);
    return;
  }
  const auto bytes = tickets_.take(job->requestUrl().path());
  if (!bytes) {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    return;
  }
  replyWith(job, QByteArrayLiteral("application/octet-stream"), *bytes);
}
