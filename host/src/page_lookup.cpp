#include "page_lookup.hpp"

std::optional<QString> resolvePage(const QString &path,
                                   const std::function<bool(const QString &)> &embedded) {
  const QString candidates[] = {path, path + QStringLiteral(".html"),
                                path + QStringLiteral("/index.html"),
                                QStringLiteral("/index.html")};
  for (const QString &candidate : candidates) {
    if (embedded(candidate)) return candidate;
  }
  return std::nullopt;
}
