// The indexed look-ups that keep ring checks and the layout near-linear must answer
// exactly as a scan of every side does: checked against plain scans on random rings,
// grids of equal coordinates, rings with points that are not numbers, and combs whose
// every height is crossed by hundreds of sides.
#include "ring_scans.hpp"
#include "ring_shapes.hpp"

#include "tarvex/model/box_tree.hpp"
#include "tarvex/model/indexed_ring.hpp"
#include "tarvex/model/interval_index.hpp"
#include "tarvex/model/rightward_sides.hpp"
#include "tarvex/model/ring_cleanup.hpp"
#include "tarvex/model/ring_measure.hpp"
#include "tarvex/model/ring_relations.hpp"
#include "tarvex/model/ring_simplicity.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <vector>

namespace {

using tarvex::IntervalIndex;
using tarvex::Point;
using tarvex::Ring;
using tarvex::Span;

// Coordinates on a coarse grid, so that ends, vertices and query points often coincide.
double coarse(std::mt19937 &random, int cells) {
  return std::uniform_int_distribution<int>(0, cells)(random) * 0.5;
}

Ring randomRing(std::mt19937 &random, std::size_t size, int cells) {
  Ring ring;
  for (std::size_t i = 0; i < size; ++i)
    ring.push_back({coarse(random, cells), coarse(random, cells)});
  return ring;
}

std::set<std::size_t> asSet(const std::vector<std::size_t> &found) {
  return {found.begin(), found.end()};
}

TEST(IntervalIndex, FindsWhatAScanFinds) {
  std::mt19937 random(17);
  for (int round = 0; round < 200; ++round) {
    std::vector<Span> spans;
    const int count = std::uniform_int_distribution<int>(0, 40)(random);
    for (int k = 0; k < count; ++k) {
      const double a = coarse(random, 20);
      const double b = coarse(random, 20);
      spans.push_back(k % 7 == 6 ? Span{b, std::nan("")} : Span{std::min(a, b), std::max(a, b)});
    }
    const IntervalIndex index(spans);
    std::vector<std::size_t> found;
    for (int q = 0; q < 30; ++q) {
      const double x = coarse(random, 22) - 0.75;
      const double y = x + coarse(random, 6);
      std::set<std::size_t> holding, meeting;
      for (std::size_t k = 0; k < spans.size(); ++k) {
        if (spans[k].lo <= x && x <= spans[k].hi) holding.insert(k);
        if (spans[k].lo <= y && x <= spans[k].hi) meeting.insert(k);
      }
      index.holding(x, found);
      EXPECT_EQ(found.size(), holding.size()) << "each span once";
      EXPECT_EQ(asSet(found), holding) << x;
      index.meeting(x, y, found);
      EXPECT_EQ(found.size(), meeting.size()) << "each span once";
      EXPECT_EQ(asSet(found), meeting) << x << " " << y;
    }
  }
}

TEST(IntervalIndex, FindsNothingForANaN) {
  const IntervalIndex index({{0, 1}, {2, 3}});
  std::vector<std::size_t> found{7};
  index.holding(std::nan(""), found);
  EXPECT_TRUE(found.empty());
}

TEST(BoxTree, FindsWhatAScanFinds) {
  std::mt19937 random(41);
  for (int round = 0; round < 100; ++round) {
    std::vector<tarvex::Box> boxes;
    // Past 16 and 256 boxes the tree gains a level.
    const int count = std::uniform_int_distribution<int>(0, round % 2 ? 40 : 600)(random);
    for (int k = 0; k < count; ++k) {
      const double x = coarse(random, 40);
      const double y = coarse(random, 40);
      boxes.push_back({x, y, x + coarse(random, 4), y + coarse(random, 4)});
      if (k % 13 == 12) boxes.back().maxY = std::nan("");
    }
    const tarvex::BoxTree tree(boxes);
    for (int q = 0; q < 30; ++q) {
      const double x = coarse(random, 44) - 1;
      const double y = coarse(random, 44) - 1;
      const tarvex::Box query{x, y, x + coarse(random, 6), y + coarse(random, 6)};
      std::set<std::size_t> byScan;
      for (std::size_t k = 0; k < boxes.size(); ++k)
        if (tarvex::meet(boxes[k], query)) byScan.insert(k);
      std::vector<std::size_t> found;
      tree.search(query, [&](std::size_t k) {
        found.push_back(k);
        return false;
      });
      EXPECT_EQ(found.size(), byScan.size()) << "each box once";
      EXPECT_EQ(asSet(found), byScan);
    }
  }
}

TEST(BoxTree, StopsWhenAsked) {
  const tarvex::BoxTree tree({{0, 0, 1, 1}, {0, 0, 2, 2}, {5, 5, 6, 6}});
  int visits = 0;
  EXPECT_TRUE(tree.search({0.5, 0.5, 0.5, 0.5}, [&](std::size_t) { return ++visits == 1; }));
  EXPECT_EQ(visits, 1);
  EXPECT_FALSE(tree.search({3, 3, 4, 4}, [](std::size_t) { return true; }));
  EXPECT_FALSE(tarvex::BoxTree({}).search({0, 0, 1, 1}, [](std::size_t) { return true; }));
}

TEST(RightwardSides, CountsAsAScan) {
  std::mt19937 random(43);
  for (int round = 0; round < 100; ++round) {
    std::vector<tarvex::RisingSide> sides;
    const int count = std::uniform_int_distribution<int>(0, 60)(random);
    for (int k = 0; k < count; ++k) {
      const double a = coarse(random, 20);
      const double b = coarse(random, 20);
      sides.push_back({std::min(a, b), std::max(a, b), coarse(random, 20)});
      if (k % 11 == 10) sides.back().left = std::nan("");
    }
    const tarvex::RightwardSides rightward(sides);
    for (int q = 0; q < 40; ++q) {
      const double x = coarse(random, 22) - 0.5;
      const double y = coarse(random, 22) - 0.5;
      int right = 0;
      for (const auto &side : sides) right += side.lo <= y && y < side.hi && side.left > x;
      EXPECT_EQ(rightward.oddRightOf(x, y), right % 2 == 1) << x << " " << y;
    }
  }
}

TEST(IndexedRing, AnswersAsTheScans) {
  std::mt19937 random(5);
  int crossings = 0;
  for (int round = 0; round < 300; ++round) {
    Ring a = randomRing(random, std::uniform_int_distribution<std::size_t>(3, 12)(random), 12);
    const Ring b =
        randomRing(random, std::uniform_int_distribution<std::size_t>(3, 12)(random), 12);
    if (round % 10 == 9) a[1].y = std::nan("");
    const tarvex::IndexedRing indexed(b);
    const bool crosses = scans::crosses(a, b);
    crossings += crosses;
    EXPECT_EQ(indexed.crossedBy(a), crosses) << round;
    EXPECT_EQ(tarvex::ringsCross(a, b), crosses) << round;
    for (int q = 0; q < 20; ++q) {
      // Half-steps land on vertices and on level sides as often as between them.
      const Point p{coarse(random, 26) * 0.5, coarse(random, 26) * 0.5};
      EXPECT_EQ(indexed.holds(p), tarvex::pointInRing(p, b)) << p.x << " " << p.y;
    }
  }
  EXPECT_GT(crossings, 50); // the rounds really test both answers
}

// Asked about hundreds of points, the index counts the sides to the right of each rather
// than walking them, and pointsInRing walks the sides once for all the points; the answers
// stay those of the walk, on vertices and level sides too, and for points and rings with
// coordinates that are not finite.
TEST(IndexedRing, AnswersAsTheScansWhenAskedManyTimes) {
  std::mt19937 random(7);
  const Ring combUp = tarvex::shapes::comb(0, 0, 40, 2, 3, 2);
  std::vector<Ring> rings{combUp, tarvex::shapes::turned(combUp), tarvex::shapes::spiral(3, 40)};
  for (int k = 0; k < 20; ++k)
    rings.push_back(
        randomRing(random, std::uniform_int_distribution<std::size_t>(3, 30)(random), 12));
  const double inf = std::numeric_limits<double>::infinity();
  rings.push_back({{0, 0}, {4, 0}, {4, std::nan("")}, {2, 5}, {0, 4}});
  rings.push_back({{0, 0}, {4, -inf}, {4, 4}, {0, inf}});
  for (std::size_t r = 0; r < rings.size(); ++r) {
    const Ring &ring = rings[r];
    const tarvex::IndexedRing indexed(ring);
    std::vector<Point> asked{{1, std::nan("")}, {std::nan(""), 1}, {1, inf}, {1, -inf}, {-inf, 1}};
    for (int q = 0; q < 400; ++q) {
      const Point p{coarse(random, 90) * 0.25 - 1, coarse(random, 90) * 0.25 - 1};
      EXPECT_EQ(indexed.holds(p), tarvex::pointInRing(p, ring)) << r << ": " << p.x << " " << p.y;
      asked.push_back(p);
    }
    for (const Point &p : ring) EXPECT_EQ(indexed.holds(p), tarvex::pointInRing(p, ring)) << r;
    asked.insert(asked.end(), ring.begin(), ring.end());
    const auto inside = tarvex::pointsInRing(asked, ring);
    ASSERT_EQ(inside.size(), asked.size());
    for (std::size_t k = 0; k < asked.size(); ++k)
      EXPECT_EQ(inside[k], tarvex::pointInRing(asked[k], ring))
          << r << ": " << asked[k].x << " " << asked[k].y;
  }
}

// A ring about (4, 4) whose vertices go round once at random distances, on a quarter grid.
Ring randomStar(std::mt19937 &random, int size) {
  Ring ring;
  for (int k = 0; k < size; ++k) {
    const double angle = 2 * 3.141592653589793 * k / size;
    const double r = 2 + coarse(random, 8) * 0.5;
    ring.push_back({std::round((4 + r * std::cos(angle)) * 4) / 4,
                    std::round((4 + r * std::sin(angle)) * 4) / 4});
  }
  return ring;
}

// Small squares and small combs near, across, inside and around a large comb, random rings
// and a star of long spikes, often on their vertices and sides: whether one leaves or
// enters the other is what a scan of every vertex and every pair of sides says.
TEST(IndexedRing, TellsLeavingAndEnteringAsTheScans) {
  std::mt19937 random(9);
  const Ring largeComb = tarvex::shapes::comb(0, 0, 16, 2, 3, 2);
  const Ring spikes = tarvex::shapes::star(12, 8, 0.5, 8, 8);
  const Ring smallComb = tarvex::shapes::comb(0, 0, 3, 1, 2, 12);
  const Ring smallSquare{{0, 0}, {0.25, 0}, {0.25, 0.25}, {0, 0.25}};
  int leaving = 0;
  for (int round = 0; round < 600; ++round) {
    const bool onComb = round % 3 == 0;
    const bool onStar = round % 3 == 1;
    const Ring ring = onComb ? largeComb : onStar ? spikes : randomStar(random, 16);
    Ring other = round % 3 == 0 ? smallComb : smallSquare;
    const double dx = coarse(random, onComb ? 64 : 32) * 0.5;
    const double dy = coarse(random, onComb ? 10 : 32) * 0.5;
    for (auto &p : other) p = {p.x + dx, p.y + dy};
    if (round % 17 == 16) other[2].x = std::nan("");
    const tarvex::IndexedRing indexed(ring);
    const bool crosses = scans::crosses(other, ring);
    const bool leaves = crosses || scans::anyVertex(other, ring, false);
    leaving += leaves;
    EXPECT_EQ(indexed.leftBy(other), leaves) << "round " << round;
    EXPECT_EQ(indexed.enteredBy(other), crosses || scans::anyVertex(other, ring, true)) << round;
    const bool overlap =
        crosses || scans::anyVertex(other, ring, true) || scans::anyVertex(ring, other, true);
    EXPECT_EQ(tarvex::ringsOverlap(ring, other), overlap) << "round " << round;
  }
  EXPECT_GT(leaving, 60) << "the rounds really test both answers";
  EXPECT_LT(leaving, 540) << "the rounds really test both answers";
}

// The plain form of the cleanup: rescan from the start after every removal.
Ring cleanupScan(Ring ring, double tol) {
  while (ring.size() > 3) {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < ring.size() && !found; ++i) {
      const Point &prev = ring[(i + ring.size() - 1) % ring.size()];
      const Point &next = ring[(i + 1) % ring.size()];
      if (tarvex::distToSegment(ring[i].x, ring[i].y, prev.x, prev.y, next.x, next.y) <= tol)
        found = i;
    }
    if (!found) break;
    ring.erase(ring.begin() + static_cast<long>(*found));
  }
  return ring;
}

TEST(RemoveCollinearPoints, RemovesWhatTheRescanRemoves) {
  std::mt19937 random(11);
  for (int round = 0; round < 300; ++round) {
    // Few cells: many points lie on the segment of their neighbours.
    const Ring ring =
        randomRing(random, std::uniform_int_distribution<std::size_t>(0, 16)(random), 4);
    const double tol = round % 3 == 0 ? 0.3 : 0.001;
    const Ring scanned = cleanupScan(ring, tol);
    // A simple ring that the plain scan would make cross itself keeps the vertices it needs.
    if (tarvex::isSimpleRing(ring) && !tarvex::isSimpleRing(scanned)) {
      EXPECT_TRUE(tarvex::isSimpleRing(tarvex::removeCollinearPoints(ring, tol))) << round;
      continue;
    }
    EXPECT_EQ(tarvex::removeCollinearPoints(ring, tol), scanned) << round;
  }
}

} // namespace
