/*
 * Feeds each case's crash times, in order, to one RendererCrashes and checks every answer on
 * whether to reload. The times are passed in as clock points, so no test has to wait.
 */
#include "renderer_crashes.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using std::chrono::seconds;

struct CrashCase {
  const char *name;
  std::vector<int> crashesAt; // seconds from the start
  std::vector<bool> reloads;
};

// Gaps run from the previous crash, even one that got no reload: in 0, 50, 100 the last gap is 50
// s, so the answer is false though 100 s have passed since the first.
const CrashCase crashCases[] = {
    {"first_crash_reloads", {5}, {true}},
    {"second_within_a_minute_stops", {5, 30}, {true, false}},
    {"second_after_a_calm_minute_reloads", {5, 66}, {true, true}},
    {"a_minute_is_counted_from_the_last_crash", {0, 50, 100}, {true, false, false}},
    {"just_under_a_minute_stops", {0, 59}, {true, false}},
};

class Crashes : public testing::TestWithParam<CrashCase> {};

TEST_P(Crashes, ReloadOnlyAfterACalmMinute) {
  const auto &c = GetParam();
  RendererCrashes crashes;
  const auto start = RendererCrashes::Clock::time_point{} + seconds(1000);
  for (std::size_t k = 0; k < c.crashesAt.size(); ++k)
    EXPECT_EQ(crashes.reloadAfterCrashAt(start + seconds(c.crashesAt[k])), c.reloads[k]) << k;
}

INSTANTIATE_TEST_SUITE_P(Cases, Crashes, testing::ValuesIn(crashCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
