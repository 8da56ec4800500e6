/*
 * Checks the mapping between world points and the local u, v frame, and the cutting of local rings
 * down to a band of u. The frame tests map a point there and back through one mapper, so a wrong
 * mirror or axis swap shows in either direction. The clipping tests go from the whole band down to
 * its parts: a cut along one signed value, then the crossing point on a single side.
 */
#include "tarvex/layout/clipping.hpp"
#include "tarvex/layout/uv_frame.hpp"

#include "layout_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using layout_support::CaseName;
using tarvex::Point;
using tarvex::UV;

// The extent is 4 by 3, so a mirrored x reads 4 - x and a mirrored y reads 3 - y.
const tarvex::Ring outline{{0, 0}, {4, 0}, {4, 3}, {1, 3}};

struct FrameCase {
  const char *name;
  const char *direction;
  const char *orient;
  Point world;
  UV local;
};

class UVFrame : public testing::TestWithParam<FrameCase> {};

TEST_P(UVFrame, MapsAndMapsBack) {
  const auto &c = GetParam();
  const auto frame = tarvex::makeUVMapper(outline, c.direction, c.orient);
  const UV local = frame.toUV(c.world);
  EXPECT_DOUBLE_EQ(local.u, c.local.u);
  EXPECT_DOUBLE_EQ(local.v, c.local.v);
  // Exact equality holds because the coordinates are small whole numbers, which subtract without
  // rounding.
  EXPECT_EQ(frame.toXY(local), c.world);
}

// Two cases reach {1, 1} by different routes: the horizontal one takes u = 3 - 2 and v = x, the
// upright one takes u = x and v = 3 - 2.
INSTANTIATE_TEST_SUITE_P(
    Directions, UVFrame,
    testing::Values(FrameCase{"left_to_right_is_the_world", "left_to_right", "v", {1, 2}, {1, 2}},
                    FrameCase{"right_to_left_mirrors_x", "right_to_left", "v", {1, 2}, {3, 2}},
                    FrameCase{"horizontal_swaps_the_axes", "bottom_to_top", "h", {1, 2}, {2, 1}},
                    FrameCase{
                        "horizontal_from_the_top_mirrors_y", "top_to_bottom", "h", {1, 2}, {1, 1}},
                    FrameCase{"roof_top_to_bottom_mirrors_v", "top_to_bottom", "v", {1, 2}, {1, 1}},
                    FrameCase{"unknown_direction_is_left_to_right", "", "v", {1, 2}, {1, 2}}),
    CaseName());

// With the mirror line at 0 the point x = 1 maps to 0 - 1 = -1; taking the largest sound x, 2,
// would give 1.
TEST(UVFrame, NotANumberMirrorLineCountsAsZero) {
  const tarvex::Ring broken{{0, 0}, {std::nan(""), 1}, {2, 2}};
  const auto frame = tarvex::makeUVMapper(broken, "right_to_left", "v");
  EXPECT_DOUBLE_EQ(frame.toUV({1, 1}).u, -1);
}

struct ClipCase {
  const char *name;
  double uLo;
  double uHi;
  std::size_t points;
  double uMax; // how far the clipped ring reaches
};

class ClipToBand : public testing::TestWithParam<ClipCase> {};

TEST_P(ClipToBand, KeepsThePartInsideTheBand) {
  const auto &c = GetParam();
  const tarvex::LocalRing triangle{{0, 0}, {4, 0}, {0, 4}};
  const auto clipped = tarvex::clipToBand(triangle, c.uLo, c.uHi);
  ASSERT_EQ(clipped.size(), c.points);
  // An empty ring has no furthest point, and reading through the end iterator below would be
  // undefined.
  if (clipped.empty()) return;
  const auto reach = std::max_element(clipped.begin(), clipped.end(),
                                      [](const UV &a, const UV &b) { return a.u < b.u; });
  EXPECT_NEAR(reach->u, c.uMax, 1e-9);
  for (const auto &p : clipped) EXPECT_GE(p.u, c.uLo - 1e-9);
}

// The band 1..2 cuts the triangle to (1, 0), (2, 0), (2, 2), (1, 3). The last case starts 5e-10
// past the tip and still expects three points, all with u practically 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipToBand,
    testing::Values(ClipCase{"middle_band", 1, 2, 4, 2}, ClipCase{"band_past_the_tip", 3, 5, 3, 4},
                    ClipCase{"band_holding_all", -1, 5, 3, 4}, ClipCase{"band_beside", 5, 6, 0, 0},
                    ClipCase{"touching_the_tip_within_tolerance", 4 + 5e-10, 5, 3, 4}),
    CaseName());

// The side where the value is negative goes: the corner (1, 1) gives -0.5 and its neighbours 0.5,
// so both cuts fall midway along their sides.
TEST(ClipHalfPlane, CutsAlongAnySignedValue) {
  // The unit square without its corner beyond the line u + v = 1.5.
  const tarvex::LocalRing square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const auto cut = tarvex::clipHalfPlane(square, [](const UV &p) { return 1.5 - p.u - p.v; });
  EXPECT_EQ(cut, (tarvex::LocalRing{{0, 0}, {1, 0}, {1, 0.5}, {0.5, 1}, {0, 1}}));
}

// The values 1 and -3 cross zero a quarter of the way along, at (4, 2) / 4.
TEST(BandEdgeIntersection, SplitsTheSideByTheValues) {
  const UV cut = tarvex::bandEdgeIntersection({0, 0}, {4, 2}, 1, -3);
  EXPECT_DOUBLE_EQ(cut.u, 1);
  EXPECT_DOUBLE_EQ(cut.v, 0.5);
}

} // namespace
