/*
 * Works out file names and dialog folders from the text of paths, without looking at the disk.
 */
#include "save_path.hpp"

#include <QDir>
#include <QFileInfo>

QString withDefaultExtension(const QString &path, const QString &extension) {
  if (extension.isEmpty() || path.endsWith(extension, Qt::CaseInsensitive)) return path;
  return path + extension;
}

DialogStart dialogStart(const QString &suggested, const QString &lastFolder, const QString &home) {
  if (QDir::isAbsolutePath(suggested)) {
    // "/a/b.tvp" opens "/a" with "b.tvp" preselected.
    const QFileInfo info(suggested);
    return {info.absolutePath(), info.fileName()};
  }
  return {lastFolder.isEmpty() ? home : lastFolder, suggested};
}
