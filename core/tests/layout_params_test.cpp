/*
 * Checks the numbers and directions that the layout works with, as derived from three inputs: a
 * material, its group key and the slope's own state. The tables first run with an empty state, so
 * the material's defaults show through, and later tests store values in the state to see which of
 * them win. Two further tables pin down the rounding of sheet lengths, once to a plain step and
 * once to whole waves. Each case builds its own material from groupDefaults, so no test depends on
 * another or on their order.
 */
#include "layout_materials.hpp"
#include "tarvex/layout/params.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using fixtures::groupDefaults;
using tarvex::MaybeMaterial;
using tarvex::SkatState;

// Expected values such as 7.85 are sums of decimal fractions that binary doubles cannot hold
// exactly, hence a tolerance in place of equality.
constexpr double tol = 1e-9;

MaybeMaterial withWave(double wave) {
  auto m = groupDefaults("metallocherepitsa");
  m.waveLength = wave;
  return m;
}

MaybeMaterial seamWithLongest(double lmax) {
  auto m = groupDefaults("falts");
  m.lmax = lmax;
  return m;
}

// Cases fill this by position, and the eight numbers share one type, so swapping two of them still
// compiles. Their order follows the checks in the test below.
struct ParamsCase {
  const char *name;
  MaybeMaterial material;
  std::string group;
  double wave, rowStep, stagger, rowMin, rowMax, rowHeight, eave, eaveMax;
  std::string orient, direction;
};

class Accessors : public testing::TestWithParam<ParamsCase> {};

// The state stays empty here, so each result comes from the material and group alone and the eave
// cannot count as custom.
TEST_P(Accessors, GiveTheValuesInForce) {
  const auto &c = GetParam();
  const SkatState st;
  EXPECT_NEAR(tarvex::activeWave(c.material, c.group, st), c.wave, tol);
  EXPECT_NEAR(tarvex::rowStep(c.material, c.group, st), c.rowStep, tol);
  EXPECT_NEAR(tarvex::activeStagger(c.material, c.group, st), c.stagger, tol);
  EXPECT_NEAR(tarvex::rowHeightMin(c.material, c.group, st), c.rowMin, tol);
  EXPECT_NEAR(tarvex::rowHeightMax(c.material, c.group, st), c.rowMax, tol);
  EXPECT_NEAR(tarvex::activeRowHeight(c.material, c.group, st), c.rowHeight, tol);
  EXPECT_NEAR(tarvex::activeEave(c.material, c.group, st), c.eave, tol);
  EXPECT_NEAR(tarvex::eaveMax(c.material, c.group, st), c.eaveMax, tol);
  EXPECT_EQ(tarvex::activeOrient(c.material, c.group, st), c.orient);
  EXPECT_EQ(tarvex::activeDirection(c.material, c.group, st), c.direction);
  EXPECT_FALSE(tarvex::isEaveCustom(c.material, c.group, st));
}

// With a wave, the longest row is the overlap plus as many whole waves as fit under lmax: 0.15 +
// 22 x 0.35 = 7.85, since a 23rd wave would give 8.2, and 0.15 + 19 x 0.4 = 7.75. The shortest is
// one wave plus the overlap, 0.55 for a wave of 0.4, and the eave stops 0.01 short of a wave. A
// stagger comes off the longest sheet: 8.0 - 0.4 = 7.6. The ignored wave shows that the group
// argument decides, not the material.
INSTANTIATE_TEST_SUITE_P(
    GroupDefaults, Accessors,
    testing::Values(ParamsCase{"no_material", std::nullopt, "", 0, 0.05, 0, 0, 0, 0, 0, 0.3, "v",
                               "left_to_right"},
                    ParamsCase{"profiled_sheet", groupDefaults("profnastil"), "profnastil", 0, 0.05,
                               0, 0.5, 8.0, 8.0, 0.05, 0.3, "v", "left_to_right"},
                    ParamsCase{"metal_tile_wave_035", withWave(0.35), "metallocherepitsa", 0.35,
                               0.35, 0, 0.5, 8.0, 7.85, 0.05, 0.34, "v", "left_to_right"},
                    ParamsCase{"metal_tile_wave_04", withWave(0.4), "metallocherepitsa", 0.4, 0.4,
                               0, 0.55, 8.0, 7.75, 0.05, 0.39, "v", "left_to_right"},
                    ParamsCase{"wave_outside_metal_tile_is_ignored", withWave(0.35), "profnastil",
                               0, 0.05, 0, 0.5, 8.0, 8.0, 0.05, 0.3, "v", "left_to_right"},
                    ParamsCase{"standing_seam_stagger_04", seamWithLongest(8.0), "falts", 0, 0.05,
                               0.4, 0.5, 7.6, 7.6, 0.05, 0.3, "v", "left_to_right"},
                    ParamsCase{"standing_seam_longest_12", seamWithLongest(12.0), "falts", 0, 0.05,
                               0.4, 0.5, 11.6, 11.6, 0.05, 0.3, "v", "left_to_right"},
                    ParamsCase{"siding_defaults", groupDefaults("siding"), "siding", 0, 0.05, 0,
                               0.5, 6.0, 6.0, 0, 0.3, "h", "bottom_to_top"}),
    [](const auto &info) { return std::string(info.param.name); });

struct StepCase {
  const char *name;
  double value, delta, step, expected;
};

class StepToMultiple : public testing::TestWithParam<StepCase> {};

// The result lands on a multiple of the step, rounded onward in the direction of the move and not
// to the nearest: 7.62 + 0.1 = 7.72 goes to 7.75, although 7.70 is closer. A step of zero or less
// turns the rounding off.
TEST_P(StepToMultiple, LandsOnTheGridByAtLeastOneStep) {
  const auto &c = GetParam();
  EXPECT_NEAR(tarvex::stepToMultiple(c.value, c.delta, c.step), c.expected, tol);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StepToMultiple,
    testing::Values(StepCase{"mm_up_moves_a_whole_step", 7.6, 0.001, 0.05, 7.65},
                    StepCase{"mm_down_moves_a_whole_step", 7.6, -0.001, 0.05, 7.55},
                    StepCase{"off_grid_up_lands_on_grid", 7.62, 0.1, 0.05, 7.75},
                    StepCase{"off_grid_down_lands_on_grid", 7.62, -0.1, 0.05, 7.5},
                    StepCase{"no_step_is_a_plain_sum", 7.6, 0.01, 0, 7.61},
                    StepCase{"negative_step_is_a_plain_sum", 7.6, -0.01, -1, 7.59}),
    [](const auto &info) { return std::string(info.param.name); });

struct QuantizeCase {
  const char *name;
  double value, expected;
};

class QuantizeRowHeight : public testing::TestWithParam<QuantizeCase> {};

// The overlap is taken off, the rest is rounded to whole waves, at least one, and the overlap is
// put back. For 2.0 that is 1.85 / 0.35 = 5.29, so 5 waves and 1.9.
TEST_P(QuantizeRowHeight, GivesWholeWavesPlusTheOverlap) {
  const auto &c = GetParam();
  EXPECT_NEAR(tarvex::quantizeRowHeight(withWave(0.35), "metallocherepitsa", {}, c.value),
              c.expected, tol);
}

// 8.2 is 23 waves plus the overlap and comes back unchanged although lmax is 8.0: this step rounds
// but does not cap.
INSTANTIATE_TEST_SUITE_P(Wave035, QuantizeRowHeight,
                         testing::Values(QuantizeCase{"one_wave_above_default", 8.2, 8.2},
                                         QuantizeCase{"half_wave_rounds_up", 0.15 + 0.175, 0.5},
                                         QuantizeCase{"below_one_wave_keeps_one", 0.1, 0.5},
                                         QuantizeCase{"in_between_rounds_to_nearest", 2.0, 1.9}),
                         [](const auto &info) { return std::string(info.param.name); });

// Exact equality is meant: with no wave the value passes through untouched, even though 2.013 is
// off the 0.05 rounding grid.
TEST(QuantizeRowHeight, LeavesTheValueWithoutAWave) {
  EXPECT_EQ(tarvex::quantizeRowHeight(groupDefaults("profnastil"), "profnastil", {}, 2.013), 2.013);
  EXPECT_EQ(tarvex::quantizeRowHeight(std::nullopt, "", {}, 2.013), 2.013);
}

// Both limits snap inwards, 0.52 up to 0.55 and 7.98 down to 7.95, so a length on the grid between
// them stays within the material's own range.
TEST(RowHeightLimits, SnapToTheRoundingGridWithoutAWave) {
  auto m = groupDefaults("profnastil");
  m.lmin = 0.52;
  m.lmax = 7.98;
  const auto limits = tarvex::rowHeightLimits(m, "profnastil", {});
  EXPECT_NEAR(limits.lo, 0.55, tol);
  EXPECT_NEAR(limits.hi, 7.95, tol);
}

// Here lmax is 0.3 and lmin 0.5. The lower limit wins, which leaves one permitted length and never
// an inverted range.
TEST(RowHeightLimits, RaiseTheTopToTheBottomWhenTheyCross) {
  auto m = groupDefaults("profnastil");
  m.lmax = 0.3;
  const auto limits = tarvex::rowHeightLimits(m, "profnastil", {});
  EXPECT_NEAR(limits.lo, 0.5, tol);
  EXPECT_NEAR(limits.hi, 0.5, tol);
}

TEST(SlopeOwnValues, OverrideTheMaterial) {
  const MaybeMaterial m = groupDefaults("profnastil");
  SkatState st;
  st.rowHeight = 3.3;
  st.eave = 0.05;
  st.direction = "right_to_left";
  EXPECT_NEAR(tarvex::activeRowHeight(m, "profnastil", st), 3.3, tol);
  EXPECT_TRUE(tarvex::isEaveCustom(m, "profnastil", st)); // though equal to the material's
  EXPECT_EQ(tarvex::activeDirection(m, "profnastil", st), "right_to_left");
  // A stored height of zero counts as not set, so the material's 8.0 comes back.
  st.rowHeight = 0.0;
  EXPECT_NEAR(tarvex::activeRowHeight(m, "profnastil", st), 8.0, tol);
}

// A slope can still hold an eave from another material, so the group has to override the stored
// value as well as the default.
TEST(SlopeOwnValues, SidingHasNoEaveEvenWhenOneIsStored) {
  SkatState st;
  st.eave = 0.1;
  EXPECT_EQ(tarvex::activeEave(groupDefaults("siding"), "siding", st), 0);
  EXPECT_FALSE(tarvex::isEaveCustom(groupDefaults("siding"), "siding", st));
}

struct SidingCase {
  const char *name;
  std::optional<std::string> stored, orient, materialOrientation;
  std::string expectedOrient, expectedDirection;
};

class SidingDirection : public testing::TestWithParam<SidingCase> {};

// The state stores one of two sides, and the orientation decides what that side is called:
// right_to_left on horizontal siding reads as top_to_bottom. The slope's own orientation comes
// before the material's.
TEST_P(SidingDirection, ReadsTheStoredSideInTheOrientation) {
  const auto &c = GetParam();
  auto m = groupDefaults("siding");
  m.orientation = c.materialOrientation;
  SkatState st;
  st.direction = c.stored;
  st.orient = c.orient;
  EXPECT_EQ(tarvex::activeOrient(m, "siding", st), c.expectedOrient);
  EXPECT_EQ(tarvex::activeDirection(m, "siding", st), c.expectedDirection);
}

// An unknown orientation such as x gives h even over a vertical material: it does not fall back to
// the material's value.
INSTANTIATE_TEST_SUITE_P(
    Cases, SidingDirection,
    testing::Values(SidingCase{"other_side_horizontal_lays_from_top", "right_to_left", std::nullopt,
                               "horizontal", "h", "top_to_bottom"},
                    SidingCase{"other_side_vertical_lays_from_right", "right_to_left", "v",
                               "horizontal", "v", "right_to_left"},
                    SidingCase{"first_side_vertical_material", std::nullopt, std::nullopt,
                               "vertical", "v", "left_to_right"},
                    SidingCase{"unknown_orient_counts_as_h", "bottom_to_top", "x", "vertical", "h",
                               "bottom_to_top"},
                    SidingCase{"missing_material_orientation_is_h", std::nullopt, std::nullopt,
                               std::nullopt, "h", "bottom_to_top"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
