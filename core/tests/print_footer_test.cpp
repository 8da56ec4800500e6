/*
 * Checks the figures that slopePageFooter derives from a SlopePage: length, area, sheet count and
 * totals, and the list of sides with its column layout. The first tests take ready pages from the
 * fixtures and change one part, such as adding an opening or dropping the material. The layout
 * tests build bare outlines, since the layout there depends only on how many sides are listed.
 */
#include "case_name.hpp"
#include "print_fixtures.hpp"

#include "tarvex/print/slope_page.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

TEST(SlopePageFooter, GivesTheSlopesFiguresAndItsSidesThenTheOpenings) {
  const auto page = fixtures::portraitPanels();
  auto withHole = page;
  withHole.skat.holes = std::vector<tarvex::Hole>{{"b", fixtures::rectRing(1, 1, 2, 3)}};
  const auto f = tarvex::slopePageFooter(withHole);
  EXPECT_EQ(f.lengthLabel, "Длина ската");
  EXPECT_EQ(f.length, "12.000");
  EXPECT_EQ(f.area, "46.000"); // 4 × 12 less the 1 × 2 opening
  EXPECT_EQ(f.count, 3);
  EXPECT_EQ(f.run, "24.300");    // 12 + 12 + 0.3
  EXPECT_EQ(f.useful, "26.730"); // × 1.1
  EXPECT_EQ(f.full, "28.674");   // × 1.18
  std::vector<std::string> names, lengths;
  for (const auto &row : f.sides) {
    names.push_back(row.name);
    lengths.push_back(row.length);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"a1", "a2", "a3", "a4", "b1", "b2", "b3", "b4"}));
  // Sides follow the order of the ring's points, here bottom, right, top, left, with the outline's
  // before the opening's.
  EXPECT_EQ(lengths, (std::vector<std::string>{"4.000", "12.000", "4.000", "12.000", "1.000",
                                               "2.000", "1.000", "2.000"}));
  EXPECT_EQ(f.columns, 2);
  EXPECT_FALSE(f.manySides);
}

TEST(SlopePageFooter, SidingNamesItsHeightAndAMissingMaterialGivesNoAreas) {
  auto page = fixtures::lyingSiding();
  EXPECT_EQ(tarvex::slopePageFooter(page).lengthLabel, "h Фасада");
  page.material.reset();
  const auto f = tarvex::slopePageFooter(page);
  // Three sheets of length 10, the value the fixture sets by hand. The run needs no material, so
  // it survives the reset while both areas fall to zero.
  EXPECT_EQ(f.run, "30.000");
  EXPECT_EQ(f.useful, "0.000");
  EXPECT_EQ(f.full, "0.000");
}

struct RowsCase {
  std::string name;
  int rows;
  int columns;
  bool manySides;
  bool smallRows;
};

class SideRowLayout : public testing::TestWithParam<RowsCase> {};

TEST_P(SideRowLayout, SetsTheRowsInColumnsOfFive) {
  const auto &c = GetParam();
  tarvex::SlopePage page;
  for (int i = 0; i < c.rows; ++i) {
    // Points spaced evenly on a circle give a closed outline with as many sides as points, so one
    // footer row per point.
    const double a = 2 * std::numbers::pi * i / c.rows;
    page.skat.points.push_back({5 + 5 * std::cos(a), 5 + 5 * std::sin(a)});
  }
  const auto f = tarvex::slopePageFooter(page);
  ASSERT_EQ(static_cast<int>(f.sides.size()), c.rows);
  EXPECT_EQ(f.columns, c.columns);
  EXPECT_EQ(f.manySides, c.manySides);
  EXPECT_EQ(f.smallRows, c.smallRows);
}

// Rows past what the footer can show are not listed: an outline of 5,000 sides lists its
// first 100, set as 100 rows are.
TEST(SideRowLayout, ListsNoMoreRowsThanTheFooterCanShow) {
  tarvex::SlopePage page;
  for (int i = 0; i < 5000; ++i) {
    const double a = 2 * std::numbers::pi * i / 5000;
    page.skat.points.push_back({5 + 5 * std::cos(a), 5 + 5 * std::sin(a)});
  }
  // The opening's sides would come after the outline's, so with the limit already reached none of
  // them may appear and the last row is still a100.
  page.skat.holes = std::vector<tarvex::Hole>{{"b", {{4, 4}, {5, 4}, {5, 5}}}};
  const auto f = tarvex::slopePageFooter(page);
  ASSERT_EQ(f.sides.size(), 100u);
  EXPECT_EQ(f.sides.front().name, "a1");
  EXPECT_EQ(f.sides.back().name, "a100");
  EXPECT_EQ(f.columns, 20);
  EXPECT_TRUE(f.smallRows);
}

// Columns are the rows divided by five, rounded up, but at least two: 3 rows give 2, 11 give 3, 21
// give 5. The rows sit on both sides of each change: manySides starts at 16 and smallRows at 21.
INSTANTIATE_TEST_SUITE_P(Cases, SideRowLayout,
                         testing::Values(RowsCase{"triangle", 3, 2, false, false},
                                         RowsCase{"ten", 10, 2, false, false},
                                         RowsCase{"eleven", 11, 3, false, false},
                                         RowsCase{"fifteen", 15, 3, false, false},
                                         RowsCase{"sixteen", 16, 4, true, false},
                                         RowsCase{"twenty", 20, 4, true, false},
                                         RowsCase{"twenty_one", 21, 5, true, true}),
                         CaseName{});

} // namespace
