#include "tarvex/layoutview/hit_test.hpp"

#include "case_name.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using tarvex::Sheet;

Sheet sheet(const std::string &id, double x0, double x1, double y0, double y1) {
  Sheet s;
  s.id = id;
  s.corners = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  return s;
}

// 100 px a metre, world (0, 0) at canvas (0, 1000): world (x, y) is canvas (100x, 1000 - 100y).
const tarvex::View view{100, 0, 1000};

// Two lapped sheets (A and B overlap from 1.1 to 1.18), C beside B on a common edge at 2.28,
// and a gap from 3 to 4 where an opening leaves no sheet; D above it.
const std::vector<Sheet> sheets{sheet("A", 0, 1.18, 0, 2), sheet("B", 1.1, 2.28, 0, 2),
                                sheet("C", 2.28, 3, 0, 2), sheet("D", 3, 4, 1, 2)};

// A sheet that lost its corners has the box of nothing: no point or band finds it, and
// its bounds are not numbers.
TEST(SheetWithoutCorners, IsNeverHitAndHasNoBounds) {
  Sheet lost;
  lost.id = "E";
  auto withLost = sheets;
  withLost.push_back(lost);
  EXPECT_EQ(tarvex::sheetAtScreen(withLost, view, 50, 900), "A");
  EXPECT_EQ(tarvex::sheetAtScreen({lost}, view, 0, 1000), std::nullopt);
  EXPECT_EQ(tarvex::sheetsInMarquee(withLost, view, {-1e6, -1e6, 1e6, 1e6}),
            (std::vector<std::string>{"A", "B", "C", "D"}));
  const auto bounds = tarvex::sheetBoundsAll({lost});
  ASSERT_EQ(bounds.size(), 4u);
  for (const double b : bounds) EXPECT_TRUE(std::isnan(b));
}

struct AtCase {
  std::string name;
  double sx;
  double sy;
  std::optional<std::string> id;
};

class SheetAtScreen : public testing::TestWithParam<AtCase> {};

TEST_P(SheetAtScreen, FindsTheSheetOnTop) {
  const auto &c = GetParam();
  EXPECT_EQ(tarvex::sheetAtScreen(sheets, view, c.sx, c.sy), c.id);
}

INSTANTIATE_TEST_SUITE_P(Cases, SheetAtScreen,
                         testing::Values(AtCase{"inside_one_sheet", 50, 900, "A"},
                                         AtCase{"in_a_lap_the_later_sheet", 114, 900, "B"},
                                         AtCase{"on_a_common_edge_the_later_sheet", 228, 900, "C"},
                                         AtCase{"on_the_outer_edge_counts", 0, 1000, "A"},
                                         AtCase{"inside_an_opening_none", 350, 950, std::nullopt},
                                         AtCase{"above_every_sheet_none", 50, 700, std::nullopt}),
                         CaseName{});

TEST(SheetAtScreen, NoSheetsNoHit) {
  EXPECT_EQ(tarvex::sheetAtScreen({}, view, 50, 900), std::nullopt);
}

struct BandCase {
  std::string name;
  tarvex::Band band;
  std::vector<std::string> ids;
};

class SheetsInMarquee : public testing::TestWithParam<BandCase> {};

TEST_P(SheetsInMarquee, TouchingCountsAndCornersMayComeInAnyOrder) {
  const auto &c = GetParam();
  const auto &b = c.band;
  // The same band drawn from each of its four corners.
  for (const auto &band :
       {b, tarvex::Band{b.x1, b.y1, b.x0, b.y0}, tarvex::Band{b.x0, b.y1, b.x1, b.y0},
        tarvex::Band{b.x1, b.y0, b.x0, b.y1}})
    EXPECT_EQ(tarvex::sheetsInMarquee(sheets, view, band), c.ids);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SheetsInMarquee,
    testing::Values(BandCase{"touching_the_top_edge_only", {20, 700, 40, 800}, {"A"}},
                    BandCase{"short_of_the_top_edge", {20, 700, 40, 799}, {}},
                    BandCase{"across_three_in_layout_order", {100, 850, 250, 860}, {"A", "B", "C"}},
                    BandCase{"inside_the_opening_gap", {310, 910, 390, 990}, {}},
                    BandCase{"a_point_band_on_a_common_edge", {228, 900, 228, 900}, {"B", "C"}}),
    CaseName{});

} // namespace

namespace {

TEST(SheetBoundsAll, FourNumbersPerSheetInLayoutOrder) {
  EXPECT_EQ(tarvex::sheetBoundsAll({sheet("A", 0, 1.18, 0, 2), sheet("D", 3, 4, 1, 2)}),
            (std::vector<double>{0, 1.18, 0, 2, 3, 4, 1, 2}));
}

} // namespace
