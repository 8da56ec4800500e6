// Columns crossed by thousands of sides with thousands of vertices between them: the cover
// that the sides' own extents give, checked against the plain sweep of every strip, and the
// sheets laid on such slopes checked to cover them.
#include "tarvex/layout/column_spans.hpp"

#include "layout_support.hpp"
#include "ring_shapes.hpp"

#include "tarvex/model/ring_relations.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using layout_support::CaseName;
using layout_support::covered;
using tarvex::Interval;
using tarvex::LocalRing;
using tarvex::Point;
using tarvex::Ring;

// Samples stand this far inside a strip, because a line through a vertex itself would meet two
// sides at one point.
constexpr double inset = 1e-6;

// x and y are carried over with no shift or turn, so the column bounds in the cases below read
// directly as x in the rings.
LocalRing local(const Ring &ring) {
  LocalRing out;
  for (const auto &p : ring) out.push_back({p.x, p.y});
  return out;
}

// The rule as it reads, every line scanned over every side: the strips between the vertices
// inside the column, each swept from a sample just inside either edge, merged.
std::vector<Interval> plainSweep(const std::vector<LocalRing> &rings, double uLo, double uHi,
                                 double mergeGap) {
  // The column's own edges are breaks too, so a column with no vertex inside it is still swept as
  // one strip.
  std::vector<double> breaks{uLo, uHi};
  for (const auto &ring : rings)
    for (const auto &p : ring)
      if (p.u > uLo + 1e-9 && p.u < uHi - 1e-9) breaks.push_back(p.u);
  std::sort(breaks.begin(), breaks.end());
  // Vertices straight above each other give equal breaks; std::unique drops only neighbours, so it
  // relies on the sort before it.
  breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
  std::vector<Interval> swept;
  for (std::size_t k = 0; k + 1 < breaks.size(); ++k) {
    const auto first = tarvex::verticalSpansAt(rings, breaks[k] + inset);
    // In a strip of two micrometres or less the right-hand sample would land on or before the
    // left-hand one, so the first sample serves for both edges.
    const auto last = breaks[k + 1] - breaks[k] <= 2 * inset
                          ? first
                          : tarvex::verticalSpansAt(rings, breaks[k + 1] - inset);
    // With unequal counts the spans can't be paired by position, so both lists are kept whole and
    // the merge below sorts them out.
    if (first.size() != last.size()) {
      swept.insert(swept.end(), first.begin(), first.end());
      swept.insert(swept.end(), last.begin(), last.end());
      continue;
    }
    // Sides run straight between two neighbouring breaks, so a span's extremes lie at the strip's
    // edges, and the hull of both samples covers what lies between.
    for (std::size_t j = 0; j < first.size(); ++j)
      swept.push_back({std::min(first[j].lo, last[j].lo), std::max(first[j].hi, last[j].hi)});
  }
  // Ordering by lower end lets the merge compare each span with the last merged one alone.
  std::sort(swept.begin(), swept.end(), [](auto &a, auto &b) { return a.lo < b.lo; });
  std::vector<Interval> merged;
  for (const auto &next : swept) {
    // Slivers are dropped before merging, so they can't bridge two real spans.
    if (next.hi - next.lo < 1e-6) continue;
    // With a gap of 0.15, [0, 3] and [3.1, 5] become [0, 5]. The floor of 1e-6 still joins spans
    // that rounding holds apart when the gap is 0.
    if (!merged.empty() && next.lo <= merged.back().hi + std::max(mergeGap, 1e-6))
      merged.back().hi = std::max(merged.back().hi, next.hi);
    else
      merged.push_back(next);
  }
  return merged;
}

// The rings, column bounds and merge gap go unchanged to both covers, so a difference between them
// comes from the method and not from the input.
struct CrowdedCase {
  const char *name;
  std::vector<Ring> rings;
  double uLo;
  double uHi;
  double mergeGap;
};

class CrowdedColumn : public testing::TestWithParam<CrowdedCase> {};

// The sides' extents reach a needle's very tip, where the samples a micrometre to either
// side of it stop short by the needle's rise over that micrometre; nowhere else do the two
// covers differ.
TEST_P(CrowdedColumn, CoversWhatThePlainSweepCoversAndReachesNeedleTips) {
  const auto &c = GetParam();
  std::vector<LocalRing> rings;
  for (const auto &ring : c.rings) rings.push_back(local(ring));
  const auto plain = plainSweep(rings, c.uLo, c.uHi, c.mergeGap);
  const auto spans = tarvex::columnSpans(rings, c.uLo, c.uHi, c.mergeGap);
  // The loop indexes both lists by k, so unequal counts must end the test here.
  ASSERT_EQ(spans.size(), plain.size());
  for (std::size_t k = 0; k < spans.size(); ++k) {
    // Containment is checked without tolerance: the cover may reach further than the plain sweep
    // but must not fall short of it.
    EXPECT_LE(spans[k].lo, plain[k].lo) << k;
    EXPECT_GE(spans[k].hi, plain[k].hi) << k;
    // The excess at a needle tip is bounded too, otherwise a cover of the whole column would pass.
    EXPECT_NEAR(spans[k].lo, plain[k].lo, 2e-3) << k;
    EXPECT_NEAR(spans[k].hi, plain[k].hi, 2e-3) << k;
  }
}

// The sides are 12 and 8 long, so grid samples with y above 8 fall outside this outline.
const Ring square{{0, 0}, {12, 0}, {12, 8}, {0, 8}};

// Each column is 1.1 wide. The cases with a merge gap of 0 keep apart the spans that 0.15 would
// join, so the merge can't hide a wrong cover.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrowdedColumn,
    testing::Values(CrowdedCase{"star_whose_notches_crowd_its_middle",
                                {tarvex::shapes::star(300, 5, 0.001, 6, 6)},
                                5.4,
                                6.5,
                                0.15},
                    CrowdedCase{"beside_the_middle_of_that_star",
                                {tarvex::shapes::star(300, 5, 0.001, 6, 6)},
                                2.1,
                                3.2,
                                0.15},
                    CrowdedCase{"star_opening_in_a_square",
                                {square, tarvex::shapes::star(400, 1.2, 0.001, 6, 4)},
                                5.5,
                                6.6,
                                0.15},
                    CrowdedCase{"star_opening_without_a_merge_gap",
                                {square, tarvex::shapes::star(400, 1.2, 0.001, 6, 4)},
                                5.5,
                                6.6,
                                0},
                    CrowdedCase{"star_with_notches_half_a_metre_out",
                                {tarvex::shapes::star(300, 5, 0.5, 6, 6)},
                                5.4,
                                6.5,
                                0}),
    CaseName());

struct CrowdedSlope {
  const char *name;
  Ring outline;
  std::vector<Ring> openings;
};

class CrowdedLayout : public testing::TestWithParam<CrowdedSlope> {};

TEST_P(CrowdedLayout, CoversEveryPointOfTheSlopeOutsideItsOpenings) {
  const auto &slope = GetParam();
  // A sheet may reach over an opening; the test only asks that no point of the slope itself is
  // left bare.
  const auto sheets =
      tarvex::layoutSkat(slope.outline, layout_support::profiled(), slope.openings).sheets;
  ASSERT_FALSE(sheets.empty());
  // A grid offset by odd fractions, so that no sample sits on an edge.
  for (double x = 0.0131; x < 12; x += 0.0797) {
    // Both loops run to 12 to suit either outline, which makes about 22000 samples before the
    // points outside are passed over.
    for (double y = 0.0173; y < 12; y += 0.0811) {
      const Point p{x, y};
      if (!tarvex::pointInRing(p, slope.outline)) continue;
      const bool inOpening =
          std::any_of(slope.openings.begin(), slope.openings.end(),
                      [&](const Ring &opening) { return tarvex::pointInRing(p, opening); });
      if (inOpening) continue;
      // The first bare point ends the test, so one hole doesn't print thousands of failures.
      ASSERT_TRUE(covered(sheets, p)) << "bare at " << x << ", " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Slopes, CrowdedLayout,
                         testing::Values(CrowdedSlope{"star_of_needles",
                                                      tarvex::shapes::star(2000, 5.5, 0.001, 6, 6),
                                                      {}},
                                         CrowdedSlope{
                                             "square_with_star_openings",
                                             square,
                                             {tarvex::shapes::star(1000, 1.5, 0.001, 2, 4),
                                              tarvex::shapes::star(1000, 1.5, 0.001, 6, 4),
                                              tarvex::shapes::star(1000, 1.5, 0.001, 10, 4)}}),
                         CaseName());

} // namespace
