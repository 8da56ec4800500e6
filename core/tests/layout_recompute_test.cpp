/*
 * Checks how stored manual edits are laid over the sheets that the engine computes for a slope.
 * Each table case parses its state from JSON, builds the sheets for a plain rectangle and reduces
 * them to ids and end positions, which are compared in order. Upright sheets are measured along Y
 * and siding panels along X. The last tests cover the wave base, which is handed in by the caller
 * and comes back with the sheets, and the rules that a metal-tile sheet must still obey after an
 * edit.
 */
#include "layout_materials.hpp"
#include "tarvex/layout/recompute.hpp"
#include "tarvex/layout/wave.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using fixtures::groupDefaults;
using tarvex::Json;
using tarvex::Skat;
using tarvex::SkatState;

// The corners run counter-clockwise from the origin, with the eave along Y 0. The default overhang
// of 0.05 is why upright sheets in the tables start at -0.05.
Skat rectangle(double width, double height) {
  Skat skat;
  skat.id = 1;
  skat.color = "#d6a24c";
  skat.points = {{0, 0}, {width, 0}, {width, height}, {0, height}};
  return skat;
}

// A sheet by its id and its ends along its length.
struct Span {
  std::string id;
  double from, to;
  bool edited;
};

// Corners 0 and 2 are diagonal opposites, so between them they give both ends along either axis.
// The min and max make the result independent of which corner comes first.
std::vector<Span> spans(const tarvex::BuiltSheets &built, bool horizontal) {
  std::vector<Span> out;
  for (const auto &s : built.sheets) {
    const double a = horizontal ? s.corners[0].x : s.corners[0].y;
    const double b = horizontal ? s.corners[2].x : s.corners[2].y;
    out.push_back({s.id, std::min(a, b), std::max(a, b), s.edited});
  }
  return out;
}

struct RecomputeCase {
  const char *name;
  std::string group;
  double width, height;
  // The edits as JSON text, so a case goes through the same conversion to SkatState as a stored
  // state. mods is keyed by sheet id; dTop and dBottom are shifts in metres, positive upwards.
  const char *state;
  // In the order the sheets are built. A split sheet is replaced by two, with _b and _t added to
  // its id, and further edits to a half are keyed by that longer id.
  std::vector<Span> expected;
};

class BuildSheets : public testing::TestWithParam<RecomputeCase> {};

// Order, ids, ends and the edited flag all have to match. The flag also tells a rejected edit from
// an applied one: a rejected edit leaves the sheet where the engine put it, with the flag still
// false.
TEST_P(BuildSheets, LaysTheManualEditsOverTheEngine) {
  const auto &c = GetParam();
  const auto st = Json::parse(c.state).get<SkatState>();
  // The final argument is the wave base to start from; these cases begin at 0.
  const auto built =
      tarvex::buildSheets(rectangle(c.width, c.height), groupDefaults(c.group), c.group, st, 0);
  const auto got = spans(built, false);
  // Stops on a count mismatch, since the loop indexes both lists together.
  ASSERT_EQ(got.size(), c.expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].id, c.expected[i].id);
    EXPECT_NEAR(got[i].from, c.expected[i].from, 1e-9) << got[i].id;
    EXPECT_NEAR(got[i].to, c.expected[i].to, 1e-9) << got[i].id;
    EXPECT_EQ(got[i].edited, c.expected[i].edited) << got[i].id;
  }
}

// A split gives the lower half the shortest length, 0.5, so it runs from -0.05 to 0.45, and the
// upper half starts one overlap lower, at 0.3. On a slope 0.45 high the upper half must still be
// 0.5 long and so ends at 0.8. An edit that would put the bottom at 5.45, above the top at 5.0, is
// dropped. For metal tile, a top moved to 3.14 would end just above the gridline at -0.05 + 9 x
// 0.35 = 3.1 and goes to 3.2; one moved to 10 is cut back to 7.9, within 8 m of the bottom.
INSTANTIATE_TEST_SUITE_P(
    ProfiledSheet, BuildSheets,
    testing::Values(
        RecomputeCase{"untouched", "profnastil", 1.1, 5, "{}", {{"s_0_0_0", -0.05, 5.0, false}}},
        RecomputeCase{"split",
                      "profnastil",
                      1.1,
                      5,
                      R"({"mods":{"s_0_0_0":{"split":true}}})",
                      {{"s_0_0_0_b", -0.05, 0.45, true}, {"s_0_0_0_t", 0.3, 5.0, true}}},
        RecomputeCase{"both_ends_moved",
                      "profnastil",
                      1.1,
                      5,
                      R"({"mods":{"s_0_0_0":{"dTop":0.1,"dBottom":-0.2}}})",
                      {{"s_0_0_0", -0.25, 5.1, true}}},
        RecomputeCase{"split_with_upper_half_deleted",
                      "profnastil",
                      1.1,
                      5,
                      R"({"mods":{"s_0_0_0":{"split":true},"s_0_0_0_t":{"deleted":true}}})",
                      {{"s_0_0_0_b", -0.05, 0.45, true}}},
        RecomputeCase{"split_half_with_its_own_edit",
                      "profnastil",
                      1.1,
                      5,
                      R"({"mods":{"s_0_0_0":{"split":true},"s_0_0_0_t":{"dTop":0.2}}})",
                      {{"s_0_0_0_b", -0.05, 0.45, true}, {"s_0_0_0_t", 0.3, 5.2, true}}},
        RecomputeCase{"shortest_sheet_split_runs_past_its_top",
                      "profnastil",
                      1.1,
                      0.45,
                      R"({"mods":{"s_0_0_0":{"split":true}}})",
                      {{"s_0_0_0_b", -0.05, 0.45, true}, {"s_0_0_0_t", 0.3, 0.8, true}}},
        RecomputeCase{
            "deleted", "profnastil", 1.1, 5, R"({"mods":{"s_0_0_0":{"deleted":true}}})", {}},
        RecomputeCase{"edit_of_a_sheet_no_longer_laid",
                      "profnastil",
                      1.1,
                      5,
                      R"({"mods":{"s_4_0_0":{"deleted":true,"dTop":1}}})",
                      {{"s_0_0_0", -0.05, 5.0, false}}},
        RecomputeCase{"inverting_edit_from_a_file_is_ignored",
                      "profnastil",
                      1.1,
                      5,
                      R"({"mods":{"s_0_0_0":{"dBottom":5.5}}})",
                      {{"s_0_0_0", -0.05, 5.0, false}}},
        RecomputeCase{"metal_tile_edge_moved_off_the_crest",
                      "metallocherepitsa",
                      1.1,
                      3,
                      R"({"mods":{"s_0_0_0":{"dTop":0.14}}})",
                      {{"s_0_0_0", -0.05, 3.2, true}}},
        RecomputeCase{"metal_tile_stretched_past_longest_sheet",
                      "metallocherepitsa",
                      1.1,
                      3,
                      R"({"mods":{"s_0_0_0":{"dTop":7}}})",
                      {{"s_0_0_0", -0.05, 7.9, true}}}),
    [](const auto &info) { return std::string(info.param.name); });

// Stored edits from a file: an end may move at most the longest sheet (8 m) beyond the
// slope's extent along the sheets; an edit past that is ignored. A sheet moved 10^16 m
// would be drawn where adding a wave changes no height.
INSTANTIATE_TEST_SUITE_P(
    StoredFarOff, BuildSheets,
    testing::Values(RecomputeCase{"metal_tile_moved_ten_to_the_sixteen_up",
                                  "metallocherepitsa",
                                  1.1,
                                  5,
                                  R"({"mods":{"s_0_0_0":{"dTop":1e16,"dBottom":1e16}}})",
                                  {{"s_0_0_0", -0.05, 5.0, false}}},
                    RecomputeCase{"metal_tile_moved_a_million_km_down",
                                  "metallocherepitsa",
                                  1.1,
                                  5,
                                  R"({"mods":{"s_0_0_0":{"dTop":-1e9,"dBottom":-1e9}}})",
                                  {{"s_0_0_0", -0.05, 5.0, false}}},
                    RecomputeCase{"metal_tile_stretched_a_kilometre",
                                  "metallocherepitsa",
                                  1.1,
                                  3,
                                  R"({"mods":{"s_0_0_0":{"dTop":1000}}})",
                                  {{"s_0_0_0", -0.05, 3.0, false}}},
                    RecomputeCase{"profiled_sheet_moved_a_kilometre_up",
                                  "profnastil",
                                  1.1,
                                  5,
                                  R"({"mods":{"s_0_0_0":{"dTop":1000,"dBottom":1000}}})",
                                  {{"s_0_0_0", -0.05, 5.0, false}}},
                    RecomputeCase{"moved_to_the_longest_sheet_below",
                                  "profnastil",
                                  1.1,
                                  1,
                                  R"({"mods":{"s_0_0_0":{"dTop":-7.9,"dBottom":-7.9}}})",
                                  {{"s_0_0_0", -7.95, -6.9, true}}},
                    RecomputeCase{"moved_just_past_the_longest_sheet_below",
                                  "profnastil",
                                  1.1,
                                  1,
                                  R"({"mods":{"s_0_0_0":{"dTop":-8,"dBottom":-8}}})",
                                  {{"s_0_0_0", -0.05, 1.0, false}}},
                    RecomputeCase{
                        "split_half_moved_far_off",
                        "profnastil",
                        1.1,
                        5,
                        R"({"mods":{"s_0_0_0":{"split":true},"s_0_0_0_t":{"dTop":1e16}}})",
                        {{"s_0_0_0_b", -0.05, 0.45, true}, {"s_0_0_0_t", 0.3, 5.0, true}}},
                    // The lower end moved 3 m down makes a 9.2 m sheet: it is cut back at that end,
                    // by whole waves, and keeps covering the slope up to its top.
                    RecomputeCase{"metal_tile_lower_end_stretched_past_longest_sheet",
                                  "metallocherepitsa",
                                  1.1,
                                  6,
                                  R"({"mods":{"s_0_0_0":{"dBottom":-3}}})",
                                  {{"s_0_0_0", -1.8, 6.0, true}}},
                    RecomputeCase{"metal_tile_lower_end_within_longest_sheet",
                                  "metallocherepitsa",
                                  1.1,
                                  6,
                                  R"({"mods":{"s_0_0_0":{"dBottom":-1.4}}})",
                                  {{"s_0_0_0", -1.45, 6.0, true}}}),
    [](const auto &info) { return std::string(info.param.name); });

// Horizontal siding on a wall 7 x 0.6: four rows of panels, each a 6.0 panel from X 0
// and a 1.0 panel from X 6.0.
struct SidingCase {
  const char *name;
  const char *state;
  // The lower edge of the first row laid, whichever side the laying starts from.
  double firstRowY;
  // Just the leading panels, in X order. Left empty, the case checks the row's height alone.
  std::vector<Span> firstRow;
};

class SidingRows : public testing::TestWithParam<SidingCase> {};

TEST_P(SidingRows, FollowTheShiftDirectionAndSplits) {
  const auto &c = GetParam();
  const auto st = Json::parse(c.state).get<SkatState>();
  // The wall takes four rows because each covers 0.176: three reach 0.528, short of 0.6.
  const auto built =
      tarvex::buildSheets(rectangle(7, 0.6), groupDefaults("siding"), "siding", st, 0);
  const auto got = spans(built, true);
  // The result holds the panels of all the rows, so it may be longer than the expected list, which
  // is matched against its start.
  ASSERT_GE(got.size(), c.firstRow.size());
  const auto &first = built.sheets[0].corners;
  // Taking the lower of two opposite corners gives the bottom edge however the panel's corners are
  // ordered.
  EXPECT_NEAR(std::min(first[0].y, first[2].y), c.firstRowY, 1e-9);
  for (size_t i = 0; i < c.firstRow.size(); ++i) {
    EXPECT_EQ(got[i].id, c.firstRow[i].id);
    EXPECT_NEAR(got[i].from, c.firstRow[i].from, 1e-9) << got[i].id;
    EXPECT_NEAR(got[i].to, c.firstRow[i].to, 1e-9) << got[i].id;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Wall7x06, SidingRows,
    testing::Values(
        SidingCase{"default", "{}", 0, {{"s_0_0_0", 0, 6, false}, {"s_0_0_1", 6, 7, false}}},
        SidingCase{"shifted_right",
                   R"({"gdx":0.3})",
                   0,
                   {{"s_0_0_0", -0.2, 0.3, false}, {"s_0_0_1", 0.3, 6.3, false}}},
        SidingCase{"from_the_top", R"({"direction":"top_to_bottom"})", 0.4, {}},
        SidingCase{"first_panel_split",
                   R"({"mods":{"s_0_0_0":{"split":true}}})",
                   0,
                   {{"s_0_0_0_b", 0, 0.5, true}, {"s_0_0_0_t", 0.5, 6, true}}}),
    [](const auto &info) { return std::string(info.param.name); });

// With no slope or no material there is nothing to lay, and the base passed in must come back as
// it was. 1.25 is unlike the 0 used elsewhere, so a reset would show.
TEST(BuildSheets, KeepsTheWaveBaseWithoutASlopeOrMaterial) {
  const auto none =
      tarvex::buildSheets(std::nullopt, groupDefaults("profnastil"), "profnastil", {}, 1.25);
  EXPECT_TRUE(none.sheets.empty());
  EXPECT_EQ(none.waveBase, 1.25);
  const auto bare = tarvex::buildSheets(rectangle(1, 1), std::nullopt, "", {}, 1.25);
  EXPECT_TRUE(bare.sheets.empty());
  EXPECT_EQ(bare.waveBase, 1.25);
}

// However a metal-tile sheet was edited, it starts on a gridline, may be cut where it
// ends and stays within the longest sheet.
TEST(BuildSheets, EveryMetalTileSheetObeysTheWaveRules) {
  // Slanted sides and an opening give sheets of differing lengths and starts, which a rectangle
  // would not.
  Skat roof;
  roof.points = {{0, 0}, {12, 0}, {9, 8}, {3, 8}};
  roof.holes = std::vector<tarvex::Hole>{{"b", {{2, 2}, {3, 2}, {3, 3}, {2, 3}}}};
  const auto m = groupDefaults("metallocherepitsa");
  // The edits mix odd shifts, splits and a stretch: s_2_0_0 would grow by 9.7 m and so has to be
  // cut to the longest sheet. A split combined with a shift is covered as well.
  const auto st = Json::parse(R"({"mods":{"s_0_0_0":{"dTop":0.37},"s_1_0_0":{"split":true},
    "s_2_0_0":{"dBottom":-0.7,"dTop":9},"s_3_0_1":{"dTop":-0.33},"s_5_0_0":{"split":true,
    "dTop":0.21}}})")
                      .get<SkatState>();
  const auto built = tarvex::buildSheets(roof, m, "metallocherepitsa", st, 0);
  // Without this an empty result would pass, because the loop would check nothing.
  ASSERT_FALSE(built.sheets.empty());
  for (const auto &s : built.sheets) {
    const double y0 = s.corners[0].y, y1 = s.corners[2].y;
    // Gridlines are counted from the base the build returned, not from the 0 passed in. From a
    // base of -0.05, a start at 1.0 is 3 waves up and passes; 1.1 gives 3.29 and fails. The 0.35
    // repeats the wave length in groupDefaults and must change with it.
    const double waves = (y0 - built.waveBase) / 0.35;
    EXPECT_NEAR(waves, std::round(waves), 1e-6) << s.id;
    // The start has to sit on a gridline, but the end is a cut, so it only needs to keep clear of
    // the crest.
    EXPECT_TRUE(tarvex::clearOfCrest(y1, built.waveBase, 0.35)) << s.id;
    // 8.0 is lmax from groupDefaults; the small allowance absorbs rounding in the sums of waves.
    EXPECT_LE(s.length, 8.0 + 1e-9) << s.id;
  }
}

} // namespace
