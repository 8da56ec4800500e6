#include "save_path.hpp"

QString withDefaultExtension(const QString &path, const QString &extension) {
  if (extension.isEmpty() || path.endsWith(extension, Qt::CaseInsensitive)) return path;
  return path + extension;
}
