#include "tarvex/model/ring_cleanup.hpp"

#include "tarvex/model/ring_measure.hpp"

#include "case_name.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

using tarvex::Point;
using tarvex::Ring;

const Point a{1, 1};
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
  std::optional<double> tol;
  Ring expected;
};

class RemoveCollinearPoints : public testing::TestWithParam<CollinearCase> {};

TEST_P(RemoveCollinearPoints, DropsVerticesOnTheLineOfTheirNeighbours) {
  const auto &t = GetParam();
  EXPECT_EQ(tarvex::removeCollinearPoints(t.points, t.tol), t.expected) << t.name;
}

const Ring square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};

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

TEST(RemoveCollinearPoints, LeavesAFlatTriangleForTheDegenerateCheck) {
  const Ring flat = tarvex::removeCollinearPoints({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_TRUE(tarvex::isDegenerateRing(flat));
}

} // namespace
