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
  const auto key = resolvePage(job->requestUrl().path(), [](const QString &candidate) {
    return pageKeys().contains(candidate);
  });
  QFile file(resourceRoot + key.value_or(QString()));
  if (!key || !file.open(QIODevice::ReadOnly)) {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    return;
  }
  // The job owns the buffer and frees it with itself.
  auto *buffer = new QBuffer(job);
  buffer->setData(file.readAll());
  job->reply(pageType(*key), buffer);
}
