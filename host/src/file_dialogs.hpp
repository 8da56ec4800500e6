#pragma once
#include <QJsonObject>
#include <QJsonValue>

class QString;
class QWidget;

// The native open, folder and save dialogs, with the options the page passes:
// title, defaultPath, filters ([{name, extensions}]), multiple and directory. Each opens in
// the suggested path's folder, else in `lastFolder`, which a choice then updates.
namespace file_dialogs {
// The chosen path (a list when several may be chosen), or null when cancelled.
QJsonValue open(QWidget *parent, const QJsonObject &options, QString &lastFolder);
// The chosen path with the filter's extension applied, or null when cancelled. An existing
// file is only replaced after a question about that very name.
QJsonValue save(QWidget *parent, const QJsonObject &options, QString &lastFolder);
} // namespace file_dialogs
