/*
 * Checks how a metal tile sheet is recut so that its ends fit the wave grid, and which heights a
 * cut may stand at. The grid repeats every 0.35 from the eave gridline, and a cut within 0.1 above
 * a gridline is moved out of that crest band. The two flags of a case, top sheet and hand-edited,
 * choose the way an overlong sheet is shortened.
 */
#include "layout_materials.hpp"
#include "tarvex/layout/wave.hpp"

#include <gtest/gtest.h>

namespace {

using fixtures::groupDefaults;
using fixtures::sheetSpan;

constexpr double eaveGridline = -0.05; // gridlines at -0.05, 0.3, 0.65, 1.0, ... 3.1, ...

struct WaveCase {
  const char *name;
  double y0, y1;
  bool atTop, edited;
  double lmax;
  double expectedY0, expectedY1;
};

class SnapSheetToWave : public testing::TestWithParam<WaveCase> {};

TEST_P(SnapSheetToWave, RecutsTheSheetToTheWaveRules) {
  const auto &c = GetParam();
  auto m = groupDefaults("metallocherepitsa");
  // The longest sheet is set per case, since the cap on the length decides most of the shortening
  // cases.
  m.lmax = c.lmax;
  const auto sheet = sheetSpan(c.y0, c.y1, c.atTop, c.edited);
  const auto out = tarvex::snapSheetToWave(sheet, m, "metallocherepitsa", {}, eaveGridline);
  // The corners are indexed below, so a wrong count has to stop the test here.
  ASSERT_EQ(out.corners.size(), 4u);
  EXPECT_NEAR(out.corners[0].y, c.expectedY0, 1e-9);
  EXPECT_NEAR(out.corners[2].y, c.expectedY1, 1e-9);
  EXPECT_NEAR(out.length, c.expectedY1 - c.expectedY0, 1e-9);
  // Only the heights may move; the width stays exactly as it came.
  EXPECT_EQ(out.corners[1].x, 1.18);
  EXPECT_EQ(out.id, sheet.id);
  EXPECT_EQ(out.edited, sheet.edited);
}

// Edited, 8.6 drops two waves to 7.9, as one wave would leave a length of 8.3. A top sheet capped
// at 8.0 ends at -0.05 + 8.0 = 7.95, but a cap of 8.1 ends at 8.05, inside the band over gridline
// 8.0, and steps down to it. An intermediate sheet falls to the gridline -0.05 + 22 * 0.35 = 7.65.
INSTANTIATE_TEST_SUITE_P(
    Wave035, SnapSheetToWave,
    testing::Values(
        WaveCase{"lower_edge_down_to_gridline", 1.1, 3.0, false, true, 8.0, 1.0, 3.0},
        WaveCase{"edge_in_crest_band_moves_up", 1.0, 3.14, false, true, 8.0, 1.0, 3.2},
        WaveCase{"at_least_the_crest_band_long", 1.0, 1.02, false, true, 8.0, 1.0, 1.1},
        WaveCase{"untouched_top_rounds_up", 1.0, 2.99, true, false, 8.0, 1.0, 3.0},
        WaveCase{"edited_cut_back_by_whole_waves", -0.05, 8.6, false, true, 8.0, -0.05, 7.9},
        WaveCase{"top_cut_back_by_rounding_steps", -0.05, 8.3, true, false, 8.0, -0.05, 7.95},
        WaveCase{"top_cap_in_crest_band_steps_lower", -0.05, 8.1, true, false, 8.1, -0.05, 8.0},
        WaveCase{"intermediate_fits_the_row_height", -0.05, 8.0, false, false, 8.0, -0.05, 7.65},
        WaveCase{"stretched_far_past_cap_still_ends_within_it", -0.05, 100.0, false, true, 8.0,
                 -0.05, 7.95},
        WaveCase{"nothing_cuttable_under_cap_ends_at_cap", 1.0, 1.3, false, true, 0.05, 1.0, 1.05}),
    [](const auto &info) { return std::string(info.param.name); });

// Both ends, 1.1 and 3.14, would move on metal tile, so an unchanged sheet shows that the group
// name decides.
TEST(SnapSheetToWave, LeavesOtherGroupsAlone) {
  const auto sheet = sheetSpan(1.1, 3.14, true, false);
  const auto out = tarvex::snapSheetToWave(sheet, groupDefaults("metallocherepitsa"), "profnastil",
                                           {}, eaveGridline);
  EXPECT_EQ(out.corners, sheet.corners);
  EXPECT_EQ(out.length, sheet.length);
}

struct CrestCase {
  const char *name;
  double top;
  bool clear;
};

class ClearOfCrest : public testing::TestWithParam<CrestCase> {};

TEST_P(ClearOfCrest, AllowsGridlinesAndCutsAboveTheBand) {
  EXPECT_EQ(tarvex::clearOfCrest(GetParam().top, eaveGridline, 0.35), GetParam().clear);
}

// The grid also runs on below the eave: -0.33 is 0.07 above the gridline -0.4 and blocked, while
// -0.1 is 0.3 above it and clear.
INSTANTIATE_TEST_SUITE_P(Wave035, ClearOfCrest,
                         testing::Values(CrestCase{"on_gridline", 3.1, true},
                                         CrestCase{"just_above_gridline", 3.14, false},
                                         CrestCase{"band_top", 3.2, true},
                                         CrestCase{"mid_wave", 3.3, true},
                                         CrestCase{"below_eave_gridline", -0.1, true},
                                         CrestCase{"in_band_below_eave", -0.33, false}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
