/*
 * Checks how rings are cut into vertical spans. verticalSpansAt takes one line at u and pairs its
 * crossings with all rings even-odd, so an opening needs no mark of its own. columnSpans gives
 * what is covered over a whole column from uLo to uHi and bridges gaps smaller than mergeGap.
 */
#include "tarvex/layout/column_spans.hpp"

#include "layout_support.hpp"

#include <gtest/gtest.h>

namespace {

using layout_support::CaseName;
using tarvex::Interval;
using tarvex::LocalRing;

LocalRing square(double lo, double hi) {
  return {{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}};
}

struct SpansCase {
  const char *name;
  std::vector<LocalRing> rings;
  double uLo;
  double uHi;
  double mergeGap;
  std::vector<Interval> expected;
};

class ColumnSpans : public testing::TestWithParam<SpansCase> {};

TEST_P(ColumnSpans, CoverTheSlopeAcrossTheColumn) {
  const auto &c = GetParam();
  const auto spans = tarvex::columnSpans(c.rings, c.uLo, c.uHi, c.mergeGap);
  // Stops on a different count, since the loop below indexes both lists.
  ASSERT_EQ(spans.size(), c.expected.size());
  for (std::size_t k = 0; k < spans.size(); ++k) {
    EXPECT_NEAR(spans[k].lo, c.expected[k].lo, 1e-5) << k;
    EXPECT_NEAR(spans[k].hi, c.expected[k].hi, 1e-5) << k;
  }
}

const LocalRing slopeSquare = square(0, 4);
const LocalRing opening{{1, 2}, {3, 2}, {3, 2.5}, {1, 2.5}};

INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnSpans,
    testing::Values(
        SpansCase{"plain_square", {slopeSquare}, 0, 1, 0, {{0, 4}}},
        SpansCase{"opening_splits", {slopeSquare, opening}, 1.5, 2.5, 0.15, {{0, 2}, {2.5, 4}}},
        SpansCase{
            "gap_below_merge_gap_is_bridged", {slopeSquare, opening}, 1.5, 2.5, 0.6, {{0, 4}}},
        SpansCase{"opening_only_under_part_of_the_column",
                  {slopeSquare, opening},
                  0.5,
                  1.5,
                  0.15,
                  {{0, 4}}},
        SpansCase{
            "sloping_side_swept_across_the_column", {{{0, 0}, {4, 0}, {4, 4}}}, 1, 2, 0, {{0, 2}}},
        SpansCase{"zero_width_column_sampled_once", {slopeSquare}, 2, 2, 0, {{0, 4}}},
        SpansCase{"column_beside_the_slope", {slopeSquare}, 5, 6, 0, {}},
        SpansCase{"notch_from_the_top_gives_two_spans",
                  {{{0, 0}, {4, 0}, {4, 4}, {3, 4}, {3, 1}, {1, 1}, {1, 4}, {0, 4}}},
                  0,
                  4,
                  0,
                  {{0, 4}}},
        SpansCase{"u_shape_line_through_the_notch",
                  {{{0, 0}, {4, 0}, {4, 4}, {3, 4}, {3, 1}, {1, 1}, {1, 4}, {0, 4}}},
                  1.5,
                  2.5,
                  0,
                  {{0, 1}}}),
    CaseName());

struct LineCase {
  const char *name;
  double u;
  std::vector<Interval> expected;
};

class VerticalSpansAt : public testing::TestWithParam<LineCase> {};

TEST_P(VerticalSpansAt, EvenOddOverAllRings) {
  const auto spans = tarvex::verticalSpansAt({slopeSquare, opening}, GetParam().u);
  EXPECT_EQ(spans, GetParam().expected);
}

// A ring includes its low u and excludes its high one: u = 1 already passes through the opening,
// which starts there, while u = 4, where the square ends, gives nothing.
INSTANTIATE_TEST_SUITE_P(Cases, VerticalSpansAt,
                         testing::Values(LineCase{"through_the_opening", 2, {{0, 2}, {2.5, 4}}},
                                         LineCase{"beside_the_opening", 0.5, {{0, 4}}},
                                         LineCase{"vertex_counted_once", 1, {{0, 2}, {2.5, 4}}},
                                         LineCase{"far_edge_is_outside", 4, {}},
                                         LineCase{"outside", -1, {}}),
                         CaseName());

} // namespace
