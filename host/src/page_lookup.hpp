#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// The embedded page answering a request path: the path itself, then with ".html",
// then with "/index.html", and the main page for anything else.
std::optional<QString> resolvePage(const QString &path,
                                   const std::function<bool(const QString &)> &embedded);

// The content type of an embedded file, named by its extension. The core's code goes out
// as "application/wasm", the type the web engine needs to compile it while it streams,
// which the system's type database may not know.
QByteArray pageType(const QString &key);
