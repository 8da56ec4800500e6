/*
 * Tests the geometry behind pointing at and labelling a contour on screen. The searches take pixel
 * positions and return an index, or -1 when nothing is near; the shared view turns metres into
 * pixels with y pointing up in the world and down on screen. Reopening a ring and averaging its
 * vertices work in world coordinates alone.
 */
#include "tarvex/editor/hit_test.hpp"
#include "tarvex/editor/labels.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tarvex::Ring;
using tarvex::View;

// 10 px per metre, origin at (100, 500): world (x, y) is screen (100 + 10x, 500 - 10y).
const View view{10, 100, 500};
const Ring square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

// The first two vertices are at x = 100 and 105 on screen. At 102 the first is nearer, 2 px
// against 3, yet index 1 wins because the search runs downwards. The reach is 10 px inclusive: y =
// 490 hits and 489 does not.
TEST(FindVertexNear, SearchesFromTheLastVertexDown) {
  const Ring twins{{0, 0}, {0.5, 0}, {10, 0}};
  EXPECT_EQ(tarvex::findVertexNear(twins, view, 102, 500), 1);
  EXPECT_EQ(tarvex::findVertexNear(twins, view, 100, 490), 0);
  EXPECT_EQ(tarvex::findVertexNear(twins, view, 100, 489), -1);
  EXPECT_EQ(tarvex::findVertexNear({}, view, 100, 500), -1);
}

TEST(FindEdgeNear, FindsTheLowestSideWithinSevenPixels) {
  EXPECT_EQ(tarvex::findEdgeNear(square, true, view, 150, 507), 0);
  EXPECT_EQ(tarvex::findEdgeNear(square, true, view, 150, 508), -1);
  EXPECT_EQ(tarvex::findEdgeNear(square, true, view, 97, 450), 3);
  EXPECT_EQ(tarvex::findEdgeNear(square, false, view, 97, 450), -1);
  // At the corner both a1 and a2 are near: the lower index wins.
  EXPECT_EQ(tarvex::findEdgeNear(square, true, view, 200, 500), 0);
  // Two points do not make a closed ring, so no side is found even right on the line.
  EXPECT_EQ(tarvex::findEdgeNear({{0, 0}, {10, 0}}, true, view, 150, 500), -1);
}

// Reopening at side 2 starts from index 3 and goes round to index 2, so no point is lost. The
// closing side already ends at vertex 0, so the order stays the same.
TEST(ReopenAtSide, TheSidesEndBecomesTheFirstVertexAndItsStartTheLast) {
  // Side a3 runs from vertex 3 to vertex 4 (indices 2 and 3).
  EXPECT_EQ(tarvex::reopenAtSide(square, 2), (Ring{{0, 10}, {0, 0}, {10, 0}, {10, 10}}));
  EXPECT_EQ(tarvex::reopenAtSide(square, 3), square);
}

TEST(EdgeLabels, StandOutsideTheRingWhicheverWayItRuns) {
  const Ring ccw{{0, 0}, {10, 0}, {0, 10}};
  const Ring cw{{0, 0}, {0, 10}, {10, 0}};
  for (const auto &ring : {ccw, cw}) {
    const auto labels = tarvex::edgeLabels(ring, true, "a", view);
    ASSERT_EQ(labels.size(), 3U);
    for (const auto &label : labels) {
      // The view's mapping reversed, so the label can be tested against the triangle x > 0, y > 0,
      // x + y < 10.
      const tarvex::Point world{(label.x - 100) / 10, (500 - label.y) / 10};
      EXPECT_FALSE(world.x > 0 && world.y > 0 && world.x + world.y < 10) << label.text;
    }
  }
  const auto named = tarvex::edgeLabels(ccw, true, "c", view);
  EXPECT_EQ(named[0].text, "c1 = 10.000");
  // The side lies at y = 500 on screen with the triangle above it, so 513 is 13 px outside.
  EXPECT_EQ(named[0].y, 513);
}

TEST(EdgeLabels, AnOpenContourNamesOnlyItsPlacedSidesAndSkipsZeroOnes) {
  EXPECT_EQ(tarvex::edgeLabels({{0, 0}, {5, 0}, {5, 0}}, false, "a", view).size(), 1U);
  EXPECT_TRUE(tarvex::edgeLabels({{0, 0}}, false, "a", view).empty());
}

// x is 8 / 5 = 1.6. The extra vertex on the left side pulls it away from 2, the centre of the
// area.
TEST(Centroid, IsTheVertexAverage) {
  const auto c = tarvex::centroid({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 2}});
  EXPECT_DOUBLE_EQ(c.x, 1.6);
  EXPECT_DOUBLE_EQ(c.y, 2);
}

} // namespace
