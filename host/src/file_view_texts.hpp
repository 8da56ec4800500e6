#pragma once
#include <QIdentityProxyModel>

class QFileDialog;

// The file dialog's list formats sizes and dates with the system locale and English size
// units ("4.88 KiB", "14 Mar 2026"); this view of it shows them in the program's locale
// ("4,88 кБ", "14.03.2026 10:30"), as a Russian user reads them.
class FileViewTexts : public QIdentityProxyModel {
  Q_OBJECT
public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex &index, int role) const override;
};

// Gives a Qt file dialog that view; a native dialog speaks the system's language anyway.
void showFileViewTexts(QFileDialog &dialog);
