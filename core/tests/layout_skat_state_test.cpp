/*
 * Checks how a slope's layout state and its sheet edits are read from JSON and written back. Most
 * cases parse a record, convert it to the typed value, write it out again and compare the two as
 * JSON, so a key that is lost, added or changed makes them fail. Sound values survive the trip,
 * absent ones get defaults, and malformed ones are dropped or replaced.
 */
#include "tarvex/layout/skat_state.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

using tarvex::Json;
using tarvex::SkatState;

TEST(SkatStateJson, RoundTripsEveryField) {
  const Json stored = Json::parse(R"({"direction":"right_to_left",
    "mods":{"s_0_0_0":{"dTop":0.1,"dBottom":-0.2},"s_1_0_0":{"deleted":true},
            "s_2_0_0":{"split":true}},
    "gdx":0.3,"gdy":-0.05,"rowHeight":3.3,"eave":0.1,"staggerTier":1,"orient":"h"})");
  // The mods hold only some of their keys, so this also shows that unset moves and flags are left
  // out when written.
  const Json written = stored.get<SkatState>();
  EXPECT_EQ(written, stored);
}

// The record lacks eave, staggerTier and orient, which come back as null, 0 and null; a bare null
// in place of the record gives the same state.
TEST(SkatStateJson, FillsTheDefaultsOfOlderRecords) {
  const auto st = Json::parse(R"({"direction":null,"mods":{},"gdx":0,"gdy":0,"rowHeight":null})")
                      .get<SkatState>();
  const Json written = st;
  EXPECT_EQ(written, Json::parse(R"({"direction":null,"mods":{},"gdx":0,"gdy":0,
    "rowHeight":null,"eave":null,"staggerTier":0,"orient":null})"));
  EXPECT_EQ(Json(Json(nullptr).get<SkatState>()), written);
}

// Edits read from files count only when they make sense, so a bad file cannot move,
// delete or split sheets by accident.
struct ModCase {
  const char *name;
  const char *stored;
  const char *expected;
};

class SheetModFromFile : public testing::TestWithParam<ModCase> {};

TEST_P(SheetModFromFile, KeepsOnlyWhatMakesSense) {
  const auto &c = GetParam();
  const Json written = Json::parse(c.stored).get<tarvex::SheetMod>();
  EXPECT_EQ(written, Json::parse(c.expected));
}

// A numeric zero move is written back, while a false flag is dropped like an absent one.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetModFromFile,
    testing::Values(
        ModCase{"text_end_moves_count_as_zero", R"({"dTop":"0.1","dBottom":null})", "{}"},
        ModCase{"truthy_flags_that_are_not_true", R"({"deleted":1,"split":"yes"})", "{}"},
        ModCase{"false_flags", R"({"deleted":false,"split":false,"dTop":0})", R"({"dTop":0})"},
        ModCase{"not_a_record", "[1,2]", "{}"}),
    [](const auto &info) { return std::string(info.param.name); });

// Built in code because JSON text has no way to write NaN or infinity.
TEST(SheetModFromFile, DropsEndMovesThatAreNotFinite) {
  Json stored = Json::object();
  stored["dTop"] = std::numeric_limits<double>::quiet_NaN();
  stored["dBottom"] = std::numeric_limits<double>::infinity();
  EXPECT_EQ(Json(stored.get<tarvex::SheetMod>()), Json::object());
}

// Numbers and true collapse to 1, but the text "1" is not converted and falls back to 0.
TEST(SkatStateJson, ReadsAnyNonZeroTierAsTheLiftedOne) {
  EXPECT_EQ(Json::parse(R"({"staggerTier":2})").get<SkatState>().staggerTier, 1);
  EXPECT_EQ(Json::parse(R"({"staggerTier":true})").get<SkatState>().staggerTier, 1);
  EXPECT_EQ(Json::parse(R"({"staggerTier":"1"})").get<SkatState>().staggerTier, 0);
}

} // namespace
