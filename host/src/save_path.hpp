#pragma once
#include <QString>

// The path with the extension (with its dot) appended unless it already ends with it,
// letter case ignored: the name the file will really get.
QString withDefaultExtension(const QString &path, const QString &extension);
