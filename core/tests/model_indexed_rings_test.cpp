// The indexed look-ups that keep ring checks and the layout near-linear must answer
// exactly as a scan of every side does: checked against plain scans on random rings,
// grids of equal coordinates and rings with points that are not numbers.
#include "tarvex/model/interval_index.hpp"
#include "tarvex/model/ring_cleanup.hpp"
#include "tarvex/model/ring_measure.hpp"
#include "tarvex/model/ring_relations.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

bool crossScan(const Ring &a, const Ring &b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j)
      if (tarvex::segmentsCross(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()]))
        return true;
  return false;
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
    const bool crosses = crossScan(a, b);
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
    EXPECT_EQ(tarvex::removeCollinearPoints(ring, tol), cleanupScan(ring, tol)) << round;
  }
}

} // namespace
