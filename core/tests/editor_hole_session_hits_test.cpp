/*
 * Checks how a pointer position is matched to the openings of an editing session, and how a vertex
 * of an opening is aligned as it is placed. Three parameterised suites feed case tables to
 * findSessionHoleVertexNear, which works in screen pixels, sessionHoleAt, which works in metres,
 * and alignHoleVertex, which takes metres and a scale. The first two prefer the later opening in
 * the list, while the third treats x and y separately. Expected points are compared exactly, with
 * no tolerance.
 */
#include "tarvex/editor/hole_session_hits.hpp"

#include "case_name.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using tarvex::Hole;
using tarvex::HoleVertexRef;
using tarvex::Point;
using tarvex::Ring;

// Corners run counter-clockwise from (x0, y0) with y up, so vertex 2 is (x1, y1). The vertex
// indices expected in the cases rely on this order.
Ring box(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// 100 px per metre, the world origin at (100, 600) on screen: (1, 1) is at (200, 500).
const tarvex::View view{100, 100, 600};

struct VertexCase {
  const char *name;
  std::vector<Hole> holes;
  double sx, sy;
  // Opening index first, then vertex index; empty when no vertex is near enough.
  std::optional<HoleVertexRef> expected;
};

class FindSessionHoleVertexNear : public testing::TestWithParam<VertexCase> {};

TEST_P(FindSessionHoleVertexNear, TakesTheTopmostVertexWithinTenPixels) {
  const auto &c = GetParam();
  EXPECT_EQ(tarvex::findSessionHoleVertexNear(c.holes, view, c.sx, c.sy), c.expected) << c.name;
}

// The limit is a straight-line distance and includes its end: (206, 492) is 6 px and 8 px off the
// corner at (200, 500), so exactly 10 px. List order beats distance: in later_vertex_first the
// point is 2 px from vertex 0 and 3 px from vertex 1, yet vertex 1 is taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindSessionHoleVertexNear,
    testing::Values(
        VertexCase{"on_a_vertex", {{"b", box(1, 1, 2, 2)}}, 300, 400, HoleVertexRef{0, 2}},
        VertexCase{"ten_pixels_off", {{"b", box(1, 1, 2, 2)}}, 206, 492, HoleVertexRef{0, 0}},
        VertexCase{"just_beyond_ten_pixels", {{"b", box(1, 1, 2, 2)}}, 210.5, 500, std::nullopt},
        VertexCase{"later_opening_first",
                   {{"b", box(1, 1, 2, 2)}, {"c", box(2, 2, 3, 3)}},
                   300,
                   400,
                   HoleVertexRef{1, 0}},
        VertexCase{"later_vertex_first",
                   {{"b", {{1, 1}, {1.05, 1}, {1.05, 2}}}},
                   202,
                   500,
                   HoleVertexRef{0, 1}},
        VertexCase{"no_openings", {}, 200, 500, std::nullopt}),
    CaseName{});

struct AtCase {
  const char *name;
  std::vector<Hole> holes;
  Point point;
  // Index into holes, or -1 when no opening holds the point.
  int expected;
};

class SessionHoleAt : public testing::TestWithParam<AtCase> {};

TEST_P(SessionHoleAt, TakesTheTopmostOpeningHoldingThePoint) {
  const auto &c = GetParam();
  EXPECT_EQ(tarvex::sessionHoleAt(c.holes, c.point), c.expected) << c.name;
}

// The second opening lies wholly within the first, so a point in it is held by both and the higher
// index has to win.
const std::vector<Hole> nested{
    {"b", box(1, 1, 5, 5)}, {"c", box(2, 2, 3, 3)}, {"d", box(7, 7, 8, 8)}};

INSTANTIATE_TEST_SUITE_P(Cases, SessionHoleAt,
                         testing::Values(AtCase{"inside_the_lower_only", nested, {4, 4}, 0},
                                         AtCase{
                                             "inside_both_takes_the_later", nested, {2.5, 2.5}, 1},
                                         AtCase{"inside_the_last", nested, {7.5, 7.5}, 2},
                                         AtCase{"outside_every_opening", nested, {6, 6}, -1}),
                         CaseName{});

// 64 px per metre keeps every distance below exact in binary: 6 px is 0.09375 m.
constexpr double scale = 64;
const Ring outline = box(0, 0, 8, 6);

struct AlignCase {
  const char *name;
  Point point;
  Ring ring;
  // The vertex being placed. The position to align is point, not ring[v], and ring[v] itself is
  // left out of the candidates.
  int v;
  Point expected;
};

class AlignHoleVertex : public testing::TestWithParam<AlignCase> {};

TEST_P(AlignHoleVertex, SnapsEachAxisToTheNearestCandidateWithinSixPixels) {
  const auto &c = GetParam();
  EXPECT_EQ(tarvex::alignHoleVertex(c.point, c.ring, c.v, outline, scale), c.expected) << c.name;
}

// The limit is inclusive: 6.09375 is exactly 6 px from x = 6 and snaps, while 6.125 is 8 px away
// and stays. In axes_snap_independently x comes from vertex 0 and y from vertex 2, so the result
// (3, 3) is not a vertex of the ring.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlignHoleVertex,
    testing::Values(
        // 5 px right of the outline's corner (8, 6) and 20 px below it.
        AlignCase{"outline_vertex_takes_x_keeps_y",
                  {8 + 5.0 / 64, 6 - 20.0 / 64},
                  box(5, 3, 6, 4),
                  2,
                  {8, 6 - 20.0 / 64}},
        AlignCase{"exactly_six_pixels_snaps", {6.09375, 4.5}, box(5, 3, 6, 4), 0, {6, 4.5}},
        AlignCase{"beyond_six_pixels_stays", {6.125, 4.5}, box(5, 3, 6, 4), 0, {6.125, 4.5}},
        AlignCase{"own_old_place_is_no_candidate",
                  {5.0625, 3.0625},
                  {{5, 3}, {6.5, 4}, {5.5, 5}},
                  0,
                  {5.0625, 3.0625}},
        AlignCase{"nearest_candidate_wins_over_the_first",
                  {5.0625, 4.5},
                  {{4.984375, 2}, {5.046875, 3}, {6, 3}, {5.0625, 4.5}},
                  3,
                  {5.046875, 4.5}},
        // The own vertex at x = 0.125 and the outline's at x = 0 are both 4 px away.
        AlignCase{"tie_goes_to_the_own_vertex",
                  {0.0625, 4.5},
                  {{0.125, 2}, {1, 2}, {1, 3}, {0.5, 5}},
                  3,
                  {0.125, 4.5}},
        AlignCase{"tie_among_own_vertices_goes_to_the_first",
                  {2, 3.5},
                  {{2, 2}, {3, 3.4375}, {2.5, 3.5625}, {2, 3.5}},
                  3,
                  {2, 3.4375}},
        AlignCase{"axes_snap_independently",
                  {3.0625, 2.9375},
                  {{3, 1}, {4, 1}, {4, 3}, {3.0625, 2.9375}},
                  3,
                  {3, 3}}),
    CaseName{});

} // namespace
