/*
 * Pins down how edits change a single sheet: moving its ends, cutting it in two, and deciding
 * whether it is long enough to cut. The cases build sheets from their spans, run one edit and read
 * the ends back through a shared helper, so upright sheets and horizontal panels meet the same
 * checks. Length is compared along with the ends, because a sheet stores it separately from its
 * corners.
 */
#include "layout_materials.hpp"
#include "tarvex/layout/sheet_mods.hpp"

#include <gtest/gtest.h>

namespace {

using fixtures::sheetSpan;
using tarvex::Sheet;
using tarvex::SheetMod;

constexpr double lmin = 0.5, overlap = 0.15, rounding = 0.05;

// Lower and upper edge of an upright sheet, left and right edge of a horizontal panel.
std::pair<double, double> span(const Sheet &sheet, bool horizontal) {
  // Corners 0 and 2 are opposite ones. The x ends are sorted, so either may come first, but the y
  // ends are returned as stored: an upright sheet must keep its lower edge in corner 0.
  const auto &c = sheet.corners;
  return horizontal ? std::pair{std::min(c[0].x, c[2].x), std::max(c[0].x, c[2].x)}
                    : std::pair{c[0].y, c[2].y};
}

struct ModCase {
  const char *name;
  std::optional<SheetMod> mod;
  double expectedY0, expectedY1;
  bool edited;
};

class ApplySheetMod : public testing::TestWithParam<ModCase> {};

TEST_P(ApplySheetMod, MovesTheEndsOfOneSheet) {
  const auto &c = GetParam();
  const auto out = tarvex::applySheetMod(sheetSpan(-0.05, 5.0, true, false), c.mod, lmin, "v");
  const auto [y0, y1] = span(out, false);
  EXPECT_NEAR(y0, c.expectedY0, 1e-9);
  EXPECT_NEAR(y1, c.expectedY1, 1e-9);
  EXPECT_NEAR(out.length, c.expectedY1 - c.expectedY0, 1e-9);
  EXPECT_EQ(out.edited, c.edited);
}

// The sheet runs from -0.05 to 5.0. Raising the bottom by 6.0 would put it at 5.95, above the top;
// lowering the top by 4.7 would leave 0.35, under the shortest 0.5. Both are dropped whole, not
// clamped, while lowering it by 4.55 leaves exactly 0.5 and counts.
INSTANTIATE_TEST_SUITE_P(
    ProfiledSheet, ApplySheetMod,
    testing::Values(
        ModCase{"both_ends_lengthen", SheetMod{0.1, -0.2}, -0.25, 5.1, true},
        ModCase{"no_mod", std::nullopt, -0.05, 5.0, false},
        ModCase{"delete_alone_is_no_edit", SheetMod{0.0, 0.0, true}, -0.05, 5.0, false},
        ModCase{"inverting_edit_is_ignored", SheetMod{std::nullopt, 6.0}, -0.05, 5.0, false},
        ModCase{"edit_below_shortest_is_ignored", SheetMod{-4.7, std::nullopt}, -0.05, 5.0, false},
        ModCase{"edit_to_exactly_shortest", SheetMod{-4.55, std::nullopt}, -0.05, 0.45, true}),
    [](const auto &info) { return std::string(info.param.name); });

// For a panel the first move shifts the right end and the second the left, so 6.0 grows by 0.1 and
// 0.2 to 6.3.
TEST(ApplySheetMod, MovesTheLeftAndRightEndsOfAHorizontalPanel) {
  const auto panel = sheetSpan(0, 0.2, true, false, 0, 6.0);
  const auto out = tarvex::applySheetMod(panel, SheetMod{0.1, -0.2}, lmin, "h");
  EXPECT_EQ(span(out, true), (std::pair{-0.2, 6.1}));
  EXPECT_NEAR(out.length, 6.3, 1e-9);
}

struct SplitCase {
  const char *name;
  Sheet sheet;
  bool horizontal;
  double lowerFrom, lowerTo, upperFrom, upperTo;
};

class SplitSheetInTwo : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitSheetInTwo, GivesTwoLappingHalves) {
  const auto &c = GetParam();
  const double lap = c.horizontal ? 0 : overlap;
  const auto [lower, upper] =
      tarvex::splitSheetInTwo(c.sheet, lmin, lap, rounding, c.horizontal ? "h" : "v");
  EXPECT_EQ(lower.id, c.sheet.id + "_b");
  EXPECT_EQ(upper.id, c.sheet.id + "_t");
  EXPECT_TRUE(lower.edited && upper.edited);
  const auto [l0, l1] = span(lower, c.horizontal);
  const auto [u0, u1] = span(upper, c.horizontal);
  EXPECT_NEAR(l0, c.lowerFrom, 1e-9);
  EXPECT_NEAR(l1, c.lowerTo, 1e-9);
  EXPECT_NEAR(u0, c.upperFrom, 1e-9);
  EXPECT_NEAR(u1, c.upperTo, 1e-9);
  EXPECT_NEAR(lower.length, c.lowerTo - c.lowerFrom, 1e-9);
  EXPECT_NEAR(upper.length, c.upperTo - c.upperFrom, 1e-9);
}

// The lower piece gets the shortest length, 0.5, and the upper starts one overlap below its top:
// 0.45 - 0.15 = 0.3. From 0.35 to 2.01 is 1.66, which rounds up to 1.7, so that upper piece ends
// at 2.05, past the original top.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitSheetInTwo,
    testing::Values(SplitCase{"tall_sheet", sheetSpan(-0.05, 5.0, true, false), false, -0.05, 0.45,
                              0.3, 5.0},
                    SplitCase{"shortest_sheet_gets_one_laid_over_its_top",
                              sheetSpan(-0.05, 0.45, true, false), false, -0.05, 0.45, 0.3, 0.8},
                    SplitCase{"upper_half_rounded_up", sheetSpan(0, 2.01, true, false), false, 0,
                              0.5, 0.35, 2.05},
                    SplitCase{"horizontal_panel_splits_along_x",
                              sheetSpan(0, 0.2, true, false, 0, 6.0), true, 0, 0.5, 0.5, 6.0}),
    [](const auto &info) { return std::string(info.param.name); });

// The limit has a tolerance for floating-point noise: 5e-10 short of it still passes, 2e-9 short
// does not.
TEST(CanSplit, TakesSheetsDownToTheShortest) {
  EXPECT_TRUE(tarvex::canSplit(sheetSpan(0, 0.5, true, false), lmin, overlap));
  EXPECT_TRUE(tarvex::canSplit(sheetSpan(0, 0.5 - 5e-10, true, false), lmin, overlap));
  EXPECT_FALSE(tarvex::canSplit(sheetSpan(0, 0.5 - 2e-9, true, false), lmin, overlap));
}

} // namespace
