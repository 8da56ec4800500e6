#pragma once
#include <QString>

// The path with the extension (with its dot) appended unless it already ends with it,
// letter case ignored: the name the file will really get.
QString withDefaultExtension(const QString &path, const QString &extension);

// Where a native dialog opens: the folder of the path the page suggests when it names one,
// else the last folder the user chose in a dialog, else the home folder; never the folder
// the program happened to be started from. `name` is what the dialog preselects.
struct DialogStart {
  QString folder;
  QString name;
};
DialogStart dialogStart(const QString &suggested, const QString &lastFolder, const QString &home);
