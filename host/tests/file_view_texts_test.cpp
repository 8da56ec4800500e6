// Qt's own file dialog as the program shows it: its list speaks Russian, with sizes, type
// names and dates as a Russian user reads them, whatever the system locale.
#include "file_view_texts.hpp"
#include "russian_locale.hpp"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

// Each row's texts by column, keyed by its name: "size", "type" and "date".
std::map<std::string, std::vector<std::string>> rows(const QAbstractItemModel &model,
                                                     const QModelIndex &parent) {
  std::map<std::string, std::vector<std::string>> result;
  for (int row = 0; row < model.rowCount(parent); ++row) {
    auto &texts = result[model.index(row, 0, parent).data().toString().toStdString()];
    for (int column = 1; column < model.columnCount(parent); ++column)
      texts.push_back(model.index(row, column, parent).data().toString().toStdString());
  }
  return result;
}

TEST(FileViewTexts, TheListShowsSizesTypesAndDatesInRussian) {
  const RussianLocale russian;
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Папка заказов")));
  QFile file(folder.filePath(QStringLiteral("Дом.tvp")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(5000, 'x'));
  ASSERT_TRUE(file.flush());
  ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 3, 14), QTime(10, 30)),
                               QFileDevice::FileModificationTime));
  file.close();

  QFileDialog dialog(nullptr, QString(), folder.path());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  showFileViewTexts(dialog);
  dialog.show();
  const auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
  ASSERT_NE(view, nullptr);
  const QAbstractItemModel &list = *view->model();
  // The folder is read in the background; the list is complete once the file has its date.
  const auto filled = [&] {
    const auto shown = rows(list, view->rootIndex());
    return shown.size() == 2 && shown.count("Дом.tvp") && !shown.at("Дом.tvp").at(2).empty();
  };
  ASSERT_TRUE(QTest::qWaitFor(filled, 5000));
  const QModelIndex root = view->rootIndex();
  std::vector<std::string> header;
  for (int column = 0; column < list.columnCount(root); ++column)
    header.push_back(list.headerData(column, Qt::Horizontal).toString().toStdString());
  EXPECT_EQ(header, (std::vector<std::string>{"Имя", "Размер", "Тип", "Дата изменения"}));
  const auto shown = rows(list, root);
  ASSERT_EQ(shown.size(), 2U);
  EXPECT_EQ(shown.at("Папка заказов").at(0), "");
  EXPECT_EQ(shown.at("Папка заказов").at(1), "Папка");
  EXPECT_EQ(shown.at("Дом.tvp").at(0), "4,88 кБ");
  EXPECT_EQ(shown.at("Дом.tvp").at(2), "14.03.2026 10:30");
}

} // namespace

// A widget application on the screenless platform: the dialog is built and filled, never shown
// on a display.
int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
