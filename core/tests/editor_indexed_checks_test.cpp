// The editor's checks of many-sided outlines and many openings are indexed; on small
// inputs they must answer exactly as a plain scan of every pair does. Coordinates lie on a
// coarse grid, so sides often touch, overlap or end on each other. Side names of a
// many-sided ring are thinned.
#include "ring_scans.hpp"
#include "ring_shapes.hpp"

#include "tarvex/editor/contour_checks.hpp"
#include "tarvex/editor/hole_session.hpp"
#include "tarvex/editor/labels.hpp"
#include "tarvex/layoutview/edge_names.hpp"
#include "tarvex/model/ring_measure.hpp"
#include "tarvex/model/ring_simplicity.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using tarvex::Hole;
using tarvex::Point;
using tarvex::Ring;

double coarse(std::mt19937 &random, int cells) {
  return std::uniform_int_distribution<int>(0, cells)(random) * 0.5;
}

Ring randomRing(std::mt19937 &random, std::size_t size, int cells, double dx = 0, double dy = 0) {
  Ring ring;
  for (std::size_t i = 0; i < size; ++i)
    ring.push_back({dx + coarse(random, cells), dy + coarse(random, cells)});
  return ring;
}

std::size_t randomSize(std::mt19937 &random, int least, int most) {
  return static_cast<std::size_t>(std::uniform_int_distribution<int>(least, most)(random));
}

TEST(IndexedEditorChecks, SelfCrossingsAgreeWithAScanOfEveryPair) {
  std::mt19937 random(23);
  for (int round = 0; round < 400; ++round) {
    const auto ring = randomRing(random, randomSize(random, 0, 30), round % 2 ? 8 : 40);
    for (const bool closed : {false, true})
      EXPECT_EQ(tarvex::contourSelfCrossings(ring, closed), scans::selfMeetings(ring, closed).sides)
          << "round " << round << (closed ? " closed" : " open");
  }
}

// A ring that visits a point twice while a third side runs through that point, touching
// the four sides there without meeting them; and the same ring with its second visit a
// hair (1e-13 m) off the first. The readers' check, the editor's marks, its text and the
// openings session give the plain scan's answer.
TEST(IndexedEditorChecks, ARingThatVisitsAPointTwiceHasOneAnswer) {
  const Ring ring = tarvex::shapes::twiceThroughASide();
  EXPECT_EQ(scans::selfMeetings(ring, true).sides, (std::vector<int>{3, 4, 9, 10}));
  const Ring outline{{-5, -5}, {10, -5}, {10, 10}, {-5, 10}};
  const std::vector<std::pair<std::string, Point>> hairs{{"as_drawn", {0, 0}},
                                                         {"right", {1e-13, 0}},
                                                         {"down", {0, -1e-13}},
                                                         {"up_right", {1e-13, 1e-13}}};
  for (const auto &[name, hair] : hairs) {
    Ring moved = ring;
    moved[10] = {moved[10].x + hair.x, moved[10].y + hair.y};
    const auto byScan = scans::selfMeetings(moved, true);
    EXPECT_EQ(tarvex::isSimpleRing(moved), byScan.sides.empty()) << name;
    EXPECT_EQ(tarvex::contourSelfCrossings(moved, true), byScan.sides) << name;
    EXPECT_EQ(tarvex::contourProblemText(moved, true, std::nullopt),
              byScan.sides.empty() ? "" : "стороны контура пересекаются")
        << name;
    const auto problem = tarvex::sessionHoleProblems(outline, {Hole{"b", moved}})[0];
    EXPECT_EQ(problem, byScan.sides.empty() ? std::nullopt
                                            : std::optional<std::string>("пересекает сам себя"))
        << name;
  }
}

std::vector<std::optional<std::string>> problemsByScan(const Ring &outline,
                                                       const std::vector<Hole> &holes) {
  std::vector<std::optional<std::string>> problems;
  for (std::size_t i = 0; i < holes.size(); ++i) {
    const Ring &ring = holes[i].points;
    bool overlaps = false;
    for (std::size_t j = 0; j < holes.size(); ++j)
      overlaps = overlaps || (j != i && scans::overlap(ring, holes[j].points));
    const auto meetings = scans::selfMeetings(ring, true);
    const bool flat = tarvex::isDegenerateRing(ring);
    if (scans::leaves(ring, outline))
      problems.emplace_back("выходит за пределы ската");
    else if (overlaps)
      problems.emplace_back("пересекается с другим вырезом");
    else if (!meetings.sides.empty() && (meetings.crossing || !flat))
      problems.emplace_back("пересекает сам себя");
    else if (flat)
      problems.emplace_back("не имеет площади");
    else
      problems.emplace_back(std::nullopt);
  }
  return problems;
}

// Small openings scattered over a 10 m square, some touching, some nested, some outside,
// some flat, now and then one with a point that is not a number.
TEST(IndexedEditorChecks, SessionProblemsAgreeWithAScanOfEveryPair) {
  std::mt19937 random(29);
  const Ring square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  for (int round = 0; round < 300; ++round) {
    std::vector<Hole> holes;
    const std::size_t count = randomSize(random, 0, 25);
    for (std::size_t k = 0; k < count; ++k) {
      const double dx = coarse(random, 22) - 0.5;
      const double dy = coarse(random, 22) - 0.5;
      auto ring = randomRing(random, randomSize(random, 3, 5), 4, dx, dy);
      if (round % 17 == 16 && k == 0) ring[1].x = std::nan("");
      holes.push_back({"b", ring});
    }
    const Ring outline = round % 3 ? square : randomRing(random, 8, 20);
    EXPECT_EQ(tarvex::sessionHoleProblems(outline, holes), problemsByScan(outline, holes))
        << "round " << round;
  }
}

// Past MAX_RING_NAMES sides a ring drawn large names every k-th side, each where it stood
// before: the probes of all its names, answered in one walk of the ring, turn each name as a
// probe of its own does. The comb's teeth are a tenth of a metre wide, so a probe 6 px from
// a side lands among other teeth.
TEST(IndexedEditorChecks, ManySidedRingsNameEveryKthSide) {
  const tarvex::View view{200, 100, 800};
  Ring circle;
  const std::size_t sides = 3 * tarvex::MAX_RING_NAMES - 2; // a stride of 3
  for (std::size_t i = 0; i < sides; ++i) {
    const double angle = 2 * 3.141592653589793 * static_cast<double>(i) / sides;
    circle.push_back({10 + 10 * std::cos(angle), 10 + 10 * std::sin(angle)});
  }
  const Ring comb = tarvex::shapes::comb(0, 0, 300, 3, 4, 10); // a stride of 4
  for (const auto &[ring, stride] : {std::pair{circle, 3}, std::pair{comb, 4}}) {
    const auto labels = tarvex::edgeLabels(ring, true, "a", view);
    const auto names = tarvex::ringEdgeNames(ring, "b", true, view);
    ASSERT_EQ(labels.size(), tarvex::MAX_RING_NAMES);
    ASSERT_EQ(names.size(), tarvex::MAX_RING_NAMES);
    for (std::size_t k = 0; k < names.size(); ++k) {
      const int side = stride * static_cast<int>(k);
      EXPECT_EQ(labels[k].text.substr(0, labels[k].text.find(' ')), "a" + std::to_string(side + 1));
      EXPECT_EQ(names[k].text, "b" + std::to_string(side + 1));
      const auto outward = tarvex::labelNormal(ring, side, false, view);
      EXPECT_EQ(labels[k].x, outward.mx + outward.ndx * 13) << "side " << side;
      EXPECT_EQ(labels[k].y, outward.my + outward.ndy * 13) << "side " << side;
      const auto inward = tarvex::labelNormal(ring, side, true, view);
      EXPECT_EQ(names[k].x, inward.mx + inward.ndx * 14) << "side " << side;
      EXPECT_EQ(names[k].y, inward.my + inward.ndy * 14 + 0.5) << "side " << side;
    }
  }
  circle.resize(tarvex::MAX_RING_NAMES);
  EXPECT_EQ(tarvex::ringEdgeNames(circle, "a", false, view).size(), tarvex::MAX_RING_NAMES);
}

// A ring drawn small names as many sides as its length on screen has room for, 15 px a
// name, yet never fewer than every side of a ring of up to 50 sides; both canvases alike.
TEST(IndexedEditorChecks, RingsDrawnSmallNameWhatHasRoom) {
  const auto square = [](std::size_t sides, double across) {
    Ring ring;
    for (std::size_t i = 0; i < sides; ++i) {
      const double t = 4.0 * static_cast<double>(i) / static_cast<double>(sides);
      const int edge = static_cast<int>(t);
      const double along = (t - edge) * across;
      const Point corners[] = {
          {along, 0}, {across, along}, {across - along, across}, {0, across - along}};
      ring.push_back(corners[edge]);
    }
    return ring;
  };
  struct Case {
    std::size_t sides;
    double scale; // px per metre; the square is 1 m across, 4 m around
    std::size_t names;
  };
  const Case cases[] = {
      {4, 1, 4},        // a few sides: every name, however small
      {50, 1, 50},      // up to 50 sides: every name
      {200, 30, 50},    // 120 px around: room for 8, yet 50 names
      {200, 375, 100},  // 1,500 px around: room for 100
      {400, 1500, 200}, // 6,000 px around: room for 400, at most 300 (stride 2)
      {1200, 30, 50},   // every 24th side
      {60, std::numeric_limits<double>::infinity(), 60},
  };
  for (const auto &c : cases) {
    const tarvex::View view{c.scale, 0, 0};
    const Ring ring = square(c.sides, 1);
    EXPECT_EQ(tarvex::edgeLabels(ring, true, "a", view).size(), c.names)
        << c.sides << " sides at " << c.scale;
    EXPECT_EQ(tarvex::ringEdgeNames(ring, "b", true, view).size(), c.names)
        << c.sides << " sides at " << c.scale;
  }
}

} // namespace
