/*
 * Checks the basic measures of a ring: its area, whether it is too small or flat to use, and the
 * distance from a point to a segment. The expected values are simple enough to work out by hand,
 * such as 3-4-5 triangles. Area must not depend on direction, and the degeneracy limit is tested
 * from both sides.
 */
#include "tarvex/model/ring_measure.hpp"

#include "case_name.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

using tarvex::Ring;

const Ring squareCcw = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
const Ring squareCw = {{0, 0}, {0, 2}, {2, 2}, {2, 0}};

TEST(RingAreaPlain, IsTheSameWhicheverWayTheRingRuns) {
  EXPECT_EQ(tarvex::ringAreaPlain(squareCcw), 4);
  EXPECT_EQ(tarvex::ringAreaPlain(squareCw), 4);
  EXPECT_EQ(tarvex::ringAreaPlain({}), 0);
}

struct DegenerateCase {
  const char *name;
  std::optional<Ring> ring;
  bool degenerate;
};

class IsDegenerateRing : public testing::TestWithParam<DegenerateCase> {};

TEST_P(IsDegenerateRing, RefusesRingsWithoutArea) {
  EXPECT_EQ(tarvex::isDegenerateRing(GetParam().ring), GetParam().degenerate) << GetParam().name;
}

// The limit itself is accepted: a strip of 1 by 1e-6 has just that area and passes, while half its
// height is refused. A missing ring and one of two points count as degenerate too.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsDegenerateRing,
    testing::Values(DegenerateCase{"missing", std::nullopt, true},
                    DegenerateCase{"two_points", Ring{{0, 0}, {1, 1}}, true},
                    DegenerateCase{"half_the_smallest_area",
                                   Ring{{0, 0}, {1, 0}, {1, 0.5e-6}, {0, 0.5e-6}}, true},
                    DegenerateCase{"exactly_the_smallest_area",
                                   Ring{{0, 0}, {1, 0}, {1, 1e-6}, {0, 1e-6}}, false},
                    DegenerateCase{"flat_triangle", Ring{{0, 0}, {1, 0}, {2, 0}}, true},
                    DegenerateCase{"square", squareCcw, false}),
    CaseName{});

struct DistanceCase {
  const char *name;
  // The point comes first, then the two ends of the segment.
  double px, py, ax, ay, bx, by;
  double distance;
};

class DistToSegment : public testing::TestWithParam<DistanceCase> {};

TEST_P(DistToSegment, MeasuresToTheNearestPointOfTheSegment) {
  const auto &c = GetParam();
  EXPECT_DOUBLE_EQ(tarvex::distToSegment(c.px, c.py, c.ax, c.ay, c.bx, c.by), c.distance) << c.name;
}

// Past an end the distance runs to that end and not to the line: from (7, 4) to (4, 0) it is
// sqrt(9 + 16) = 5, not 4. When both ends coincide there is no direction to project on, and the
// result is the distance to that single point.
INSTANTIATE_TEST_SUITE_P(Cases, DistToSegment,
                         testing::Values(DistanceCase{"foot_inside", 1, 3, 0, 0, 4, 0, 3},
                                         DistanceCase{"beyond_the_end", 7, 4, 0, 0, 4, 0, 5},
                                         DistanceCase{"before_the_start", -3, -4, 0, 0, 4, 0, 5},
                                         DistanceCase{"segment_is_a_point", 3, 4, 0, 0, 0, 0, 5},
                                         DistanceCase{"on_the_segment", 2, 0, 0, 0, 4, 0, 0}),
                         CaseName{});

} // namespace
