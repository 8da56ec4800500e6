/*
 * Checks the summary of a laid slope: the numbers, the one-line text built from them, and the
 * blocks that list side lengths. Slopes are plain rectangles and sheets carry just an id, indices
 * and a length, so the expected figures can be worked out by hand.
 */
#include "tarvex/layoutview/totals.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tarvex::Sheet;
using testing::ElementsAre;

tarvex::Skat slope(int id, double width, double height) {
  tarvex::Skat s;
  s.id = id;
  s.points = {{0, 0}, {width, 0}, {width, height}, {0, height}};
  return s;
}

// No corners are set: the totals under test come from column, course and length.
Sheet sheet(int column, int course, double length) {
  Sheet s;
  s.id = "s_" + std::to_string(column) + "_0_" + std::to_string(course);
  s.column = column;
  s.course = course;
  s.length = length;
  return s;
}

// The no-break spaces stand next to the dot with ordinary spaces outside them; the texts are
// compared byte for byte, so this must match exactly.
const std::string dot = " \u00a0·\u00a0 ";

TEST(LayoutTotals, EmptyLayoutReadsZeros) {
  const auto t = tarvex::layoutTotals(slope(3, 6, 4), {}, "profnastil");
  EXPECT_EQ(t.length, 4);
  EXPECT_EQ(t.count, 0);
  EXPECT_EQ(t.sum, "Длина ската: 4.000 м" + dot + "самый длинный лист: 0.000 м" + dot +
                       "колонн: 0" + dot + "рядов: 0" + dot + "листов: 0" + dot +
                       "погонных метров: 0.000");
}

// The highest column 2 gives 2 + 1 = 3 columns and the highest course 1 gives 2 rows, while the
// count is the three sheets present.
TEST(LayoutTotals, CountsFromTheHighestIndicesAndSumsTheLengths) {
  // Column 0 deleted by hand: columns 1 and 2 still make three columns.
  const std::vector<Sheet> sheets{sheet(1, 0, 2.35), sheet(1, 1, 1.2), sheet(2, 0, 4.05)};
  const auto t = tarvex::layoutTotals(slope(1, 6, 4), sheets, "profnastil");
  EXPECT_EQ(t.columns, 3);
  EXPECT_EQ(t.rows, 2);
  EXPECT_EQ(t.count, 3);
  EXPECT_EQ(t.longest, 4.05);
  // 2.35 + 1.2 + 4.05 may carry a rounding error in the last digits.
  EXPECT_NEAR(t.metres, 7.6, 1e-12);
  EXPECT_THAT(t.sum,
              testing::HasSubstr("самый длинный лист: 4.050 м" + dot + "колонн: 3" + dot +
                                 "рядов: 2" + dot + "листов: 3" + dot + "погонных метров: 7.600"));
}

TEST(LayoutTotals, SidingNamesTheFacadeHeight) {
  const auto t = tarvex::layoutTotals(slope(1, 9, 3), {}, "siding");
  EXPECT_THAT(t.sum, testing::StartsWith("h Фасада: 3.000 м" + dot));
}

// 4.25 - 0.5 = 3.75: the lowest point is subtracted, not taken to be 0.
TEST(LayoutTotals, LengthIsTheOutlinesVerticalSpan) {
  tarvex::Skat gable;
  gable.id = 1;
  gable.points = {{0, 0.5}, {6, 0.5}, {3, 4.25}};
  EXPECT_EQ(tarvex::layoutTotals(gable, {}, "").length, 3.75);
}

TEST(LayoutTotals, OneBlockForTheOutlineThenOnePerOpening) {
  auto s = slope(2, 6, 4);
  s.holes = std::vector<tarvex::Hole>{
      {"c", {{1, 1}, {2.2, 1}, {2.2, 2}, {1, 2}}},
      {"d", {{4, 1}, {5, 1}}}, // too few points: no block
  };
  const auto t = tarvex::layoutTotals(s, {}, "profnastil");
  ASSERT_EQ(t.blocks.size(), 2U);
  EXPECT_EQ(t.blocks[0].title, "Скат №2");
  EXPECT_THAT(t.blocks[0].rows,
              ElementsAre("a1 = 6.000", "a2 = 4.000", "a3 = 6.000", "a4 = 4.000"));
  // This is the first opening, so the 2 is not its place among the openings.
  EXPECT_EQ(t.blocks[1].title, "Вырез №2");
  EXPECT_THAT(t.blocks[1].rows,
              ElementsAre("c1 = 1.200", "c2 = 1.000", "c3 = 1.200", "c4 = 1.000"));
}

} // namespace
