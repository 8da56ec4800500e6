/*
 * Runs the modal open and save dialogs from the page's options and returns the chosen path, a list
 * of paths or null. Small helpers read the title, filters and starting place out of the JSON. The
 * caller owns `lastFolder`: it helps to find the starting folder and is overwritten only once a
 * choice is complete, so cancelling leaves it as it was.
 */
#include "file_dialogs.hpp"

#include "file_view_texts.hpp"
#include "save_path.hpp"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QMessageBox>

namespace {

QString title(const QJsonObject &options) {
  return options.value("title").toString();
}
// The folder and name a dialog starts with, as one path.
QString startPath(const QJsonObject &options, const QString &lastFolder) {
  const DialogStart start =
      dialogStart(options.value("defaultPath").toString(), lastFolder, QDir::homePath());
  return start.name.isEmpty() ? start.folder : QDir(start.folder).filePath(start.name);
}

// Keeps the folder that contains the file: /home/a/plan.tvp leaves /home/a.
void rememberFolderOf(const QString &path, QString &lastFolder) {
  if (!path.isEmpty()) lastFolder = QFileInfo(path).absolutePath();
}

QJsonArray filters(const QJsonObject &options) {
  return options.value("filters").toArray();
}

// "Проект Tarvex (*.tvp)" for each filter of the page.
QStringList nameFilters(const QJsonObject &options) {
  QStringList result;
  for (const QJsonValue &filter : filters(options)) {
    QStringList patterns;
    for (const QJsonValue &ext : filter["extensions"].toArray())
      patterns << QStringLiteral("*.") + ext.toString();
    // Several extensions share one entry, separated by spaces: a filter "Images" with png and jpg
    // becomes "Images (*.png *.jpg)".
    result << QStringLiteral("%1 (%2)").arg(filter["name"].toString(), patterns.join(' '));
  }
  return result;
}

// The first filter's first extension with its dot, or nothing.
QString defaultExtension(const QJsonObject &options) {
  // Missing filters or extensions need no check: reading past the end of a JSON array gives an
  // undefined value, which ends up as an empty string.
  const QString ext = filters(options).at(0)["extensions"].toArray().at(0).toString();
  return ext.isEmpty() ? QString() : QStringLiteral(".") + ext;
}

bool mayReplace(QWidget *parent, const QString &path) {
  const QString question =
      QStringLiteral("Файл «%1» уже существует.\nЗаменить его?").arg(QFileInfo(path).fileName());
  // Replacing loses the old file, so a hasty Enter keeps it.
  return QMessageBox::question(parent, QStringLiteral("Подтверждение"), question,
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

} // namespace

QJsonValue file_dialogs::open(QWidget *parent, const QJsonObject &options, QString &lastFolder) {
  QFileDialog dialog(parent, title(options), startPath(options, lastFolder),
                     nameFilters(options).join(QStringLiteral(";;")));
  showFileViewTexts(dialog);
  const bool directory = options.value("directory").toBool();
  const bool multiple = options.value("multiple").toBool();
  // `directory` wins over `multiple`: with both set, one folder is chosen and a single path is
  // returned.
  if (directory) {
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
  } else {
    dialog.setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return QJsonValue::Null;
  const QStringList paths = dialog.selectedFiles();
  if (directory) {
    // The chosen folder itself is remembered, whereas for files it is the folder around them.
    lastFolder = paths.first();
    return paths.first();
  }
  rememberFolderOf(paths.first(), lastFolder);
  // The shape follows the option, not the number chosen: with `multiple` set, even one file comes
  // back as a list.
  return multiple ? QJsonValue(QJsonArray::fromStringList(paths)) : QJsonValue(paths.first());
}

QJsonValue file_dialogs::save(QWidget *parent, const QJsonObject &options, QString &lastFolder) {
  QFileDialog dialog(parent, title(options));
  showFileViewTexts(dialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The question is asked below, about the name with its extension.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setNameFilters(nameFilters(options));
  const DialogStart start =
      dialogStart(options.value("defaultPath").toString(), lastFolder, QDir::homePath());
  dialog.setDirectory(start.folder);
  QString path = start.name;
  // Declining to replace a file opens the dialog again with that name, extension included, filled
  // in. The loop ends on cancel, on a name not yet taken or on a yes to the question.
  for (;;) {
    dialog.selectFile(path);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
      return QJsonValue::Null;
    // The extension is applied before the existence check, so the check and the question concern
    // the path that is returned.
    path = withDefaultExtension(dialog.selectedFiles().first(), defaultExtension(options));
    if (!QFileInfo::exists(path) || mayReplace(parent, path)) break;
  }
  rememberFolderOf(path, lastFolder);
  return path;
}
