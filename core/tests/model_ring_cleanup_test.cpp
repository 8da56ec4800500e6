/*
 * Checks the two steps that thin out a ring: dropping repeated points and dropping vertices that
 * lie on the line of their neighbours. Small hand-written rings fix the tolerances, the wrap from
 * last point to first and the minimum of three points. Dense circles and an arch then check that
 * many small removals do not add up to a visible error, by measuring each original point against
 * the side that replaced it. The area and degeneracy functions serve as independent judges of the
 * results.
 */
#include "tarvex/model/ring_cleanup.hpp"

#include "tarvex/model/ring_measure.hpp"

#include "case_name.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using tarvex::Point;
using tarvex::Ring;

const Point a{1, 1};
// Half of 1e-6 away from a, near enough to be merged with it, whereas the case of points just
// apart uses a gap of 2e-6 and must keep both.
const Point nearA{1 + 0.5e-6, 1};
const Point b{3, 1};
const Point c{2, 3};

struct DuplicateCase {
  const char *name;
  Ring points;
  Ring expected;
};

class DropDuplicatePoints : public testing::TestWithParam<DuplicateCase> {};

TEST_P(DropDuplicatePoints, KeepsOneOfEachPoint) {
  EXPECT_EQ(tarvex::dropDuplicatePoints(GetParam().points), GetParam().expected) << GetParam().name;
}

// The ring is cyclic, so a copy of the first point at the end goes too, even when two such copies
// follow each other. A ring of nothing but repeats shrinks to one point, not to none.
INSTANTIATE_TEST_SUITE_P(
    Cases, DropDuplicatePoints,
    testing::Values(DuplicateCase{"repeat_and_closing_copy", {a, nearA, b, c, a}, {a, b, c}},
                    DuplicateCase{"ring_closed_twice", {a, b, c, a, nearA}, {a, b, c}},
                    DuplicateCase{
                        "points_just_apart", {a, {1 + 2e-6, 1}, b}, {a, {1 + 2e-6, 1}, b}},
                    DuplicateCase{"only_repeats_of_one_point", {a, nearA, a}, {a}},
                    DuplicateCase{"empty", {}, {}}),
    CaseName{});

struct CollinearCase {
  const char *name;
  Ring points;
  // Left empty, it selects the built-in tolerance, which the cases place between 0.0009 and
  // 0.0011; a given value replaces it, so 0.01 also removes the vertex at 0.0011.
  std::optional<double> tol;
  Ring expected;
};

class RemoveCollinearPoints : public testing::TestWithParam<CollinearCase> {};

TEST_P(RemoveCollinearPoints, DropsVerticesOnTheLineOfTheirNeighbours) {
  const auto &t = GetParam();
  EXPECT_EQ(tarvex::removeCollinearPoints(t.points, t.tol), t.expected) << t.name;
}

const Ring square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};

// A vertex goes only if it lies near the segment between its neighbours, not merely on their line:
// the spike's tip (3, 0) is in line with (0, 0) and (2, 0) but 1 beyond the end, so it stays.
// Neighbours wrap round, which lets the first vertex (0, 1) go. Removal ends at three points, so
// the flat quad loses (1, 0) and keeps (2, 0).
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveCollinearPoints,
    testing::Values(
        CollinearCase{"midpoint_of_a_side", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, {}, square},
        CollinearCase{
            "just_within_the_tolerance", {{0, 0}, {1, 0.0009}, {2, 0}, {2, 2}, {0, 2}}, {}, square},
        CollinearCase{"just_beyond_the_tolerance",
                      {{0, 0}, {1, 0.0011}, {2, 0}, {2, 2}, {0, 2}},
                      {},
                      {{0, 0}, {1, 0.0011}, {2, 0}, {2, 2}, {0, 2}}},
        CollinearCase{
            "wider_tolerance_given", {{0, 0}, {1, 0.0011}, {2, 0}, {2, 2}, {0, 2}}, 0.01, square},
        CollinearCase{"several_on_one_side",
                      {{0, 0}, {0.5, 0}, {1, 0}, {1.5, 0}, {2, 0}, {2, 2}, {0, 2}},
                      {},
                      square},
        CollinearCase{"first_vertex_on_the_closing_line",
                      {{0, 1}, {0, 0}, {2, 0}, {2, 2}, {0, 2}},
                      {},
                      {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
        CollinearCase{"spike_that_doubles_back_survives",
                      {{0, 0}, {3, 0}, {2, 0}, {2, 2}, {0, 2}},
                      {},
                      {{0, 0}, {3, 0}, {2, 0}, {2, 2}, {0, 2}}},
        CollinearCase{
            "flat_triangle_stays", {{0, 0}, {1, 0}, {2, 0}}, {}, {{0, 0}, {1, 0}, {2, 0}}},
        CollinearCase{"flat_quad_stops_at_three",
                      {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
                      {},
                      {{0, 0}, {2, 0}, {3, 0}}}),
    CaseName{});

// Three points in a line come back untouched, so a caller that needs a ring with area must still
// ask isDegenerateRing afterwards.
TEST(RemoveCollinearPoints, LeavesAFlatTriangleForTheDegenerateCheck) {
  const Ring flat = tarvex::removeCollinearPoints({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_TRUE(tarvex::isDegenerateRing(flat));
}

} // namespace

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTol = 0.001;

// The centre is (radius, radius) and the points run counterclockwise; the first one is not
// repeated at the end.
tarvex::Ring circle(double radius, int count) {
  tarvex::Ring ring;
  for (int i = 0; i < count; ++i) {
    const double t = 2 * kPi * i / count;
    ring.push_back({radius + radius * std::cos(t), radius + radius * std::sin(t)});
  }
  return ring;
}

// An eave of 8 m whose top is an arch rising 1 m over its span, drawn with many points.
tarvex::Ring archedEave(int arcPoints) {
  // The arch is walked from x = 8 back to 0 so that the ring goes round without crossing itself.
  // Both ends of the arc are included, so 2000 steps give 2 + 2001 = 2003 points.
  tarvex::Ring ring{{0, 0}, {8, 0}};
  for (int i = 0; i <= arcPoints; ++i) {
    const double x = 8.0 - 8.0 * i / arcPoints;
    ring.push_back({x, 7 + std::sin(kPi * x / 8)});
  }
  return ring;
}

struct CurveCase {
  const char *name;
  tarvex::Ring points;
};

class RemoveCollinearPointsOnCurves : public testing::TestWithParam<CurveCase> {};

// The output keeps its points in order, so the side that stands for an original point
// runs from the last kept point at or before it to the next kept one.
TEST_P(RemoveCollinearPointsOnCurves, EveryOriginalPointStaysWithinTheTolerance) {
  const auto &original = GetParam().points;
  const auto kept = tarvex::removeCollinearPoints(original);
  ASSERT_GE(kept.size(), 3u);
  // Original points that come before the first kept one belong to the closing side, so the walk
  // starts there and moves to side 0 once kept[0] turns up.
  std::size_t side = kept.size() - 1;
  double worst = 0;
  for (const auto &p : original) {
    // Moving on depends on kept points being equal to their originals; a shifted point would never
    // match and later points would be measured against the wrong side.
    if (side + 1 < kept.size() && p == kept[side + 1]) ++side;
    if (p == kept[0]) side = 0;
    const auto &a = kept[side];
    const auto &b = kept[(side + 1) % kept.size()];
    worst = std::max(worst, tarvex::distToSegment(p.x, p.y, a.x, a.y, b.x, b.y));
  }
  // The extra 1e-12 only absorbs rounding in the distance. The next check matters as well, since a
  // ring returned unchanged would have no error at all.
  EXPECT_LE(worst, kTol + 1e-12) << GetParam().name;
  EXPECT_LT(kept.size(), original.size()) << GetParam().name;
}

// Each vertex here is far closer to its neighbours' chord than the tolerance, about 5 * (2 * pi /
// 3600)^2 / 2 = 7.6e-6 on the first circle. Judging a vertex by its current neighbours alone could
// therefore eat away the curve bit by bit.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveCollinearPointsOnCurves,
    testing::Values(CurveCase{"circle_of_3600_points", circle(5, 3600)},
                    CurveCase{"circle_of_20000_points_radius_20", circle(20, 20000)},
                    CurveCase{"circle_of_20000_points_radius_5", circle(5, 20000)},
                    CurveCase{"arched_eave_of_2003_points", archedEave(2000)}),
    CaseName{});

TEST(RemoveCollinearPoints, KeepsTheAreaOfACircle) {
  const auto original = circle(5, 3600);
  const auto kept = tarvex::removeCollinearPoints(original);
  // Each side lies within the tolerance of the arc it stands for.
  const double bound = 2 * kPi * 5 * kTol;
  // The bound is a strip as wide as the tolerance along the whole circumference, 2 * pi * 5 *
  // 0.001, or about 0.031.
  EXPECT_NEAR(tarvex::ringAreaPlain(kept), tarvex::ringAreaPlain(original), bound);
}

// The counterpart to the curves: all 20001 points of the bottom side have y = 0, so guarding
// against drift must not leave any of them behind, however long the side grows.
TEST(RemoveCollinearPoints, StillRemovesEveryPointOfALongStraightSide) {
  tarvex::Ring ring;
  for (int i = 0; i <= 20000; ++i) ring.push_back({i * 0.01, 0});
  ring.push_back({200, 2});
  ring.push_back({0, 2});
  const tarvex::Ring expected{{0, 0}, {200, 0}, {200, 2}, {0, 2}};
  EXPECT_EQ(tarvex::removeCollinearPoints(ring), expected);
}

} // namespace
