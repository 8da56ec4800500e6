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

TEST(WaveLinesAll, OneListPerSheet) {
  const auto all = tarvex::waveLinesAll({0, 1.225, -0.35, 0.875}, 0, 0.35, 40);
  ASSERT_EQ(all.size(), 2U);
  EXPECT_EQ(all[0], tarvex::waveLines(0, 1.225, 0, 0.35, 40));
  EXPECT_EQ(all[1], tarvex::waveLines(-0.35, 0.875, 0, 0.35, 40));
}

} // namespace
