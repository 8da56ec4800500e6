/*
 * Checks where the names of a ring's sides are placed on the canvas and how they are numbered.
 * Each name's canvas position is turned back into world coordinates and tested against the ring,
 * so one rule covers both directions of travel; a second test pins the exact pixel offsets.
 */
#include "tarvex/layoutview/edge_names.hpp"

#include "tarvex/model/ring_relations.hpp"

#include "case_name.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using tarvex::Point;
using tarvex::Ring;

// World (x, y) falls on canvas (100 + 50x, 500 - 50y).
const tarvex::View view{50, 100, 500};

// Inverts the view; the minus sign is there because canvas y grows downwards.
Point toWorld(double sx, double sy) {
  return {(sx - view.originX) / view.scale, -(sy - view.originY) / view.scale};
}

Ring reversed(Ring ring) {
  std::reverse(ring.begin(), ring.end());
  return ring;
}

const Ring outline{{0, 0}, {6, 0}, {6, 4}, {0, 4}};
// The shorter sides are 1 m, or 50 px, so a name some 14 px inwards is still inside.
const Ring opening{{1, 1}, {2.2, 1}, {2.2, 2}, {1, 2}};

struct NamesCase {
  std::string name;
  Ring ring;
  std::string letter;
  bool inward;
};

class RingEdgeNames : public testing::TestWithParam<NamesCase> {};

TEST_P(RingEdgeNames, StandOnTheWantedSideWhicheverWayTheRingRuns) {
  const auto &c = GetParam();
  const auto names = tarvex::ringEdgeNames(c.ring, c.letter, c.inward, view);
  ASSERT_EQ(names.size(), c.ring.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Numbers follow the ring's own point order from 1, so a reversed ring names other sides.
    EXPECT_EQ(names[i].text, c.letter + std::to_string(i + 1));
    EXPECT_EQ(tarvex::pointInRing(toWorld(names[i].x, names[i].y), c.ring), c.inward)
        << names[i].text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RingEdgeNames,
    testing::Values(NamesCase{"outline_counter_clockwise", outline, "a", false},
                    NamesCase{"outline_clockwise", reversed(outline), "a", false},
                    NamesCase{"opening_counter_clockwise", opening, "c", true},
                    NamesCase{"opening_clockwise", reversed(opening), "c", true}),
    CaseName{});

TEST(RingEdgeNames, FourteenPixelsOffTheMidpointAndHalfAPixelLower) {
  // The bottom side a1 runs from canvas (100, 500) to (400, 500); outside is below.
  const auto names = tarvex::ringEdgeNames(outline, "a", false, view);
  EXPECT_DOUBLE_EQ(names[0].x, 250);
  // 500 plus 14 outwards plus the half pixel.
  EXPECT_DOUBLE_EQ(names[0].y, 514.5);
  // The right side a2 at canvas x 400: outside is to the right.
  EXPECT_DOUBLE_EQ(names[1].x, 414);
  // The midpoint is at 500 - 2 * 50 = 400; the half pixel goes down even where the offset is
  // sideways.
  EXPECT_DOUBLE_EQ(names[1].y, 400.5);
}

TEST(RingEdgeNames, NoneForFewerThanThreePoints) {
  EXPECT_TRUE(tarvex::ringEdgeNames({{0, 0}, {1, 0}}, "b", true, view).empty());
}

} // namespace
