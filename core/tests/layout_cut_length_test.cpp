/*
 * Checks how a length is made cuttable on a wave grid: cutLen goes up to the next length allowed,
 * topCapEff goes back down from a cap, and snapDown finds the gridline at or below a height.
 * Lengths count gridlines from zero, while snapDown counts them from vBase. The cases share one
 * set of tile figures and change single fields of it.
 */
#include "tarvex/layout/cut_length.hpp"

#include "layout_support.hpp"

#include <gtest/gtest.h>

namespace {

using layout_support::CaseName;
using tarvex::CutLengths;

// Metal tile: wave 0.35, rounding 0.05, shortest sheet 0.5, row height 7.85.
CutLengths tile(double topCap = 8.0) {
  // Gridlines of a length are multiples of 0.35. An end 0.05 above one is refused, while 0.1 above
  // it or exactly on it is accepted.
  CutLengths cuts;
  cuts.rounding = 0.05;
  cuts.lmin = 0.5;
  cuts.wave = 0.35;
  cuts.vBase = -0.05;
  cuts.rowHeight = 7.85;
  cuts.topCap = topCap;
  return cuts;
}

struct LengthCase {
  const char *name;
  double x;
  double expected;
};

class CutLen : public testing::TestWithParam<LengthCase> {};

TEST_P(CutLen, ShortestCuttableLengthNotBelow) {
  EXPECT_NEAR(tile().cutLen(GetParam().x), GetParam().expected, 1e-9);
}

// 1.06 rounds up to 1.1, which is 0.05 above 1.05, so it steps on to 1.15. 0.38 rounds to 0.4 and
// is then raised to the shortest sheet, 0.5.
INSTANTIATE_TEST_SUITE_P(Tile, CutLen,
                         testing::Values(LengthCase{"steps_off_the_crest", 4.95, 5.0},
                                         LengthCase{"crest_after_rounding", 7.75, 7.8},
                                         LengthCase{"rounds_then_steps", 1.06, 1.15},
                                         LengthCase{"shortest_sheet", 0.2, 0.5},
                                         LengthCase{"rounded_up_to_shortest", 0.38, 0.5},
                                         LengthCase{"clear_length_kept", 4.35, 4.35},
                                         LengthCase{"on_a_gridline", 0.7, 0.7}),
                         CaseName());

TEST(CutLen, WithoutRoundingStepsByAMillimetre) {
  CutLengths cuts = tile();
  cuts.rounding = 0;
  EXPECT_NEAR(cuts.cutLen(4.98), 5.0, 1e-9); // 4.98 sits 0.08 above the gridline 4.9
  // Without a wave there is no crest to avoid, and without rounding the length comes back
  // unchanged.
  cuts.wave = 0;
  EXPECT_DOUBLE_EQ(cuts.cutLen(4.95), 4.95);
}

struct CapCase {
  const char *name;
  double topCap;
  double expected;
};

class TopCapEff : public testing::TestWithParam<CapCase> {};

TEST_P(TopCapEff, LongestCuttableTopPiece) {
  EXPECT_NEAR(tile(GetParam().topCap).topCapEff(), GetParam().expected, 1e-12);
}

// 8.1 is 0.05 above the gridline 8.05 and steps back to it, since stepping up would pass the cap.
INSTANTIATE_TEST_SUITE_P(Tile, TopCapEff,
                         testing::Values(CapCase{"longest_sheet_is_clear", 8.0, 8.0},
                                         CapCase{"steps_back_off_the_crest", 8.1, 8.05},
                                         CapCase{"row_height_set_by_hand", 7.85, 7.85},
                                         CapCase{"missing_cap_is_the_row_height", 0, 7.85},
                                         CapCase{"never_below_the_row_height", 7.0, 7.85}),
                         CaseName());

// From -0.05, 22 waves of 0.35 reach 7.65, the last gridline below 7.7; -0.06 lies below the eave
// line and so drops a whole wave to -0.4.
TEST(SnapDown, CountsTheGridFromTheEaveLine) {
  const CutLengths cuts = tile();
  EXPECT_NEAR(cuts.snapDown(7.7), 7.65, 1e-12);
  EXPECT_NEAR(cuts.snapDown(7.65), 7.65, 1e-12); // on a gridline despite float noise
  EXPECT_NEAR(cuts.snapDown(-0.06), -0.4, 1e-12);
  CutLengths plain = cuts;
  plain.wave = 0;
  EXPECT_DOUBLE_EQ(plain.snapDown(7.7), 7.7);
}

} // namespace
