/*
 * Checks how a project file is picked from a command line. One function finds the first argument
 * ending in ".tvp", another cuts off the web engine's own arguments, and a third makes a relative
 * path absolute against a given folder.
 */
#include "project_argument.hpp"

#include <gtest/gtest.h>

namespace {

struct ArgumentCase {
  const char *name;
  QStringList arguments;
  // Empty when no argument names a project.
  std::optional<QString> project;
};

// The extension matches in any letter case, but the argument is returned exactly as received. It
// must be the very end: "plan.tvp " with its blank and "plan.tvp.bak" are refused, while ".tvp"
// alone passes. The first entry is the program's path and is skipped even when it ends in ".tvp";
// an empty list is allowed.
const ArgumentCase argumentCases[] = {
    {"cyrillic_folders_and_capital_extension",
     {"/usr/bin/tarvex", "/home/иван/Проекты/Дом Петрова.TVP"},
     "/home/иван/Проекты/Дом Петрова.TVP"},
    {"mixed_case_extension_kept_as_received", {"tarvex", "План.TvP"}, "План.TvP"},
    {"first_of_two_projects", {"tarvex", "a.tvp", "b.tvp"}, "a.tvp"},
    {"project_after_other_arguments", {"tarvex", "--verbose", "x.json", "c.tvp"}, "c.tvp"},
    {"no_arguments", {"tarvex"}, std::nullopt},
    {"nothing_at_all", {}, std::nullopt},
    {"trailing_blank", {"tarvex", "plan.tvp "}, std::nullopt},
    {"another_extension_after", {"tarvex", "plan.tvp.bak"}, std::nullopt},
    {"bare_word_without_dot", {"tarvex", "tvp"}, std::nullopt},
    {"extension_alone", {"tarvex", ".tvp"}, ".tvp"},
    {"program_path_ending_in_tvp", {"/opt/tools/tarvex.tvp"}, std::nullopt},
    {"program_path_ending_in_tvp_then_project", {"/opt/tarvex.tvp", "p.tvp"}, "p.tvp"},
};

class FindProjectArgument : public testing::TestWithParam<ArgumentCase> {};

TEST_P(FindProjectArgument, TakesTheFirstProjectAfterTheProgramPath) {
  EXPECT_EQ(find_project_argument(GetParam().arguments), GetParam().project);
}

INSTANTIATE_TEST_SUITE_P(Cases, FindProjectArgument, testing::ValuesIn(argumentCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct StripCase {
  const char *name;
  QStringList arguments;
  QStringList kept;
};

// Qt WebEngine takes everything after "--webEngineArgs" for itself, so the flag and all that
// follows are dropped. In the second case "b.tvp" goes too, although it looks like a project.
const StripCase stripCases[] = {
    {"nothing_to_strip", {"tarvex", "a.tvp"}, {"tarvex", "a.tvp"}},
    {"engine_arguments_at_the_end",
     {"tarvex", "a.tvp", "--webEngineArgs", "--no-sandbox", "b.tvp"},
     {"tarvex", "a.tvp"}},
    {"engine_arguments_alone", {"tarvex", "--webEngineArgs"}, {"tarvex"}},
};

class WithoutWebEngineArgs : public testing::TestWithParam<StripCase> {};

TEST_P(WithoutWebEngineArgs, DropsTheEnginesShareOfTheCommandLine) {
  EXPECT_EQ(withoutWebEngineArgs(GetParam().arguments), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Cases, WithoutWebEngineArgs, testing::ValuesIn(stripCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The folder is passed in, so the result does not depend on the current directory. An absolute
// path ignores it: "/abs/p.tvp" against "/w" stays as it is.
TEST(AbsoluteAgainst, ResolvesOnlyRelativePaths) {
  EXPECT_EQ(absoluteAgainst("Дом.tvp", "/home/иван"), "/home/иван/Дом.tvp");
  EXPECT_EQ(absoluteAgainst("sub/p.tvp", "/w"), "/w/sub/p.tvp");
  EXPECT_EQ(absoluteAgainst("/abs/p.tvp", "/w"), "/abs/p.tvp");
}

} // namespace
