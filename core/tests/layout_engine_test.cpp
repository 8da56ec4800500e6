/*
 * Lays whole slopes with layoutSkat and compares the sheets with figures worked out by hand. The
 * engine walks columns across the slope, finds the stretches to cover in each, and climbs each
 * stretch in courses; the ids show column, stretch and course in that order. The groups of cases
 * vary one thing at a time: outline, direction and shift, openings, stagger, wave grid and limits.
 * Later tests cover what accompanies the sheets: the wave base, the order of corners, and the
 * refusal of unusable input. A layout that is merely empty still has a wave base, while a refused
 * one has none.
 */
#include "layout_support.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

using namespace layout_support;
using tarvex::layoutSkat;

// expected lists the sheets in the order the engine gives them, since they are compared by
// position. Each entry holds the id, then the left, right, lower and upper edges.
struct EngineCase {
  const char *name;
  Ring points;
  LayoutParams params;
  std::vector<Ring> holes;
  std::optional<int> column; // compare only this column's sheets
  std::vector<LaidSheet> expected;
};

// Lets a failure print the case's name in place of the raw bytes of the structure.
std::ostream &operator<<(std::ostream &out, const EngineCase &c) {
  return out << c.name;
}

class LaysSheets : public testing::TestWithParam<EngineCase> {};

// Length and width are checked against the sheet's own box first, so the stated sizes can't drift
// from the corners, and then the box is checked against the expected one.
TEST_P(LaysSheets, AsExpected) {
  const auto &c = GetParam();
  const auto layout = layoutSkat(c.points, c.params, c.holes);
  // Even the flat outline, which gets no sheets, has to pass this; it tells an empty layout from a
  // refusal.
  ASSERT_TRUE(layout.waveBase.has_value());
  std::vector<LaidSheet> laid;
  for (const auto &sheet : layout.sheets) {
    if (c.column && sheet.column != *c.column) continue;
    const LaidSheet box = laidSheet(sheet);
    // Horizontal panels run along x, so their length is the box's width.
    const double along = c.params.orient == "h" ? box.x1 - box.x0 : box.y1 - box.y0;
    EXPECT_NEAR(sheet.length, along, 1e-9) << sheet.id;
    // The width stays that of the full sheet even where the slope covers only part of it. Each
    // case must have fullWidth set, as it is read here without a check.
    EXPECT_DOUBLE_EQ(sheet.width, *c.params.fullWidth) << sheet.id;
    laid.push_back(box);
  }
  // The loop below indexes both lists, so a missing or extra sheet has to stop the test first.
  ASSERT_EQ(laid.size(), c.expected.size());
  for (std::size_t k = 0; k < laid.size(); ++k)
    EXPECT_TRUE(sameSheet(laid[k], c.expected[k], 1e-4)) << laid[k] << " vs " << c.expected[k];
}

// The top edge rises by 1 for every 1.1 across, so the useful columns end at heights 4, 5 and 6.
// Measured across the full width of 1.18 the first column would reach about 4.07 and get a longer
// sheet.
const Ring trapezoid{{0, 0}, {3.3, 0}, {3.3, 6}, {0, 3}};
// Both sides climb 4/3 per unit. The first column ends at 1.1, where the height is 1.467; with the
// overhang that is 1.517, cut as 1.55, so the sheet's top lies at 1.5. The third column holds the
// apex and reaches the full 4.
const Ring triangle{{0, 0}, {6, 0}, {3, 4}};

INSTANTIATE_TEST_SUITE_P(
    Rectangles, LaysSheets,
    testing::Values(
        EngineCase{"rectangle_3x5_one_sheet_per_column",
                   rect(0, 0, 3, 5),
                   profiled(),
                   {},
                   {},
                   {{"s_0_0_0", 0, 1.18, -0.05, 5.0},
                    {"s_1_0_0", 1.1, 2.28, -0.05, 5.0},
                    {"s_2_0_0", 2.2, 3.38, -0.05, 5.0}}},
        EngineCase{"rectangle_3x12_one_joint",
                   rect(0, 0, 3, 12),
                   profiled(),
                   {},
                   0,
                   {{"s_0_0_0", 0, 1.18, -0.05, 7.95}, {"s_0_0_1", 0, 1.18, 7.8, 12.0}}},
        EngineCase{"rectangle_3_3x8_top_course_grows_to_shortest_sheet",
                   rect(0, 0, 3.3, 8),
                   profiled(),
                   {},
                   2,
                   {{"s_2_0_0", 2.2, 3.38, -0.05, 7.95}, {"s_2_0_1", 2.2, 3.38, 7.8, 8.3}}},
        EngineCase{"width_2_25_third_column_only_touches_the_side_lap",
                   rect(0, 0, 2.25, 1),
                   profiled(),
                   {},
                   {},
                   {{"s_0_0_0", 0, 1.18, -0.05, 1.0}, {"s_1_0_0", 1.1, 2.28, -0.05, 1.0}}},
        EngineCase{"width_2_29_needs_a_third_column",
                   rect(0, 0, 2.29, 1),
                   profiled(),
                   {},
                   {},
                   {{"s_0_0_0", 0, 1.18, -0.05, 1.0},
                    {"s_1_0_0", 1.1, 2.28, -0.05, 1.0},
                    {"s_2_0_0", 2.2, 3.38, -0.05, 1.0}}}),
    CaseName());

// With the sloping eave the first column's lowest point is 2/3, at its right edge. It starts there
// without overhang, and its 5.333 is cut as 5.35; only the column touching the lowest point begins
// at -0.05. The thin strip is 0.2 high at any one place but sweeps from 0 to 2.2 across the
// column. In the last case the side reaches 7.79 at the useful edge 2.2 but 7.9 at 2.25. No
// further column follows, so the last one has to be measured under its side lap as well.
INSTANTIATE_TEST_SUITE_P(
    SlopingSides, LaysSheets,
    testing::Values(EngineCase{"trapezoid_measured_under_the_useful_width",
                               trapezoid,
                               profiled(),
                               {},
                               {},
                               {{"s_0_0_0", 0, 1.18, -0.05, 4.0},
                                {"s_1_0_0", 1.1, 2.28, -0.05, 5.0},
                                {"s_2_0_0", 2.2, 3.38, -0.05, 6.0}}},
                    EngineCase{"triangle_sweeps_of_the_sloping_sides",
                               triangle,
                               profiled(),
                               {},
                               {},
                               {{"s_0_0_0", 0, 1.18, -0.05, 1.5},
                                {"s_1_0_0", 1.1, 2.28, -0.05, 2.95},
                                {"s_2_0_0", 2.2, 3.38, -0.05, 4.0},
                                {"s_3_0_0", 3.3, 4.48, -0.05, 3.6},
                                {"s_4_0_0", 4.4, 5.58, -0.05, 2.15},
                                {"s_5_0_0", 5.5, 6.68, -0.05, 0.7}}},
                    EngineCase{"sloping_eave_only_the_lowest_column_gets_the_overhang",
                               {{0, 1}, {3.3, 0}, {3.3, 6}, {0, 6}},
                               profiled(),
                               {},
                               {},
                               {{"s_0_0_0", 0, 1.18, 2.0 / 3, 2.0 / 3 + 5.35},
                                {"s_1_0_0", 1.1, 2.28, 1.0 / 3, 1.0 / 3 + 5.7},
                                {"s_2_0_0", 2.2, 3.38, -0.05, 6.0}}},
                    EngineCase{"thin_slanting_strip_covered_by_its_sweep",
                               {{0, 0}, {1.1, 2}, {1.1, 2.2}, {0, 0.2}},
                               profiled(),
                               {},
                               {},
                               {{"s_0_0_0", 0, 1.18, -0.05, 2.2}}},
                    EngineCase{"rising_corner_under_the_side_lap_of_the_last_column",
                               {{0, 0}, {2.25, 0}, {2.25, 7.9}, {0, 3}},
                               profiled(),
                               {},
                               1,
                               {{"s_1_0_0", 1.1, 2.28, -0.05, 7.9}}}),
    CaseName());

// From the right the first sheet spans 3.3 down to 2.12 and the next starts 1.1 further left. A
// column shift of 0.3 leaves a strip bare at the start, so a column is added at -0.8; a shift of
// -0.3 simply starts there. Siding rows are 0.2 high and 0.176 apart, and their panels of 6 meet
// without overlap. With a joint at 0.3 the first panel would be 0.3 long, and it grows backwards
// to 0.5, which keeps the joint where it was put.
INSTANTIATE_TEST_SUITE_P(
    DirectionsAndShifts, LaysSheets,
    testing::Values(EngineCase{"right_to_left_starts_at_the_right_edge",
                               rect(0, 0, 3.3, 8),
                               with(profiled(), [](auto &p) { p.direction = "right_to_left"; }),
                               {},
                               {},
                               {{"s_0_0_0", 2.12, 3.3, -0.05, 7.95},
                                {"s_0_0_1", 2.12, 3.3, 7.8, 8.3},
                                {"s_1_0_0", 1.02, 2.2, -0.05, 7.95},
                                {"s_1_0_1", 1.02, 2.2, 7.8, 8.3},
                                {"s_2_0_0", -0.08, 1.1, -0.05, 7.95},
                                {"s_2_0_1", -0.08, 1.1, 7.8, 8.3}}},
                    EngineCase{"column_shift_forward_adds_a_column_before_the_edge",
                               rect(0, 0, 3.3, 1),
                               with(profiled(), [](auto &p) { p.offsetU = 0.3; }),
                               {},
                               {},
                               {{"s_0_0_0", -0.8, 0.38, -0.05, 1.0},
                                {"s_1_0_0", 0.3, 1.48, -0.05, 1.0},
                                {"s_2_0_0", 1.4, 2.58, -0.05, 1.0},
                                {"s_3_0_0", 2.5, 3.68, -0.05, 1.0}}},
                    EngineCase{"column_shift_back_wraps_into_the_first_column",
                               rect(0, 0, 3.3, 1),
                               with(profiled(), [](auto &p) { p.offsetU = -0.3; }),
                               {},
                               {},
                               {{"s_0_0_0", -0.3, 0.88, -0.05, 1.0},
                                {"s_1_0_0", 0.8, 1.98, -0.05, 1.0},
                                {"s_2_0_0", 1.9, 3.08, -0.05, 1.0},
                                {"s_3_0_0", 3.0, 4.18, -0.05, 1.0}}},
                    EngineCase{"horizontal_siding_rows_from_the_bottom",
                               rect(0, 0, 7, 0.6),
                               siding(),
                               {},
                               0,
                               {{"s_0_0_0", 0, 6, 0, 0.2}, {"s_0_0_1", 6, 7, 0, 0.2}}},
                    EngineCase{"horizontal_siding_joint_shift_grows_the_first_panel_back",
                               rect(0, 0, 7, 0.6),
                               with(siding(), [](auto &p) { p.offsetV = 0.3; }),
                               {},
                               3,
                               {{"s_3_0_0", -0.2, 0.3, 0.528, 0.728},
                                {"s_3_0_1", 0.3, 6.3, 0.528, 0.728},
                                {"s_3_0_2", 6.3, 7.0, 0.528, 0.728}}},
                    EngineCase{"horizontal_siding_rows_from_the_top",
                               rect(0, 0, 7, 0.6),
                               with(siding(), [](auto &p) { p.direction = "top_to_bottom"; }),
                               {},
                               {},
                               {{"s_0_0_0", 0, 6, 0.4, 0.6},
                                {"s_0_0_1", 6, 7, 0.4, 0.6},
                                {"s_1_0_0", 0, 6, 0.224, 0.424},
                                {"s_1_0_1", 6, 7, 0.224, 0.424},
                                {"s_2_0_0", 0, 6, 0.048, 0.248},
                                {"s_2_0_1", 6, 7, 0.048, 0.248},
                                {"s_3_0_0", 0, 6, -0.128, 0.072},
                                {"s_3_0_1", 6, 7, -0.128, 0.072}}}),
    CaseName());

// Three columns fit exactly, and the height of 8 needs a second course, so the cases show how an
// opening affects the courses above it.
const Ring roof3_3x8 = rect(0, 0, 3.3, 8);
// What the middle column gets when an opening makes no difference to it.
const std::vector<LaidSheet> plainColumn1{{"s_1_0_0", 1.1, 2.28, -0.05, 7.95},
                                          {"s_1_0_1", 1.1, 2.28, 7.8, 8.3}};

// The first opening spans the whole middle column, and its height of 0.3 exceeds the overlap, so
// two stretches remain; the joint at 7.8 stays put. In the first column it takes only the part
// from 1.0 to 1.1. An opening 0.1 high is less than the overlap and is laid over. Below the one at
// 0.2 the lower sheet grows to 0.5 and ends at 0.45, past the upper stretch's start at 0.4, so
// they merge. Above 7.6 the piece up to 7.95 is 0.35 long and grows down to 7.45, keeping the
// joint.
INSTANTIATE_TEST_SUITE_P(
    Openings, LaysSheets,
    testing::Values(EngineCase{"opening_splits_the_column_into_two_stretches",
                               roof3_3x8,
                               profiled(),
                               {rect(1.0, 3.0, 2.3, 3.3)},
                               1,
                               {{"s_1_0_0", 1.1, 2.28, -0.05, 3.0},
                                {"s_1_1_0", 1.1, 2.28, 3.3, 7.95},
                                {"s_1_1_1", 1.1, 2.28, 7.8, 8.3}}},
                    EngineCase{"opening_edge_inside_a_column_does_not_split_it",
                               roof3_3x8,
                               profiled(),
                               {rect(1.0, 3.0, 2.3, 3.3)},
                               0,
                               {{"s_0_0_0", 0, 1.18, -0.05, 7.95}, {"s_0_0_1", 0, 1.18, 7.8, 8.3}}},
                    EngineCase{"gap_narrower_than_the_overlap_is_one_stretch",
                               roof3_3x8,
                               profiled(),
                               {rect(1.0, 3.0, 2.3, 3.1)},
                               1,
                               plainColumn1},
                    EngineCase{"stretches_whose_sheets_touch_are_merged",
                               roof3_3x8,
                               profiled(),
                               {rect(1.0, 0.2, 2.3, 0.4)},
                               1,
                               plainColumn1},
                    EngineCase{"short_upper_stretch_grows_down_into_the_opening",
                               roof3_3x8,
                               profiled(),
                               {rect(1.0, 7.0, 2.3, 7.6)},
                               1,
                               {{"s_1_0_0", 1.1, 2.28, -0.05, 7.0},
                                {"s_1_1_0", 1.1, 2.28, 7.45, 7.95},
                                {"s_1_1_1", 1.1, 2.28, 7.8, 8.3}}}),
    CaseName());

// The row height is 7.6 and the stagger 0.4, so joints of neighbouring columns don't line up:
// first courses end at 7.55 and 7.95. The lifted columns' first row is 8.0 tall. A row shift of
// 1.0 starts the ladder at 0.95, or 1.35 where lifted, and the bare strip below gets a filler that
// ends one overlap higher, at 1.1 or 1.5.
INSTANTIATE_TEST_SUITE_P(
    Stagger, LaysSheets,
    testing::Values(EngineCase{"stagger_lifts_every_other_column",
                               rect(0, 0, 3.3, 12),
                               standingSeam(),
                               {},
                               {},
                               {{"s_0_0_0", 0, 1.18, -0.05, 7.55},
                                {"s_0_0_1", 0, 1.18, 7.4, 12.0},
                                {"s_1_0_0", 1.1, 2.28, -0.05, 7.95},
                                {"s_1_0_1", 1.1, 2.28, 7.8, 12.0},
                                {"s_2_0_0", 2.2, 3.38, -0.05, 7.55},
                                {"s_2_0_1", 2.2, 3.38, 7.4, 12.0}}},
                    EngineCase{"stagger_tier_one_swaps_the_roles",
                               rect(0, 0, 3.3, 12),
                               with(standingSeam(), [](auto &p) { p.staggerTier = 1; }),
                               {},
                               {},
                               {{"s_0_0_0", 0, 1.18, -0.05, 7.95},
                                {"s_0_0_1", 0, 1.18, 7.8, 12.0},
                                {"s_1_0_0", 1.1, 2.28, -0.05, 7.55},
                                {"s_1_0_1", 1.1, 2.28, 7.4, 12.0},
                                {"s_2_0_0", 2.2, 3.38, -0.05, 7.95},
                                {"s_2_0_1", 2.2, 3.38, 7.8, 12.0}}},
                    EngineCase{"row_shift_adds_a_filler_course_at_the_eave",
                               rect(0, 0, 3.3, 12),
                               with(standingSeam(), [](auto &p) { p.offsetV = 1.0; }),
                               {},
                               {},
                               {{"s_0_0_0", 0, 1.18, -0.05, 1.1},
                                {"s_0_0_1", 0, 1.18, 0.95, 8.55},
                                {"s_0_0_2", 0, 1.18, 8.4, 12.0},
                                {"s_1_0_0", 1.1, 2.28, -0.05, 1.5},
                                {"s_1_0_1", 1.1, 2.28, 1.35, 8.95},
                                {"s_1_0_2", 1.1, 2.28, 8.8, 12.0},
                                {"s_2_0_0", 2.2, 3.38, -0.05, 1.1},
                                {"s_2_0_1", 2.2, 3.38, 0.95, 8.55},
                                {"s_2_0_2", 2.2, 3.38, 8.4, 12.0}}},
                    // With a row height set by hand the lifted column's only row is a row height
                    // plus the stagger tall; its top piece must reach the top of the slope.
                    EngineCase{"lifted_first_row_top_piece_takes_the_stagger",
                               rect(0, 0, 3.3, 6.2),
                               with(standingSeam(),
                                    [](auto &p) {
                                      // The plain columns now joint at 5.95. The lifted column
                                      // needs 6.25 to reach 6.2, which is more than the cap of 6.0
                                      // but within the row's 6.4, so it gets one sheet.
                                      p.lmax = 6.0;
                                      p.topCap = 6.0;
                                    }),
                               {},
                               {},
                               {{"s_0_0_0", 0, 1.18, -0.05, 5.95},
                                {"s_0_0_1", 0, 1.18, 5.8, 6.3},
                                {"s_1_0_0", 1.1, 2.28, -0.05, 6.2},
                                {"s_2_0_0", 2.2, 3.38, -0.05, 5.95},
                                {"s_2_0_1", 2.2, 3.38, 5.8, 6.3}}}),
    CaseName());

// Upper sheets must start on a gridline, counted in waves of 0.35 from the eave line at -0.05; 22
// waves give 7.65. Shifting by one wave keeps that true, with starts at 0.3 and 8.0. A slope of
// 4.9 needs 4.95 with its overhang, which ends 0.05 above the gridline 4.9, so the piece is cut as
// 5.0 and its top lies at 4.95.
INSTANTIATE_TEST_SUITE_P(MetalTile, LaysSheets,
                         testing::Values(EngineCase{"joint_on_the_wave_grid",
                                                    rect(0, 0, 3, 12),
                                                    metalTile(),
                                                    {},
                                                    0,
                                                    {{"s_0_0_0", 0, 1.18, -0.05, 7.8},
                                                     {"s_0_0_1", 0, 1.18, 7.65, 12.0}}},
                                         EngineCase{
                                             "row_shift_by_one_wave_adds_a_filler_course",
                                             rect(0, 0, 3, 12),
                                             with(metalTile(), [](auto &p) { p.offsetV = 0.35; }),
                                             {},
                                             0,
                                             {{"s_0_0_0", 0, 1.18, -0.05, 0.45},
                                              {"s_0_0_1", 0, 1.18, 0.3, 8.15},
                                              {"s_0_0_2", 0, 1.18, 8.0, 12.0}}},
                                         EngineCase{"top_piece_steps_off_the_crest",
                                                    rect(0, 0, 1, 4.9),
                                                    metalTile(),
                                                    {},
                                                    {},
                                                    {{"s_0_0_0", 0, 1.18, -0.05, 4.95}}}),
                         CaseName());

// The flat outline has no height to cover, yet it isn't refused.
INSTANTIATE_TEST_SUITE_P(
    Limits, LaysSheets,
    testing::Values(
        EngineCase{"longest_sheet_below_the_overlap_lays_one_sheet_per_column",
                   rect(0, 0, 2, 5),
                   with(profiled(),
                        [](auto &p) {
                          // A course of 0.1 less the overlap of 0.15 would climb by a negative
                          // amount and never reach the top, so each column ends after one sheet.
                          p.lmax = 0.1;
                          p.topCap = 0.1;
                        }),
                   {},
                   {},
                   {{"s_0_0_0", 0, 1.18, -0.05, 0.05}, {"s_1_0_0", 1.1, 2.28, -0.05, 0.05}}},
        EngineCase{"flat_outline_lays_nothing", {{0, 1}, {1, 1}, {2, 1}}, profiled(), {}, {}, {}}),
    CaseName());

// Each course gains only 0.35, the sheet's 0.5 less the overlap, so covering 80.05 takes 229 of
// them. A low limit on the number of courses would leave the top bare.
TEST(LayoutSkat, TallSlopeAtSmallRowHeightIsCoveredToTheTop) {
  const auto params = with(profiled(), [](auto &p) {
    p.lmax = 0.5;
    p.topCap = 0.5;
  });
  const auto layout = layoutSkat(rect(0, 0, 1.1, 80), params, {});
  ASSERT_FALSE(layout.sheets.empty());
  // The slope is one column wide, so the last sheet in the list is the topmost.
  EXPECT_GE(tarvex::boxOf(layout.sheets.back()).maxY, 80.0);
  for (const auto &sheet : layout.sheets) EXPECT_LE(sheet.length, 0.5 + 1e-9) << sheet.id;
}

// The gridline is the outline's lowest height less the overhang: 1 less 0.05.
TEST(LayoutSkat, EmptyLayoutStillCarriesTheEaveGridline) {
  const auto layout = layoutSkat({{0, 1}, {1, 1}, {2, 1}}, profiled(), {});
  EXPECT_TRUE(layout.sheets.empty());
  EXPECT_DOUBLE_EQ(layout.waveBase.value_or(0), 0.95);
}

// The eave line follows from the lowest vertex, at 0.5, less the overhang of 0.05, not from the
// lower ends of the sheets.
TEST(LayoutSkat, WaveBaseIsTheEaveLineEvenWhenNoSheetReachesIt) {
  const auto layout = layoutSkat({{0, 1}, {3.3, 0.5}, {3.4, 6}, {0, 6}}, metalTile(), {});
  EXPECT_DOUBLE_EQ(layout.waveBase.value_or(0), 0.45);
}

constexpr double inf = std::numeric_limits<double>::infinity();

struct RefusalCase {
  const char *name;
  Ring points;
  std::optional<LayoutParams> params;
};

// Each of these inputs has to be turned away before laying starts, which is why the wave base is
// missing as well.
class RefusesToLay : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusesToLay, WithoutWaveBase) {
  const auto &c = GetParam();
  const auto layout = layoutSkat(c.points, c.params, {});
  EXPECT_TRUE(layout.sheets.empty()) << c.name;
  EXPECT_FALSE(layout.waveBase.has_value()) << c.name;
}

// A useful width of zero would never advance the walk across the columns. Not-a-number needs its
// own cases because comparisons with it are false, so a plain check such as "not positive" written
// as a comparison would let it through.
INSTANTIATE_TEST_SUITE_P(
    BadInput, RefusesToLay,
    testing::Values(RefusalCase{"two_points", {{0, 0}, {1, 0}}, profiled()},
                    RefusalCase{"no_params", rect(0, 0, 1, 1), std::nullopt},
                    RefusalCase{"zero_useful_width", rect(0, 0, 1, 1),
                                with(profiled(), [](auto &p) { p.usefulWidth = 0.0; })},
                    RefusalCase{"missing_full_width", rect(0, 0, 1, 1),
                                with(profiled(), [](auto &p) { p.fullWidth.reset(); })},
                    RefusalCase{"useful_width_not_a_number", rect(0, 0, 1, 1),
                                with(profiled(), [](auto &p) { p.usefulWidth = std::nan(""); })},
                    // An endless outline would keep the ladder or the column walk going for ever.
                    RefusalCase{"infinitely_tall", {{0, 0}, {1, 0}, {1, inf}, {0, 1}}, profiled()},
                    RefusalCase{"infinitely_wide", {{0, 0}, {inf, 0}, {1, 1}, {0, 1}}, profiled()},
                    RefusalCase{"endless_to_the_left", {{-inf, 0}, {1, 0}, {1, 1}}, profiled()},
                    RefusalCase{"coordinate_not_a_number",
                                {{0, 0}, {3, 0}, {3, std::nan("")}, {0, 5}},
                                profiled()}),
    CaseName());

// Local u = 0 lies at x = 1 and grows leftwards, so the sheet's far edge is at 1 less 1.18, which
// is -0.18. The order of corners stays that of the local frame, so in world coordinates the ring
// runs clockwise.
TEST(LayoutSkat, CornersRunAroundTheLocalFrame) {
  // Laid from the right, the local lower-left corner is the world's lower-right.
  const auto params = with(profiled(), [](auto &p) { p.direction = "right_to_left"; });
  const auto layout = layoutSkat(rect(0, 0, 1, 1), params, {});
  ASSERT_EQ(layout.sheets.size(), 1u);
  const std::vector<Point> expected{{1, -0.05}, {-0.18, -0.05}, {-0.18, 1}, {1, 1}};
  const auto &corners = layout.sheets[0].corners;
  // The loop reads four corners by index, so their number has to be certain first.
  ASSERT_EQ(corners.size(), 4u);
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_NEAR(corners[k].x, expected[k].x, 1e-9) << k;
    EXPECT_NEAR(corners[k].y, expected[k].y, 1e-9) << k;
  }
  // A single course reaches the ridge, so the first sheet of the column also counts as its top
  // one.
  EXPECT_TRUE(layout.sheets[0].atTop);
}

} // namespace
