/*
 * Checks that window states survive a save and load under separate keys of one JSON file, and that
 * missing or unusable content loads as nullopt.
 */
#include "window_state.hpp"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class WindowStateTest : public testing::Test {
protected:
  // The "config" folder must exist first, because QFile does not create folders; the write reaches
  // the disk when f closes on return.
  void writeFile(const QByteArray &content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
  }
  QTemporaryDir folder;
  // Members initialise in declaration order, so folder must stay above path, and path above file.
  QString path = folder.filePath("config/.window-state.json");
  WindowStateFile file{path};
};

TEST_F(WindowStateTest, KeepsEachWindowsStateApart) {
  const WindowState main{QRect(10, 20, 1300, 700), true, true, true, false};
  const WindowState other{QRect(0, 0, 300, 200), false, true, false, true};
  file.save("main", main);
  file.save("other", other);
  EXPECT_EQ(file.load("main"), main);
  EXPECT_EQ(file.load("other"), other);
}

TEST_F(WindowStateTest, NothingStoredGivesNothing) {
  EXPECT_EQ(file.load("main"), std::nullopt);
  QDir().mkpath(QFileInfo(path).path());
  // The last content is valid JSON, but its zero width makes the state unusable.
  for (const char *content : {"", "not json", "[]", R"({"main":{"width":0,"height":10}})"}) {
    writeFile(content);
    EXPECT_EQ(file.load("main"), std::nullopt) << content;
  }
}

TEST_F(WindowStateTest, MissingFlagsMeanAPlainVisibleWindow) {
  QDir().mkpath(QFileInfo(path).path());
  writeFile(R"({"main":{"x":5,"y":6,"width":1200,"height":650}})");
  EXPECT_EQ(file.load("main"), (WindowState{QRect(5, 6, 1200, 650), false, true, true, false}));
}

} // namespace
