/*
 * Checks the arithmetic that maps metres to pixels on the drawing stage. A View holds a scale in
 * pixels per metre and the pixel position of the world origin: screen x is originX + x * scale,
 * screen y is originY - y * scale. The tests cover three ways to get a View, by framing points, by
 * the overview and by zooming about a pixel, and then the grid lines and ticks that follow from a
 * View and a canvas size.
 */
#include "case_name.hpp"
#include "tarvex/editor/view.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

using tarvex::Point;
using tarvex::View;

// Compares within a few units in the last place, since factors such as 0.7 have no exact double.
void expectView(const View &actual, const View &expected, const char *name) {
  EXPECT_DOUBLE_EQ(actual.scale, expected.scale) << name;
  EXPECT_DOUBLE_EQ(actual.originX, expected.originX) << name;
  EXPECT_DOUBLE_EQ(actual.originY, expected.originY) << name;
}

// alignX is a wanted screen x for the vertical axis; without a value the axis stands at 100 px, or
// further right when the drawing reaches left of zero.
struct FrameCase {
  const char *name;
  std::vector<Point> points;
  double width;
  double height;
  std::optional<double> alignX;
  View expected;
};

class FrameView : public testing::TestWithParam<FrameCase> {};

TEST_P(FrameView, FitsTheDrawingWithinSeventyPercentOfEachAxis) {
  const auto &c = GetParam();
  const auto view = tarvex::frameView(c.points, c.width, c.height, c.alignX);
  // Stops before the dereference below, as an empty result holds no View to compare.
  ASSERT_TRUE(view) << c.name;
  expectView(*view, c.expected, c.name);
}

const std::vector<Point> rect10x5{{0, 0}, {10, 0}, {10, 5}, {0, 5}};

// Each scale is the smaller of 0.7 * axis / span over x and y, held between 6 and 400. The origin
// normally stands 100 px from the left and bottom, so a 1100 x 700 stage leaves axes of 1000 and
// 600. An alignment counts only within the first third of the width, about 366 px here: 300 is
// taken, 400 is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameView,
    testing::Values(
        // 1100 x 700 stage: axes of 1000 and 600 px; X decides (0.7 * 1000 / 10 = 70).
        FrameCase{"wide_slope_x_decides", rect10x5, 1100, 700, std::nullopt, {70, 100, 600}},
        // Y decides: 0.7 * 600 / 5 = 84 < 0.7 * 1000 / 2 = 350.
        FrameCase{"tall_slope_y_decides",
                  {{0, 0}, {2, 0}, {2, 5}},
                  1100,
                  700,
                  std::nullopt,
                  {84, 100, 600}},
        FrameCase{"single_origin_point_takes_the_largest_scale",
                  {{0, 0}},
                  1100,
                  700,
                  std::nullopt,
                  {400, 100, 600}},
        // The origin counts: (5, 3) frames the box (0, 0)-(5, 3): min(140, 140) = 140.
        FrameCase{"single_point_frames_the_box_from_the_origin",
                  {{5, 3}},
                  1100,
                  700,
                  std::nullopt,
                  {140, 100, 600}},
        // Reaching to x = -2 widens the span to 12 and moves the origin right by 2 * scale.
        FrameCase{"outline_left_of_zero_moves_the_origin_in",
                  {{-2, 0}, {10, 0}, {10, 5}},
                  1300,
                  700,
                  std::nullopt,
                  {70, 100 + 2 * 70, 600}},
        FrameCase{"outline_below_zero_moves_the_origin_up",
                  {{0, -1}, {10, 0}, {10, 5}},
                  1100,
                  700,
                  std::nullopt,
                  {70, 100, 600 - 70}},
        // A stage smaller than 220 px frames on an axis of 120 px: 0.7 * 120 / 10 = 8.4.
        FrameCase{"small_stage_uses_120_px_axes", rect10x5, 150, 150, std::nullopt, {8.4, 100, 50}},
        FrameCase{"huge_drawing_stops_at_the_smallest_scale",
                  {{1000, 1000}},
                  1100,
                  700,
                  std::nullopt,
                  {6, 100, 600}},
        FrameCase{"align_inside_the_first_third_moves_the_axis",
                  rect10x5,
                  1100,
                  700,
                  300.0,
                  {70, 300, 600}},
        FrameCase{"align_past_a_third_is_ignored", rect10x5, 1100, 700, 400.0, {70, 100, 600}},
        FrameCase{"align_at_zero_is_ignored", rect10x5, 1100, 700, 0.0, {70, 100, 600}},
        // The aligned axis never hides what reaches left of zero.
        FrameCase{"align_keeps_drawing_left_of_zero_in_view",
                  {{-4, 0}, {6, 5}},
                  1100,
                  700,
                  150.0,
                  {70, 100 + 4 * 70, 600}}),
    [](const auto &info) { return std::string(info.param.name); });

// Unlike a single point at the origin, which has no span and gets scale 400, an empty list gives
// no View at all.
TEST(FrameViewEmpty, ChangesNothingForNoPoints) {
  EXPECT_FALSE(tarvex::frameView({}, 1100, 700, std::nullopt));
}

struct OverviewCase {
  const char *name;
  double width;
  double height;
  View expected;
};

class OverviewView : public testing::TestWithParam<OverviewCase> {};

// The usual stage gives up 140 px before the division: (1220 - 140) / 27 = 40. At a width of 200
// that would leave 60, so 200 px are used instead.
TEST_P(OverviewView, ShowsTwentySevenMetresAcross) {
  const auto &c = GetParam();
  expectView(tarvex::overviewView(c.width, c.height), c.expected, c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverviewView,
    testing::Values(OverviewCase{"usual_stage", 1220, 700, {40, 100, 600}},
                    OverviewCase{"narrow_stage_keeps_200_px", 200, 400, {200.0 / 27, 100, 300}}),
    [](const auto &info) { return std::string(info.param.name); });

struct ZoomCase {
  const char *name;
  View view;
  double sx;
  double sy;
  double factor;
  View expected;
};

class ZoomAt : public testing::TestWithParam<ZoomCase> {};

// The origin must follow the scale actually reached, not the requested factor. Near the limit 480
// - 1 * 400 gives an originX of 80; working with 418 would give 62, and the point would slide away
// from the cursor.
TEST_P(ZoomAt, KeepsThePointUnderTheCursor) {
  const auto &c = GetParam();
  expectView(tarvex::zoomAt(c.view, c.sx, c.sy, c.factor), c.expected, c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZoomAt,
    testing::Values(
        // World (5, 2) lies under (300, 400) before and after.
        ZoomCase{"zoom_in_at_a_point", {40, 100, 480}, 300, 400, 2, {80, -100, 560}},
        ZoomCase{"zoom_out_at_the_origin", {40, 100, 480}, 100, 480, 0.5, {20, 100, 480}},
        ZoomCase{
            "at_the_largest_scale_nothing_changes", {400, 10, 20}, 300, 400, 1.1, {400, 10, 20}},
        ZoomCase{
            "at_the_smallest_scale_nothing_changes", {6, 10, 20}, 300, 400, 1 / 1.1, {6, 10, 20}},
        // 380 * 1.1 = 418 stops at 400; world (1, 1) under (480, 380) stays there.
        ZoomCase{"near_a_limit_stops_at_it", {380, 100, 760}, 480, 380, 1.1, {400, 80, 780}}),
    [](const auto &info) { return std::string(info.param.name); });

std::vector<double> positions(const std::vector<tarvex::GridLine> &lines) {
  std::vector<double> at;
  for (const auto &line : lines) at.push_back(line.at);
  return at;
}

std::vector<double> majors(const std::vector<tarvex::GridLine> &lines) {
  std::vector<double> at;
  for (const auto &line : lines)
    if (line.major) at.push_back(line.at);
  return at;
}

using testing::ElementsAre;

TEST(ViewGrid, StartsAtTheOriginAndLabelsMultiplesOfFive) {
  // 40 px/m, origin at (100, 600) on a 560 x 700 canvas: x from -2.5 to 11.5, y from -2.5 to 15.
  const auto grid = tarvex::viewGrid({40, 100, 600}, 560, 700);
  // The right edge at 11.5 rounds up to 12, while the left edge at -2.5 is cut to 0, so lines
  // cover only the non-negative side.
  EXPECT_THAT(positions(grid.xs), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
  EXPECT_THAT(majors(grid.xs), ElementsAre(0, 5, 10));
  EXPECT_EQ(grid.ys.front().at, 0);
  EXPECT_EQ(grid.ys.back().at, 15);
  // Zero is a major line but gets no tick.
  EXPECT_THAT(grid.tickXs, ElementsAre(5, 10));
  EXPECT_THAT(grid.tickYs, ElementsAre(5, 10, 15));
}

TEST(ViewGrid, PannedPastTheOriginStartsAtTheFirstWholeMetreInView) {
  // Origin 530 px off the left edge: x from 13.25 to 27.25.
  const auto grid = tarvex::viewGrid({40, -530, 600}, 560, 700);
  // The left edge is rounded down, so the first line may lie just outside the canvas: 13.25 gives
  // 13.
  EXPECT_EQ(grid.xs.front().at, 13);
  EXPECT_EQ(grid.xs.back().at, 28);
  EXPECT_THAT(grid.tickXs, ElementsAre(15, 20, 25));
}

// The canvas spans x from -300 / 10 = -30 to 100 / 10 = 10; ticks cover all of it except 0.
TEST(ViewGrid, NegativeMultiplesAreTicksButNeverGridLines) {
  const auto grid = tarvex::viewGrid({10, 300, 600}, 400, 700);
  EXPECT_EQ(grid.xs.front().at, 0);
  EXPECT_THAT(grid.tickXs, ElementsAre(-30, -25, -20, -15, -10, -5, 5, 10));
}

struct HugeViewCase {
  const char *name;
  tarvex::View view;
  double width, height;
};

class HugeView : public testing::TestWithParam<HugeViewCase> {};

// A canvas reported absurdly large, or a view far from the origin, would ask for a line
// per metre across millions of metres: the step grows instead, and every line is in view.
TEST_P(HugeView, KeepsTheGridToAFewThousandLines) {
  const auto &c = GetParam();
  const auto grid = tarvex::viewGrid(c.view, c.width, c.height);
  for (const auto *lines : {&grid.xs, &grid.ys}) {
    EXPECT_LE(lines->size(), 2001u);
    EXPECT_FALSE(lines->empty());
    // Equal neighbours are allowed: in the case with its origin 1e18 m away, adjacent doubles are
    // 128 apart while the whole canvas is only about 93 m wide.
    for (std::size_t k = 1; k < lines->size(); ++k) EXPECT_GE((*lines)[k].at, (*lines)[k - 1].at);
  }
  for (const auto *ticks : {&grid.tickXs, &grid.tickYs}) EXPECT_LE(ticks->size(), 2001u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HugeView,
    testing::Values(HugeViewCase{"canvas_ten_billion_px_tall", {40, 100, 600}, 560, 1e10},
                    HugeViewCase{"canvas_ten_billion_px_wide", {6, 0, 600}, 1e10, 700},
                    HugeViewCase{"panned_far_off", {6, -1e17, 600}, 1e12, 700},
                    HugeViewCase{"origin_past_the_doubles_step", {6, -6e18, 6e18}, 560, 700}),
    CaseName{});

// A scale that is not a number must give four empty lists, so that no position computed from it
// reaches the drawing.
TEST(HugeView, NothingToDrawForAViewThatIsNotANumber) {
  const auto grid = tarvex::viewGrid({std::nan(""), 0, 0}, 560, 700);
  EXPECT_TRUE(grid.xs.empty() && grid.ys.empty() && grid.tickXs.empty() && grid.tickYs.empty());
}

} // namespace
