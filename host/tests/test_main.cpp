#include <QCoreApplication>
#include <gtest/gtest.h>

// Sockets and queued signals need a Qt application object.
int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
