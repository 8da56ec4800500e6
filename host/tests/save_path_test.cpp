/*
 * Checks the two path helpers for saving, each against its own table of cases.
 * withDefaultExtension settles the file name, and dialogStart splits a suggestion into the folder
 * to open and the name to select. Both work on plain strings here, so the paths need not exist.
 */
#include "save_path.hpp"

#include <gtest/gtest.h>

namespace {

struct ExtensionCase {
  const char *name;
  const char *path;
  const char *extension;
  const char *result;
};

// The extension must match whole at the end of the path, in either case: "book.xls" does not end
// in ".xlsx", so it becomes "book.xls.xlsx".
const ExtensionCase cases[] = {
    {"appended_when_missing", "/home/u/Дом", ".tvp", "/home/u/Дом.tvp"},
    {"kept_when_present", "/home/u/Дом.tvp", ".tvp", "/home/u/Дом.tvp"},
    {"kept_in_capitals", "/home/u/Дом.TVP", ".tvp", "/home/u/Дом.TVP"},
    {"appended_after_another_extension", "/home/u/plan.v2", ".tvp", "/home/u/plan.v2.tvp"},
    {"appended_after_a_different_one", "/home/u/book.xls", ".xlsx", "/home/u/book.xls.xlsx"},
    {"no_extension_given", "/home/u/plan", "", "/home/u/plan"},
};

class WithDefaultExtension : public testing::TestWithParam<ExtensionCase> {};

TEST_P(WithDefaultExtension, GivesTheNameTheFileWillGet) {
  const auto &c = GetParam();
  EXPECT_EQ(withDefaultExtension(c.path, c.extension), QString(c.result));
}

INSTANTIATE_TEST_SUITE_P(Cases, WithDefaultExtension, testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace {

struct StartCase {
  const char *name;
  const char *suggested;
  const char *lastFolder;
  const char *folder;
  const char *selected;
};

// The folder comes from the suggestion if it has one, then from the last folder, then from the
// home path passed as the third argument. A trailing slash marks a folder: "/srv/заказы/" loses
// the slash and selects no name.
const StartCase startCases[] = {
    {"suggested_folder_wins", "/srv/заказы/Дом.tvp", "/tmp/last", "/srv/заказы", "Дом.tvp"},
    {"bare_name_in_last_folder", "Спецификация — Заказ 1.xlsx", "/tmp/last", "/tmp/last",
     "Спецификация — Заказ 1.xlsx"},
    {"bare_name_at_home_first", "Дом.tvp", "", "/home/u", "Дом.tvp"},
    {"nothing_suggested", "", "/tmp/last", "/tmp/last", ""},
    {"a_folder_suggested", "/srv/заказы/", "/tmp/last", "/srv/заказы", ""},
};

class DialogStartAt : public testing::TestWithParam<StartCase> {};

TEST_P(DialogStartAt, OpensWhereTheUserExpects) {
  const auto &c = GetParam();
  const DialogStart start = dialogStart(c.suggested, c.lastFolder, QStringLiteral("/home/u"));
  EXPECT_EQ(start.folder, QString(c.folder));
  EXPECT_EQ(start.name, QString(c.selected));
}

INSTANTIATE_TEST_SUITE_P(Cases, DialogStartAt, testing::ValuesIn(startCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
