/*
 * Checks that StartupFile gives its path to the first take only, so a repeated call gets nullopt
 * instead of the same file again.
 */
#include "startup_file.hpp"

#include <gtest/gtest.h>

TEST(StartupFile, GivesThePathOnceThenNothing) {
  StartupFile file(QString("/home/иван/Дом.tvp"));
  EXPECT_EQ(file.take(), QString("/home/иван/Дом.tvp"));
  EXPECT_EQ(file.take(), std::nullopt);
  EXPECT_EQ(file.take(), std::nullopt);
}

TEST(StartupFile, WithoutAPathAlwaysGivesNothing) {
  StartupFile file(std::nullopt);
  EXPECT_EQ(file.take(), std::nullopt);
  EXPECT_EQ(file.take(), std::nullopt);
}
