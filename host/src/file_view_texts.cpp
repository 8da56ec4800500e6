#include "file_view_texts.hpp"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>

namespace {
// The columns of Qt's file system model.
constexpr int sizeColumn = 1;
constexpr int dateColumn = 3;
} // namespace

QVariant FileViewTexts::data(const QModelIndex &index, int role) const {
  const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
  const int column = index.column();
  if (role != Qt::DisplayRole || !files || (column != sizeColumn && column != dateColumn))
    return QIdentityProxyModel::data(index, role);
  const QModelIndex source = mapToSource(index);
  if (column == dateColumn)
    return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
  // Folders have no size; files read as Explorer shows them ("КБ", "МБ").
  if (files->isDir(source)) return QIdentityProxyModel::data(index, role);
  return QLocale().formattedDataSize(files->size(source), 2, QLocale::DataSizeTraditionalFormat);
}

void showFileViewTexts(QFileDialog &dialog) {
  // The dialog owns its proxy model.
  dialog.setProxyModel(new FileViewTexts(&dialog));
}
