/*
 * Checks how points, segments and rings lie relative to each other: a point in a ring, two
 * segments crossing, and the outlines of two rings crossing. Contact without passing through does
 * not count as a crossing, so neighbours may share a side or a corner. Both crossing tests also
 * swap their arguments, because the answer must not depend on the order.
 */
#include "tarvex/model/ring_relations.hpp"

#include "case_name.hpp"

#include <gtest/gtest.h>

namespace {

using tarvex::Point;
using tarvex::Ring;

// An L: the square 0..4 without its upper right quarter 2..4 x 2..4.
const Ring ell = {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};

struct InsideCase {
  const char *name;
  Point pt;
  bool inside;
};

class PointInRing : public testing::TestWithParam<InsideCase> {};

TEST_P(PointInRing, UsesTheEvenOddRule) {
  EXPECT_EQ(tarvex::pointInRing(GetParam().pt, ell), GetParam().inside) << GetParam().name;
}

// The point (1, 2) is the delicate one. A ray from it to the right meets the ends of the sides (4,
// 0)-(4, 2) and (2, 2)-(2, 4); counting both would make the total even and put the point outside,
// so only one of them may count.
INSTANTIATE_TEST_SUITE_P(Cases, PointInRing,
                         testing::Values(InsideCase{"lower_arm", {3, 1}, true},
                                         InsideCase{"upper_arm", {1, 3}, true},
                                         InsideCase{"cut_out_corner", {3, 3}, false},
                                         InsideCase{"left_of_the_ring", {-1, 1}, false},
                                         InsideCase{"above_the_ring", {1, 5}, false},
                                         InsideCase{"level_with_a_vertex", {1, 2}, true}),
                         CaseName{});

TEST(PointInRing, NothingIsInsideAnEmptyRing) {
  EXPECT_FALSE(tarvex::pointInRing({0, 0}, {}));
}

struct CrossCase {
  const char *name;
  Point p1, p2, p3, p4;
  bool cross;
};

class SegmentsCross : public testing::TestWithParam<CrossCase> {};

TEST_P(SegmentsCross, OnlyProperCrossingsCount) {
  const auto &c = GetParam();
  EXPECT_EQ(tarvex::segmentsCross(c.p1, c.p2, c.p3, c.p4), c.cross) << c.name;
  EXPECT_EQ(tarvex::segmentsCross(c.p3, c.p4, c.p1, c.p2), c.cross) << c.name << " swapped";
}

// A crossing needs the ends of each segment strictly on opposite sides of the other, which rules
// out shared ends, an end resting on a side, and overlap along a line. An end only 1e-9 beyond
// still counts. In the case named apart, the lines meet at (1.5, 1.5), past both segments.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentsCross,
    testing::Values(CrossCase{"x_shape", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
                    CrossCase{"shared_end", {0, 0}, {2, 2}, {2, 2}, {4, 0}, false},
                    CrossCase{"end_on_the_other", {0, 0}, {4, 0}, {2, 0}, {2, 3}, false},
                    CrossCase{"collinear_overlap", {0, 0}, {3, 0}, {1, 0}, {4, 0}, false},
                    CrossCase{"parallel", {0, 0}, {3, 0}, {0, 1}, {3, 1}, false},
                    CrossCase{"apart", {0, 0}, {1, 1}, {3, 0}, {2, 1}, false},
                    CrossCase{"barely_through", {0, -1e-9}, {0, 1}, {-1, 0}, {1, 0}, true}),
    CaseName{});

struct RingsCase {
  const char *name;
  Ring a, b;
  bool cross;
};

class RingsCross : public testing::TestWithParam<RingsCase> {};

TEST_P(RingsCross, ChecksEverySideIncludingTheClosingOne) {
  const auto &c = GetParam();
  EXPECT_EQ(tarvex::ringsCross(c.a, c.b), c.cross) << c.name;
  EXPECT_EQ(tarvex::ringsCross(c.b, c.a), c.cross) << c.name << " swapped";
}

const Ring unit = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// A ring wholly inside another gives false, just like two rings that merely touch, so a false
// answer does not mean the areas are separate; telling these apart takes a further check such as
// pointInRing.
INSTANTIATE_TEST_SUITE_P(
    Cases, RingsCross,
    testing::Values(
        RingsCase{"shared_side", unit, {{1, 0}, {2, 0}, {2, 1}, {1, 1}}, false},
        RingsCase{"overlapping", unit, {{0.5, 0.5}, {2, 0.5}, {2, 2}, {0.5, 2}}, true},
        RingsCase{"one_inside_the_other", {{-1, -1}, {3, -1}, {3, 3}, {-1, 3}}, unit, false},
        // Only the closing side (0.5,2)-(0.5,-1) passes through the square.
        RingsCase{"closing_side_crosses", unit, {{0.5, -1}, {3, -1}, {3, 2}, {0.5, 2}}, true}),
    CaseName{});

} // namespace
