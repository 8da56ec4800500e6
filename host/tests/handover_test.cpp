/*
 * Checks the message that carries a launch's arguments and working folder from one process to
 * another: encodeHandover() and decodeHandover() must undo each other, malformed bytes must give
 * nullopt, and handedOverProject() must find the project file in the decoded result.
 */
#include "handover.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Handover, TravelsWhole) {
  // Non-ASCII text, spaces and an empty last argument must all survive the trip, as dropping the
  // empty one would change the list.
  const Handover sent{{"/usr/bin/tarvex", "Дом Петрова.TVP", ""}, "/home/иван/Проекты"};
  EXPECT_EQ(decodeHandover(encodeHandover(sent)), sent);
}

// Only a launch of this version waits to be asked before its project opens elsewhere.
TEST(Handover, SaysWhetherTheLaunchWaitsToBeAsked) {
  const Handover earlier{{"tarvex", "a.tvp"}, "/", false};
  EXPECT_EQ(decodeHandover(encodeHandover(earlier)), earlier);
  // A message without the waiting flag is still accepted and reads as false.
  EXPECT_EQ(decodeHandover(R"({"arguments":["tarvex"],"workingDirectory":"/"})"),
            (Handover{{"tarvex"}, "/", false}));
}

TEST(Handover, RefusesWhatNoLaunchSent) {
  // In turn: no bytes, no JSON, an array instead of an object, a missing folder, arguments that
  // are no list, and a list holding a number.
  for (const char *bytes : {"", "garbage", "[]", R"({"arguments":["a"]})",
                            R"({"arguments":"a","workingDirectory":"/"})",
                            R"({"arguments":[1],"workingDirectory":"/"})"}) {
    EXPECT_EQ(decodeHandover(bytes), std::nullopt) << bytes;
  }
}

struct ProjectCase {
  const char *name;
  Handover handover;
  std::optional<QString> project;
};

const ProjectCase projectCases[] = {
    {"relative_path_against_the_launch_folder",
     {{"tarvex", "Дом.tvp"}, "/home/иван/Проекты"},
     "/home/иван/Проекты/Дом.tvp"},
    {"absolute_path_unchanged", {{"tarvex", "/srv/a.TVP"}, "/home"}, "/srv/a.TVP"},
    {"program_path_is_never_the_project", {{"/opt/tarvex.tvp"}, "/home"}, std::nullopt},
    {"no_project", {{"tarvex", "--help"}, "/home"}, std::nullopt},
};

class HandedOverProject : public testing::TestWithParam<ProjectCase> {};

// The folder used is the one in the handover, not that of the process running the test, since a
// relative path means something only where the launch happened.
TEST_P(HandedOverProject, IsTheFirstProjectArgumentMadeAbsolute) {
  EXPECT_EQ(handedOverProject(GetParam().handover), GetParam().project);
}

INSTANTIATE_TEST_SUITE_P(Cases, HandedOverProject, testing::ValuesIn(projectCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
