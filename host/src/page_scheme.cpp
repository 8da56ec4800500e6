#include "page_scheme.hpp"

#include "page_lookup.hpp"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace {
const QString resourceRoot = QStringLiteral(":/pages");
}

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
    return QFileInfo(resourceRoot + candidate).isFile();
  });
  QFile file(resourceRoot + key.value_or(QString()));
  if (!key || !file.open(QIODevice::ReadOnly)) {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    return;
  }
  const QString type = QMimeDatabase().mimeTypeForFile(*key, QMimeDatabase::MatchExtension).name();
  // The job owns the buffer and frees it with itself.
  auto *buffer = new QBuffer(job);
  buffer->setData(file.readAll());
  job->reply(type.toUtf8(), buffer);
}
