/*
 * Turns a request path into the key of an embedded page, using the caller's `embedded` test, and
 * names a content type from the key's extension.
 */
#include "page_lookup.hpp"

#include <QMimeDatabase>

std::optional<QString> resolvePage(const QString &path,
                                   const std::function<bool(const QString &)> &embedded) {
  const QString candidates[] = {path, path + QStringLiteral(".html"),
                                path + QStringLiteral("/index.html"),
                                QStringLiteral("/index.html")};
  for (const QString &candidate : candidates) {
    if (embedded(candidate)) return candidate;
  }
  // Reached only when not even "/index.html" is embedded.
  return std::nullopt;
}

QByteArray pageType(const QString &key) {
  if (key.endsWith(QStringLiteral(".wasm"))) return QByteArrayLiteral("application/wasm");
  // Matching by extension alone never opens the key as a disk file.
  return QMimeDatabase().mimeTypeForFile(key, QMimeDatabase::MatchExtension).name().toUtf8();
}
