#include "tarvex/layoutview/labels.hpp"

#include "case_name.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct FitCase {
  std::string name;
  double width;
  double height;
  double textWidth;
  bool turned;
  double size;
};

class LabelFit : public testing::TestWithParam<FitCase> {};

TEST_P(LabelFit, TurnsAlongNarrowSheetsAndShrinksToThinOnes) {
  const auto &c = GetParam();
  const auto fit = tarvex::labelFit(c.width, c.height, c.textWidth);
  EXPECT_EQ(fit.turned, c.turned);
  EXPECT_EQ(fit.size, c.size);
  // The batch answers the same as one call per label.
  EXPECT_EQ(tarvex::labelFits({c.width, c.height, c.textWidth}),
            (std::vector<double>{c.turned ? 1.0 : 0.0, c.size}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelFit,
    testing::Values(FitCase{"narrow_upright_turned_full_size", 20, 200, 35, true, 12},
                    FitCase{"ten_px_wide_turned_at_8", 10, 200, 35, true, 8},
                    FitCase{"below_seven_px_left_out", 8.7, 200, 35, true, 0},
                    FitCase{"exactly_seven_px_drawn", 8.75, 200, 35, true, 7},
                    FitCase{"thin_level_panel_shrinks_level", 300, 12, 35, false, 9},
                    FitCase{"square_not_turned_even_when_narrow", 30, 30, 35, false, 12},
                    FitCase{"wide_sheet_level_full_size", 100, 300, 35, false, 12},
                    FitCase{"room_of_eight_px_beside_text_stays_level", 43, 300, 35, false, 12},
                    FitCase{"tiny_sheet_left_out", 4, 5, 35, true, 0}),
    CaseName{});

TEST(LabelFits, AnswersEveryBoxInOrder) {
  EXPECT_EQ(tarvex::labelFits({20, 200, 35, 300, 12, 35, 8.7, 200, 35}),
            (std::vector<double>{1, 12, 0, 9, 1, 0}));
  EXPECT_TRUE(tarvex::labelFits({}).empty());
}

void expectHeights(const std::vector<double> &actual, const std::vector<double> &expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t k = 0; k < actual.size(); ++k) EXPECT_NEAR(actual[k], expected[k], 1e-12);
}

TEST(WaveLines, StepFromTheSharedGridlineNeverOnTheLowerEdge) {
  // 3.5 waves of 0.35 from a gridline: three lines, none on the lower edge.
  expectHeights(tarvex::waveLines(0, 1.225, 0, 0.35, 40), {0.35, 0.7, 1.05});
  // The eave gridline at -0.05: lines sit on -0.05 + k * 0.35.
  expectHeights(tarvex::waveLines(-0.05, 1, -0.05, 0.35, 40), {0.3, 0.65});
}

TEST(WaveLines, LoweredSheetKeepsItsNeighboursHeights) {
  const auto neighbour = tarvex::waveLines(0, 1.225, 0, 0.35, 40);
  const auto lowered = tarvex::waveLines(-0.35, 0.875, 0, 0.35, 40);
  ASSERT_EQ(lowered.size(), 3U);
  EXPECT_EQ(lowered[0], 0.0); // the neighbour's lower edge is a line inside this sheet
  EXPECT_EQ(lowered[1], neighbour[0]);
  EXPECT_EQ(lowered[2], neighbour[1]);
}

TEST(WaveLines, NoneWhenTooDenseOrWithoutAWave) {
  EXPECT_TRUE(tarvex::waveLines(0, 3, 0, 0.35, 8).empty()); // 2.8 px a wave
  EXPECT_FALSE(tarvex::waveLines(0, 3, 0, 0.35, 9).empty());
  EXPECT_TRUE(tarvex::waveLines(0, 3, 0, 0, 40).empty());
  EXPECT_TRUE(tarvex::waveLines(0, 3, 0, -0.35, 40).empty());
  EXPECT_TRUE(tarvex::waveLines(0, 1e300, 0, 0.35, 40).empty());
}

// A sheet far off its slope: adding a wave to 10^17 changes nothing, and the walk from
// one line to the next must still end.
TEST(WaveLines, FarOffSheetEnds) {
  EXPECT_TRUE(tarvex::waveLines(0, 5, 1e17, 0.35, 100).empty());
  EXPECT_TRUE(tarvex::waveLines(1e17, 1e17 + 5, 0, 0.35, 100).empty());
  EXPECT_TRUE(tarvex::waveLines(-1e9, -1e9 + 5, 0, 0.35, 100).size() <= 15U);
}

// x0, x1, y0, y1 per sheet; the view is the world rectangle on screen.
TEST(WaveLinesInView, OneListPerSheetWithinTheView) {
  const std::vector<double> bounds = {0, 1.18, 0, 1.225, 1.1, 2.28, -0.35, 0.875};
  const auto all = tarvex::waveLinesInView(bounds, 0, 0.35, 40, {-10, 10, -10, 10});
  ASSERT_EQ(all.size(), 2U);
  EXPECT_EQ(all[0], tarvex::waveLines(0, 1.225, 0, 0.35, 40));
  EXPECT_EQ(all[1], tarvex::waveLines(-0.35, 0.875, 0, 0.35, 40));
  // Only the lines within the view's heights, and none on a sheet off to the side.
  const auto part = tarvex::waveLinesInView(bounds, 0, 0.35, 40, {-1, 1.05, 0.5, 0.8});
  expectHeights(part[0], {0.7});
  EXPECT_TRUE(part[1].empty());
  EXPECT_EQ(tarvex::waveLinesInView(bounds, 0, 0.35, 8, {-10, 10, -10, 10}),
            (std::vector<std::vector<double>>{{}, {}}));
}

// A 1 cm wave over a 1,000 m column at a zoom that shows it: the frame asks only for the
// lines on screen, a few hundred, not 100,000.
TEST(WaveLinesInView, FollowTheScreenNotTheSlope) {
  const auto all = tarvex::waveLinesInView({0, 1.18, 0, 1000}, 0, 0.01, 400, {0, 4, 500, 502});
  ASSERT_EQ(all.size(), 1U);
  EXPECT_GE(all[0].size(), 199U);
  EXPECT_LE(all[0].size(), 201U);
}

// More lines than a screen can show apart: none rather than millions.
TEST(WaveLinesInView, NonePastWhatTheScreenShows) {
  std::vector<double> bounds;
  for (int k = 0; k < 20000; ++k) bounds.insert(bounds.end(), {k * 0.01, k * 0.01 + 0.01, 0, 20});
  const auto all = tarvex::waveLinesInView(bounds, 0, 0.1, 30, {0, 200, 0, 20});
  ASSERT_EQ(all.size(), 20000U);
  for (const auto &lines : all) EXPECT_TRUE(lines.empty());
}

} // namespace
