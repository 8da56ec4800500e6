#include "file_dialogs.hpp"

#include "save_path.hpp"

#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QMessageBox>

namespace {

QString title(const QJsonObject &options) {
  return options.value("title").toString();
}
QString defaultPath(const QJsonObject &options) {
  return options.value("defaultPath").toString();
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
    result << QStringLiteral("%1 (%2)").arg(filter["name"].toString(), patterns.join(' '));
  }
  return result;
}

// The first filter's first extension with its dot, or nothing.
QString defaultExtension(const QJsonObject &options) {
  const QString ext = filters(options).at(0)["extensions"].toArray().at(0).toString();
  return ext.isEmpty() ? QString() : QStringLiteral(".") + ext;
}

QJsonValue pathOrNull(const QString &path) {
  return path.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(path);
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

QJsonValue file_dialogs::open(QWidget *parent, const QJsonObject &options) {
  const QString filter = nameFilters(options).join(QStringLiteral(";;"));
  if (options.value("directory").toBool())
    return pathOrNull(
        QFileDialog::getExistingDirectory(parent, title(options), defaultPath(options)));
  if (options.value("multiple").toBool()) {
    const QStringList paths =
        QFileDialog::getOpenFileNames(parent, title(options), defaultPath(options), filter);
    return paths.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonArray::fromStringList(paths);
  }
  return pathOrNull(
      QFileDialog::getOpenFileName(parent, title(options), defaultPath(options), filter));
}

QJsonValue file_dialogs::save(QWidget *parent, const QJsonObject &options) {
  QFileDialog dialog(parent, title(options));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The question is asked below, about the name with its extension.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setNameFilters(nameFilters(options));
  QString path = defaultPath(options);
  for (;;) {
    dialog.selectFile(path);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
      return QJsonValue::Null;
    path = withDefaultExtension(dialog.selectedFiles().first(), defaultExtension(options));
    if (!QFileInfo::exists(path) || mayReplace(parent, path)) return path;
  }
}
