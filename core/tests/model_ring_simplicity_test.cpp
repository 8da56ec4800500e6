// Which rings are simple, as the readers of files and the editor's checks take them: named
// rings for what meets and what is allowed, and rings of every size whose answers must be
// those of a plain check of every pair of sides.
#include "ring_scans.hpp"
#include "ring_shapes.hpp"

#include "case_name.hpp"

#include "tarvex/model/ring_simplicity.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

using tarvex::Point;
using tarvex::Ring;
using tarvex::shapes::traced;
using tarvex::shapes::twiceThroughASide;

const Ring square{{0, 0}, {4, 0}, {4, 3}, {0, 3}};

struct MeetCase {
  std::string name;
  Ring points;
  bool closed;
  std::vector<int> sides; // that meet another
  bool crossing;
};

class SelfMeetings : public testing::TestWithParam<MeetCase> {};

TEST_P(SelfMeetings, FindsTheSidesThatMeet) {
  const auto &c = GetParam();
  const auto found = tarvex::selfMeetings(c.points, c.closed);
  EXPECT_EQ(found.sides, c.sides);
  EXPECT_EQ(found.crossing, c.crossing);
  if (c.closed) {
    EXPECT_EQ(tarvex::isSimpleRing(c.points), c.sides.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelfMeetings,
    testing::Values(
        MeetCase{"square", square, true, {}, false},
        MeetCase{"vertex_on_the_line_of_its_neighbours",
                 {{0, 0}, {2, 0}, {4, 0}, {4, 3}, {0, 3}},
                 true,
                 {},
                 false},
        MeetCase{
            "point_repeated_at_once", {{0, 0}, {4, 0}, {4, 0}, {4, 3}, {0, 3}}, true, {}, false},
        MeetCase{
            "ends_on_its_first_point", {{0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}}, true, {}, false},
        // The notch's tip rests on the bottom side and turns back up.
        MeetCase{
            "vertex_touching_a_side", {{0, 0}, {6, 0}, {6, 4}, {3, 0}, {0, 4}}, true, {}, false},
        MeetCase{"traced_twice", traced(square, 2), true, {0, 1, 2, 3, 4, 5, 6, 7}, false},
        MeetCase{"traced_four_times",
                 traced(square, 4),
                 true,
                 {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                 false},
        MeetCase{"spike_out_and_back",
                 {{0, 0}, {4, 0}, {4, 3}, {2, 3}, {2, 5}, {2, 3.5}, {1, 3}, {0, 3}},
                 true,
                 {3, 4},
                 false},
        MeetCase{"visits_a_vertex_twice",
                 {{0, 0}, {4, 0}, {2, 2}, {4, 4}, {0, 4}, {2, 2}},
                 true,
                 {1, 2, 4, 5},
                 false},
        // Side a1 runs through the point the ring visits twice, touching the four sides
        // there without meeting them.
        MeetCase{
            "visits_a_point_a_side_runs_through", twiceThroughASide(), true, {3, 4, 9, 10}, false},
        MeetCase{"non_neighbours_overlap_on_a_line",
                 {{0, 0}, {6, 0}, {6, 2}, {3, 0}, {1, 0}, {0, 3}},
                 true,
                 {0, 3},
                 false},
        // A figure eight whose sides cross exactly at a vertex of one of them.
        MeetCase{"passes_through_at_a_vertex",
                 {{0, 0}, {1, 1}, {3, 3}, {3, -1}, {-1, 3}},
                 true,
                 {0, 1, 3},
                 true},
        MeetCase{"bow_tie", {{0, 0}, {4, 3}, {4, 0}, {0, 3}}, true, {0, 2}, true},
        MeetCase{"flattened_onto_a_line", {{0, 0}, {2, 0}, {4, 0}}, true, {0, 1, 2}, false},
        MeetCase{"open_bow_tie", {{0, 0}, {4, 3}, {4, 0}, {0, 3}}, false, {0, 2}, true},
        MeetCase{"open_parallel_sides", {{0, 0}, {4, 0}, {0, 3}, {4, 3}}, false, {}, false},
        // The last vertex of an open contour has no side on from it: it only touches.
        MeetCase{"open_end_on_a_side", {{0, 0}, {4, 0}, {4, 2}, {2, 0}}, false, {}, false},
        MeetCase{"closed_end_on_a_side", {{0, 0}, {4, 0}, {4, 2}, {2, 0}}, true, {0, 3}, false},
        // Straight back down its last side to a vertex it has passed.
        MeetCase{"open_back_down_its_last_side",
                 {{0, 0}, {4, 0}, {4, 2}, {4, 0}},
                 false,
                 {0, 1, 2},
                 false},
        MeetCase{"single_point", {{1, 1}}, true, {}, false},
        MeetCase{"nothing", {}, true, {}, false}),
    CaseName{});

struct FaultCase {
  std::string name;
  Ring points;
  bool closed;
  tarvex::ContourFault fault;
};

class ContourFault : public testing::TestWithParam<FaultCase> {};

TEST_P(ContourFault, TellsMeetingSidesFromAFlatRing) {
  EXPECT_EQ(tarvex::contourFault(GetParam().points, GetParam().closed), GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContourFault,
    testing::Values(
        FaultCase{"sound", square, true, tarvex::ContourFault::none},
        FaultCase{"traced_twice", traced(square, 2), true, tarvex::ContourFault::sidesMeet},
        // Its lobes cancel: no area, yet what is wrong is the crossing.
        FaultCase{"bow_tie_of_no_area",
                  {{0, 0}, {4, 3}, {4, 0}, {0, 3}},
                  true,
                  tarvex::ContourFault::sidesMeet},
        FaultCase{
            "flattened_onto_a_line", {{0, 0}, {2, 0}, {4, 0}}, true, tarvex::ContourFault::noArea},
        FaultCase{"open_line_is_not_judged_for_area",
                  {{0, 0}, {2, 0}, {4, 0}},
                  false,
                  tarvex::ContourFault::none},
        FaultCase{"open_line_back_on_itself",
                  {{0, 0}, {4, 0}, {2, 0}},
                  false,
                  tarvex::ContourFault::sidesMeet}),
    CaseName{});

void expectAsTheScan(const Ring &ring, const std::string &name) {
  for (const bool closed : {true, false}) {
    const auto byScan = scans::selfMeetings(ring, closed);
    const auto indexed = tarvex::selfMeetings(ring, closed);
    EXPECT_EQ(indexed.sides, byScan.sides) << name << (closed ? " closed" : " open");
    EXPECT_EQ(indexed.crossing, byScan.crossing) << name << (closed ? " closed" : " open");
    if (closed) {
      EXPECT_EQ(tarvex::isSimpleRing(ring), byScan.sides.empty()) << name;
    }
  }
}

double coarse(std::mt19937 &random, int cells) {
  return std::uniform_int_distribution<int>(0, cells)(random) * 0.5;
}

// On a coarse grid sides often touch, overlap, end on each other and repeat points.
TEST(RingSimplicity, SmallRingsAgreeWithAScanOfEveryPair) {
  std::mt19937 random(31);
  int simple = 0;
  for (int round = 0; round < 600; ++round) {
    Ring ring;
    const int size = std::uniform_int_distribution<int>(0, 24)(random);
    const int cells = round % 3 == 0 ? 3 : round % 3 == 1 ? 8 : 40;
    for (int k = 0; k < size; ++k) ring.push_back({coarse(random, cells), coarse(random, cells)});
    simple += tarvex::isSimpleRing(ring);
    expectAsTheScan(ring, "round " + std::to_string(round));
    // Whichever side is asked first, the answer is the same, and so it is for the ring
    // mirrored across its diagonal, which the sweep across y runs on.
    const tarvex::RingSides sides(ring, true);
    const Ring mirrored = tarvex::shapes::turned(ring);
    const tarvex::RingSides mirroredSides(mirrored, true);
    for (std::size_t i = 0; i < sides.count(); ++i)
      for (std::size_t j = 0; j < i; ++j) {
        ASSERT_EQ(sides.meeting(i, j), sides.meeting(j, i)) << round << ": " << i << " " << j;
        ASSERT_EQ(mirroredSides.meeting(i, j), sides.meeting(i, j))
            << round << ": " << i << " " << j;
      }
  }
  EXPECT_GT(simple, 60); // the rounds really test both answers
}

struct GridVariant {
  std::string name;
  bool repeats; // the ring visits a point twice, with another side running through it
  double nudge; // each coordinate moves by -nudge, 0 or nudge
};

class GridRings : public testing::TestWithParam<GridVariant> {};

// Rings of points in turn about a centre, most of them simple, then made to visit a point
// twice with a side running through it, or moved by less than the pair check's tolerance:
// a point on a side then lies a hair to one side of it, two points a hair apart stand for
// one, and a side as short as the hair turns any way.
TEST_P(GridRings, AgreeWithAScanOfEveryPair) {
  const auto &variant = GetParam();
  std::mt19937 random(43);
  std::uniform_int_distribution<int> hair(-1, 1);
  for (int round = 0; round < 3000; ++round) {
    const int cells = 4 + round % 5;
    Ring ring;
    const int size = std::uniform_int_distribution<int>(3, 14)(random);
    for (int k = 0; k < size; ++k) ring.push_back({coarse(random, cells), coarse(random, cells)});
    const Point centre{cells * 0.25, cells * 0.25};
    std::sort(ring.begin(), ring.end(), [&](const Point &a, const Point &b) {
      return std::atan2(a.y - centre.y, a.x - centre.x) <
             std::atan2(b.y - centre.y, b.x - centre.x);
    });
    if (variant.repeats) {
      const Point p = ring[random() % ring.size()];
      ring[random() % ring.size()] = p;
      const Point d{coarse(random, 2) + 0.5, coarse(random, 4) - 1};
      ring.insert(ring.begin() + static_cast<std::ptrdiff_t>(random() % ring.size()),
                  {{p.x - d.x, p.y - d.y}, {p.x + d.x, p.y + d.y}});
    }
    for (auto &p : ring)
      p = {p.x + hair(random) * variant.nudge, p.y + hair(random) * variant.nudge};
    expectAsTheScan(ring, "round " + std::to_string(round));
  }
}

INSTANTIATE_TEST_SUITE_P(Variants, GridRings,
                         testing::Values(GridVariant{"repeated_point", true, 0},
                                         GridVariant{"nudged", false, 1e-13},
                                         GridVariant{"nudged_with_a_repeated_point", true, 1e-13}),
                         CaseName{});

// Longer rings on a coarse grid, their points in turn about a centre (so many are
// simple, with sides that touch and run along each other), then one point moved
// anywhere: a single meeting among a hundred sides must still be found.
TEST(RingSimplicity, LongerGridRingsAgreeWithAScanOfEveryPair) {
  std::mt19937 random(7);
  int simple = 0;
  for (int round = 0; round < 500; ++round) {
    const int cells = round % 2 == 0 ? 12 : 200;
    const int size = std::uniform_int_distribution<int>(25, 120)(random);
    Ring ring;
    for (int k = 0; k < size; ++k) ring.push_back({coarse(random, cells), coarse(random, cells)});
    const Point centre{cells * 0.25, cells * 0.25};
    std::sort(ring.begin(), ring.end(), [&](const Point &a, const Point &b) {
      return std::atan2(a.y - centre.y, a.x - centre.x) <
             std::atan2(b.y - centre.y, b.x - centre.x);
    });
    if (round % 3 != 0)
      ring[std::uniform_int_distribution<std::size_t>(0, ring.size() - 1)(random)] = {
          coarse(random, cells), coarse(random, cells)};
    simple += tarvex::isSimpleRing(ring);
    expectAsTheScan(ring, "round " + std::to_string(round));
  }
  EXPECT_GT(simple, 50); // the rounds really test both answers
}

// Coordinates so large that the orientation of three points overflows: the answers stay
// the plain check's.
TEST(RingSimplicity, EnormousCoordinatesAgreeWithAScanOfEveryPair) {
  for (const double size : {1e99, 1e200}) {
    const Ring square{{0, 0}, {size, 0}, {size, size}, {0, size}};
    const Ring bowTie{{0, 0}, {size, size}, {size, 0}, {0, size}};
    EXPECT_TRUE(tarvex::isSimpleRing(square)) << size;
    EXPECT_FALSE(tarvex::isSimpleRing(bowTie)) << size;
    expectAsTheScan(square, "square");
    expectAsTheScan(bowTie, "bow tie");
  }
}

using tarvex::shapes::comb;
using tarvex::shapes::spiral;
using tarvex::shapes::star;
using tarvex::shapes::turned;

Ring withPoint(Ring ring, std::size_t at, Point p) {
  ring[at] = p;
  return ring;
}

struct ShapeCase {
  std::string name;
  Ring ring;
  bool simple;
};

class LargeRings : public testing::TestWithParam<ShapeCase> {};

// Combs put thousands of sides side by side along one direction or the other, and a
// spiral turns its sides every way: each answer must still be the plain check's.
TEST_P(LargeRings, AgreeWithAScanOfEveryPair) {
  const auto &c = GetParam();
  EXPECT_EQ(tarvex::isSimpleRing(c.ring), c.simple);
  expectAsTheScan(c.ring, c.name);
}

const Ring combUp = comb(0, 0, 150, 3, 4, 100);

INSTANTIATE_TEST_SUITE_P(
    Cases, LargeRings,
    testing::Values(
        ShapeCase{"comb_teeth_up", combUp, true},
        ShapeCase{"comb_teeth_right", turned(combUp), true},
        ShapeCase{"spiral", spiral(4, 150), true},
        ShapeCase{"comb_traced_twice", traced(combUp, 2), false},
        // The top right corner of the second tooth from the right (vertex 6, at 2.97 m)
        // moved onto the top left corner of the last tooth: the ring visits it twice.
        ShapeCase{"tooth_leaning_on_the_next", withPoint(combUp, 6, {298.0 / 100, 7.0 / 100}),
                  false},
        // Pushed further, into the last tooth.
        ShapeCase{"tooth_across_the_next", withPoint(combUp, 6, {298.5 / 100, 7.0 / 100}), false},
        // A hair (1e-13 m) short of the last tooth's corner, and a hair into that tooth:
        // within the pair check's tolerance of its side, and leaving it or passing it.
        ShapeCase{"tooth_a_hair_short_of_the_next",
                  withPoint(combUp, 6, {298.0 / 100 - 1e-13, 7.0 / 100}), true},
        ShapeCase{"tooth_a_hair_into_the_next",
                  withPoint(combUp, 6, {298.0 / 100 + 1e-13, 7.0 / 100}), false},
        // Only halfway to the last tooth: still simple.
        ShapeCase{"tooth_leaning_short", withPoint(combUp, 6, {297.5 / 100, 7.0 / 100}), true},
        ShapeCase{"star", star(300, 100, 1), true},
        // A tip pulled across the centre crosses sides of the far half.
        ShapeCase{"star_tip_across", withPoint(star(300, 100, 1), 0, {-50, 0.1}), false},
        // A notch moved onto the centre, where the opposite notch's sides pass close by.
        ShapeCase{"star_notch_on_the_centre", withPoint(star(300, 100, 1), 1, {0, 0}), true},
        ShapeCase{"star_traced_twice", traced(star(300, 100, 1), 2), false},
        // Notches crowding a circle of a millimetre: the ends of thousands of sides lie
        // within a hair of each other, and the sweep must still tell them apart.
        ShapeCase{"star_notches_on_a_millimetre", star(2000, 10, 0.001), true},
        // One notch moved through the crowd to its far side crosses the sides there.
        ShapeCase{"star_notch_through_the_crowd",
                  withPoint(star(2000, 10, 0.001), 1, {-0.001, 0.00001}), false},
        // One notch moved onto its neighbour's place: the ring visits that point twice.
        ShapeCase{"star_notch_on_its_neighbour",
                  withPoint(star(2000, 10, 0.001), 1, star(2000, 10, 0.001)[3]), false}),
    CaseName{});

// Teeth 10 m high and a few micrometres apart, leaning far more than the comb is wide:
// every long side steep, every side's box over all others, the tops short.
Ring steepComb(long teeth, long lean, long width) {
  return tarvex::shapes::leaningComb(teeth, 10'000'000, lean, width, width, 1'000'000);
}

// Spikes 10 m long whose notches crowd a circle of a nanometre or a micrometre.
Ring starOfNanometreNotches(long spikes) {
  return tarvex::shapes::starWithANotchOut(spikes, 10, 1e-9, 5, 10, 10);
}

Ring starOfMicrometreNotches(long spikes, double cx = 10, double cy = 10) {
  return star(spikes, 10, 1e-6, cx, cy);
}

// A star whose spikes all lie within a few degrees of the axes: half its sides steep
// across x, the other half across y.
Ring starAlongTheAxes(long spikesPerArm) {
  Ring ring;
  for (int arm = 0; arm < 4; ++arm)
    for (long k = 0; k < spikesPerArm; ++k) {
      const double spread = 0.05 * static_cast<double>(k) / static_cast<double>(spikesPerArm);
      const double angle = std::numbers::pi / 2 * arm - 0.025 + spread;
      const double notch = angle + 0.025 / static_cast<double>(spikesPerArm);
      ring.push_back({10 + 10 * std::cos(angle), 10 + 10 * std::sin(angle)});
      ring.push_back({10 + 1e-6 * std::cos(notch), 10 + 1e-6 * std::sin(notch)});
    }
  return ring;
}

Ring withPointMoved(Ring ring, std::size_t at, Point by) {
  ring[at] = {ring[at].x + by.x, ring[at].y + by.y};
  return ring;
}

// The outlines that put every side's box over the others' and make the sweep across x set
// sides aside by the thousand, and their faults.
INSTANTIATE_TEST_SUITE_P(
    Crowded, LargeRings,
    testing::Values(ShapeCase{"steep_comb", steepComb(150, 50'000, 3), true},
                    ShapeCase{"steep_comb_leaning_left", steepComb(150, -50'000, 3), true},
                    ShapeCase{"steep_comb_of_wider_teeth", steepComb(150, 50'000, 20), true},
                    ShapeCase{"steep_comb_turned", turned(steepComb(150, 50'000, 3)), true},
                    // The top right corner of the second tooth from the right (vertex 7) moved 4 µm
                    // right, into the last tooth.
                    ShapeCase{"steep_comb_tooth_into_the_next",
                              withPointMoved(steepComb(150, 50'000, 3), 7, {4e-6, 0}), false},
                    // Onto the top left corner of the last tooth: the ring visits that point twice.
                    ShapeCase{"steep_comb_tooth_onto_the_next",
                              withPoint(steepComb(150, 50'000, 3), 7, steepComb(150, 50'000, 3)[4]),
                              false},
                    ShapeCase{"star_of_nanometre_notches", starOfNanometreNotches(300), true},
                    ShapeCase{"star_of_micrometre_notches", starOfMicrometreNotches(1000), true},
                    ShapeCase{"star_of_micrometre_notches_far_out",
                              starOfMicrometreNotches(1000, 4000.5, -2500.25), true},
                    ShapeCase{"star_along_the_axes", starAlongTheAxes(250), true},
                    // A notch pulled through the crowd to the far side crosses the sides there.
                    ShapeCase{"star_of_micrometre_notches_one_across",
                              withPoint(starOfMicrometreNotches(1000), 1, {10 - 1e-6, 10 + 1e-9}),
                              false},
                    ShapeCase{"star_along_the_axes_tip_across",
                              withPoint(starAlongTheAxes(250), 0, {5, 10.001}), false},
                    ShapeCase{"star_of_nanometre_notches_traced_twice",
                              traced(starOfNanometreNotches(200), 2), false}),
    CaseName{});

// Stars whose notches crowd a circle so small that they lie within the sweep's reach of
// each other, some within the pair check's tolerance of each other's sides, then jostled
// by a few times that tolerance: whatever meets there must be found as the plain check
// finds it, however the spikes turn and wherever the star lies.
TEST(RingSimplicity, CrowdedNotchesAgreeWithAScanOfEveryPair) {
  std::mt19937 random(5);
  int simple = 0;
  int rounds = 0;
  for (const double radius : {2e-12, 5e-12, 2e-11, 6e-11})
    for (const long spikes : {60L, 200L})
      for (const double jostle : {0.0, 3e-13, 3e-12}) {
        const Point centre{std::uniform_real_distribution<double>(-50, 50)(random),
                           std::uniform_real_distribution<double>(-50, 50)(random)};
        // Spikes long enough that rounding turns orientations by more than the tolerance.
        const double length =
            std::pow(10.0, std::uniform_real_distribution<double>(0, 2.5)(random));
        Ring ring = star(spikes, length, radius, centre.x, centre.y);
        std::uniform_real_distribution<double> by(-jostle, jostle);
        for (std::size_t k = 1; k < ring.size(); k += 2)
          ring[k] = {ring[k].x + by(random), ring[k].y + by(random)};
        simple += tarvex::isSimpleRing(ring);
        ++rounds;
        expectAsTheScan(ring, "notches on " + std::to_string(radius) + " jostled " +
                                  std::to_string(jostle) + " of " + std::to_string(spikes));
      }
  EXPECT_GT(simple, 0);
  EXPECT_LT(simple, rounds); // the rounds really test both answers
}

} // namespace
