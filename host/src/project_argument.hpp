#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The first argument after the program path whose lower-cased text ends with ".tvp",
// exactly as received.
std::optional<QString> find_project_argument(const QStringList &arguments);

// The arguments without Qt WebEngine's own "--webEngineArgs" and everything after it,
// which belong to the web engine and never name a project.
QStringList withoutWebEngineArgs(const QStringList &arguments);

// A relative path made absolute against the folder it was given in.
QString absoluteAgainst(const QString &path, const QString &workingDirectory);
