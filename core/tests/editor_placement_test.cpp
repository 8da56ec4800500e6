/*
 * Checks where the next vertex of an outline lands while it is being drawn. computeAxisSnap lines
 * the pending edge up with the last and first vertex, computeVertexAlignments finds other vertices
 * at nearly the same x or y, and pendingTarget yields the position after snapping, aligning and
 * clamping to non-negative coordinates. typedLengthVertex instead places the vertex at a typed
 * distance from the last one, using the target just for direction.
 */
#include "tarvex/editor/placement.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using tarvex::Point;
using tarvex::Ring;

void expectPoint(const Point &actual, const Point &expected, const std::string &name) {
  EXPECT_NEAR(actual.x, expected.x, 1e-12) << name;
  EXPECT_NEAR(actual.y, expected.y, 1e-12) << name;
}

struct SnapCase {
  std::string name;
  Ring points;
  Point cursor;
  std::optional<std::string> kind; // nothing: no snap
  // Not read in the axis snap test when no snap is expected.
  Point point;
};

// Being close to the same vertex on both axes is no snap: (1.03, 1.03) is 3 cm from (1, 1) each
// way and gives nothing, while (3, 1.04) is close in y alone and becomes (3, 1).
TEST(AxisSnap, SnapsThePendingEdgeToTheLastAndFirstVertex) {
  const Ring corner{{0, 3}, {0, 0}, {4, 0}};
  const std::vector<SnapCase> cases{
      {"plumb_with_last_level_with_first_is_both", corner, {4.03, 3.02}, "both", {4, 3}},
      {"three_cm_both_ways_does_not_snap", {{1, 1}}, {1.03, 1.03}, std::nullopt, {}},
      {"level_with_last", {{1, 1}}, {3, 1.04}, "last", {3, 1}},
      {"plumb_with_last", {{1, 1}}, {1.02, 4}, "last", {1, 4}},
      {"first_only", {{0, 0}, {5, 5}}, {0.01, 2}, "first", {0, 2}},
      // Both fixes freeze y: the last vertex wins the shared coordinate.
      {"last_wins_shared_coordinate", {{0, 1.0}, {5, 1.04}}, {2, 1.02}, "last", {2, 1.04}},
      {"cursor_on_last_vertex", {{2, 2}}, {2, 2}, std::nullopt, {}},
  };
  for (const auto &c : cases) {
    const auto snap = tarvex::computeAxisSnap(c.points, false, c.cursor);
    ASSERT_EQ(snap.has_value(), c.kind.has_value()) << c.name;
    if (!snap) continue;
    EXPECT_EQ(snap->kind, *c.kind) << c.name;
    expectPoint(snap->point, c.point, c.name);
  }
}

// The axis names the direction the edge runs in, not the coordinate that is fixed: the last vertex
// (4, 0) fixes x = 4, which makes a vertical edge, so lastAxis is "y".
TEST(AxisSnap, BothRecordsEachAxisAndAClosedContourNeverSnaps) {
  const Ring corner{{0, 3}, {0, 0}, {4, 0}};
  const auto snap = tarvex::computeAxisSnap(corner, false, {4.03, 3.02});
  ASSERT_TRUE(snap);
  EXPECT_EQ(snap->lastAxis, "y");
  EXPECT_EQ(snap->firstAxis, "x");
  EXPECT_FALSE(tarvex::computeAxisSnap(corner, true, {4.03, 3.02}));
  EXPECT_FALSE(tarvex::computeAxisSnap({}, false, {1, 1}));
}

// Both level vertices lie 2 cm from y = 3.02, one below and one above, so their order decides. The
// two functions settle it in opposite ways, and sharing one search between them would break one of
// the two.
TEST(Alignment, ANewVertexTakesTheLaterOfTwoLevelVerticesADraggedOneTheEarlier) {
  // Vertices 1 and 2 are neither first nor last.
  const Ring pts{{0, 0}, {1, 3.00}, {2, 3.04}, {8, 0}};
  expectPoint(tarvex::pendingTarget(pts, false, {5, 3.02}), {5, 3.04}, "new_vertex_later");
  Ring dragged = pts;
  dragged.push_back({5, 3.02});
  expectPoint(tarvex::snapDraggedVertexToAlignment(dragged, 4), {5, 3.00}, "drag_earlier");
}

TEST(Alignment, PendingTargetIgnoresFirstAndLastAndClamps) {
  const std::vector<SnapCase> cases{
      {"first_vertex_is_clamped_cursor", {}, {-1, 2}, "", {0, 2}},
      {"aligns_x_with_a_middle_vertex", {{0, 0}, {3, 5}, {6, 5}}, {3.03, 1}, "", {3, 1}},
      // Within 5 cm of the first vertex both ways: no axis snap, and alignment leaves the
      // first vertex to the axis snap.
      {"first_vertex_not_aligned", {{1, 1}, {4, 4}, {6, 5}}, {1.03, 1.02}, "", {1.03, 1.02}},
      {"first_vertex_axis_snap", {{0, 0}, {4, 4}, {6, 5}}, {2, 0.03}, "", {2, 0}},
      {"below_axis_clamped", {{0, 0}, {4, 4}}, {6, -2}, "", {6, 0}},
  };
  for (const auto &c : cases)
    expectPoint(tarvex::pendingTarget(c.points, false, c.cursor), c.point, c.name);
}

// Each axis yields one entry at most, x before y. The third argument lists vertices to leave out:
// without vertex 1 just (2, 2) remains, which coincides with the target and gives no alignment.
TEST(Alignment, AVertexCanAlignOnBothAxesAndNeverWithItself) {
  const Ring pts{{2, 2}, {2.01, 2.01}};
  const auto found = tarvex::computeVertexAlignments(pts, {2, 2}, {});
  ASSERT_EQ(found.size(), 2U);
  EXPECT_EQ(found[0].axis, "x");
  EXPECT_EQ(found[1].axis, "y");
  EXPECT_TRUE(tarvex::computeVertexAlignments(pts, {2, 2}, {1}).empty());
}

struct TypedCase {
  std::string name;
  Ring points;
  Point target;
  std::string text;
  std::optional<Point> placed;
};

// Lengths above 0 and up to 100 are accepted. Five to the left of (2, 0) would be x = -3, which is
// clamped to 0, so the edge ends up shorter than typed. Without a vertex to start from, or with
// the target on that vertex, there is no direction and nothing is placed.
TEST(TypedLength, PlacesTheVertexAlongThePendingEdgeWithinLimits) {
  const Ring from2{{2, 0}};
  const std::vector<TypedCase> cases{
      {"five_metres_right", from2, {10, 0}, "5", Point{7, 0}},
      {"five_left_clamped_to_origin", from2, {0, 0}, "5", Point{0, 0}},
      {"decimal_comma_read_as_point", from2, {10, 0}, "12,5", Point{14.5, 0}},
      {"twelve_and_a_half", {{0, 0}}, {0, 1}, "12.5", Point{0, 12.5}},
      {"hundred_is_allowed", {{0, 0}}, {1, 0}, "100", Point{100, 0}},
      {"above_hundred_refused", {{0, 0}}, {1, 0}, "100.01", std::nullopt},
      {"zero_refused", {{0, 0}}, {1, 0}, "0", std::nullopt},
      {"empty_refused", {{0, 0}}, {1, 0}, "", std::nullopt},
      {"no_direction", {{3, 3}}, {3, 3}, "5", std::nullopt},
      {"no_vertex", {}, {3, 3}, "5", std::nullopt},
  };
  for (const auto &c : cases) {
    const auto placed = tarvex::typedLengthVertex(c.points, c.target, c.text);
    ASSERT_EQ(placed.has_value(), c.placed.has_value()) << c.name;
    if (placed) expectPoint(*placed, *c.placed, c.name);
  }
}

// A length over the limit is invalid and also flagged as too long, whereas zero is not flagged
// that way. A trailing point, as in "5.", still reads as a number.
TEST(TypedLength, TellsTooLongApartFromOtherFaults) {
  EXPECT_TRUE(tarvex::typedLength("101").tooLong);
  EXPECT_FALSE(tarvex::typedLength("101").valid);
  EXPECT_FALSE(tarvex::typedLength("0").tooLong);
  EXPECT_TRUE(tarvex::typedLength("5.").valid);
}

} // namespace
