#pragma once
#include <QString>
#include <functional>
#include <optional>

// The embedded page answering a request path: the path itself, then with ".html",
// then with "/index.html", and the main page for anything else.
std::optional<QString> resolvePage(const QString &path,
                                   const std::function<bool(const QString &)> &embedded);
