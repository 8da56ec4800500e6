/*
 * Finds a project path among the command-line arguments and makes it absolute, working on the text
 * without checking that the file exists.
 */
#include "project_argument.hpp"

#include <QDir>

std::optional<QString> find_project_argument(const QStringList &arguments) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (arguments[i].toLower().endsWith(QStringLiteral(".tvp"))) return arguments[i];
  }
  return std::nullopt;
}

QStringList withoutWebEngineArgs(const QStringList &arguments) {
  const qsizetype start = arguments.indexOf(QStringLiteral("--webEngineArgs"));
  return start < 0 ? arguments : arguments.first(start);
}

QString absoluteAgainst(const QString &path, const QString &workingDirectory) {
  // A path that is already absolute ignores the working directory.
  return QDir(workingDirectory).absoluteFilePath(path);
}
