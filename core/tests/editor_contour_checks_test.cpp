/*
 * Covers the checks on a roof outline while it is edited: which sides meet, which openings the
 * outline no longer holds, and the message built from both. The first two return zero-based
 * indexes, while the message is text for the user. An empty result means there is nothing to
 * report. Cases sit in tables and are run in one loop, with the case name printed on failure.
 */
#include "tarvex/editor/contour_checks.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using tarvex::Hole;
using tarvex::Ring;

// Side i runs from point i to the next one; a closed ring has one more side, back to point 0. In
// "closing_side_crosses" that is side 3, from (4, 3) to (0, 0), and it crosses side 1, whereas the
// same points left open have no crossing.
struct CrossCase {
  std::string name;
  Ring points;
  bool closed;
  std::vector<int> sides;
};

// Sides that cross, overlap along a line or meet at a point the contour visits twice are
// marked; a vertex that only rests on another side is not.
TEST(ContourSelfCrossings, FindsSidesThatMeet) {
  const std::vector<CrossCase> cases{
      {"bow_tie_open", {{0, 0}, {4, 3}, {4, 0}, {0, 3}}, false, {0, 2}},
      {"parallel_open_is_sound", {{0, 0}, {4, 0}, {0, 3}, {4, 3}}, false, {}},
      {"closing_side_crosses", {{0, 0}, {4, 0}, {0, 3}, {4, 3}}, true, {1, 3}},
      {"square_is_sound", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, true, {}},
      // Vertices 2 and 5 are one point: the four sides there meet.
      {"through_a_vertex", {{0, 0}, {4, 0}, {2, 2}, {4, 4}, {0, 4}, {2, 2}}, true, {1, 2, 4, 5}},
      {"collinear_overlap", {{0, 0}, {6, 0}, {6, 2}, {3, 0}, {1, 0}, {0, 3}}, true, {0, 3}},
      {"touching_end_on_side", {{0, 0}, {6, 0}, {6, 4}, {3, 0.0}, {0, 4}}, true, {}},
      {"traced_twice",
       {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {4, 0}, {4, 4}, {0, 4}},
       true,
       {0, 1, 2, 3, 4, 5, 6, 7}},
      {"too_few_points", {{0, 0}}, true, {}},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(tarvex::contourSelfCrossings(c.points, c.closed), c.sides) << c.name;
  }
}

// square10 holds both openings. `small` ends at 3 and so holds only holeB, which spans 1 to 2, but
// not holeC, which spans 5 to 6.
const Ring square10{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const Hole holeB{"b", {{1, 1}, {2, 1}, {2, 2}, {1, 2}}};
const Hole holeC{"c", {{5, 5}, {6, 5}, {6, 6}, {5, 6}}};
const Ring small{{0, 0}, {3, 0}, {3, 3}, {0, 3}};

TEST(EditHoleProblems, NamesOpeningsTheClosedOutlineNoLongerHolds) {
  const std::vector<Hole> holes{holeB, holeC};
  EXPECT_EQ(tarvex::editHoleProblems(square10, true, holes), std::vector<int>{});
  // The answer is a position in the list: holeC is at index 1.
  EXPECT_EQ(tarvex::editHoleProblems(small, true, holes), std::vector<int>{1});
  // Side crossing: every vertex of b inside the L, one of its sides across the notch.
  const Ring notched{{0, 0}, {3, 0}, {3, 3}, {1.5, 3}, {1.5, 1.5}, {1.4, 1.5}, {1.4, 3}, {0, 3}};
  // The notch lies between x = 1.4 and 1.5 and reaches down to y = 1.5, so the opening's top side
  // at y = 2 runs across it. Testing the vertices alone would miss this.
  EXPECT_EQ(tarvex::editHoleProblems(notched, true, std::vector<Hole>{holeB}), std::vector<int>{0});
  // An open outline encloses nothing yet, so no opening is reported, and a missing list of
  // openings is accepted too.
  EXPECT_TRUE(tarvex::editHoleProblems(small, false, holes).empty());
  EXPECT_TRUE(tarvex::editHoleProblems(small, true, std::nullopt).empty());
}

// The number in the text belongs to the opening, not to its place in `holes`: holeC is №2 even
// when it is the only one in the list.
struct TextCase {
  std::string name;
  Ring points;
  bool closed;
  std::optional<std::vector<Hole>> holes;
  std::string text;
};

TEST(ContourProblemText, JoinsThePartsInOrder) {
  // Both bow ties have a signed area of zero, as their halves cancel: for the small one -12 + 12 =
  // 0. The expected text names just the crossing, so zero area is reported only where no sides
  // cross.
  const Ring bowTie{{0, 0}, {4, 3}, {4, 0}, {0, 3}};
  const Ring bowTieBig{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
  const std::vector<TextCase> cases{
      {"sound", square10, true, std::vector<Hole>{holeB}, ""},
      {"crossing", bowTie, true, std::nullopt, "стороны контура пересекаются"},
      {"one_opening_out", small, true, std::vector<Hole>{holeC}, "вырез №2 за пределами ската"},
      {"two_openings_out",
       {{0, 0}, {0.5, 0}, {0.5, 0.5}},
       true,
       std::vector<Hole>{holeB, holeC},
       "вырезы №1, №2 за пределами ската"},
      {"crossing_and_opening", bowTieBig, true, std::vector<Hole>{holeC},
       "стороны контура пересекаются; вырез №2 за пределами ската"},
      {"zero_area", {{0, 0}, {2, 0}, {4, 0}}, true, std::nullopt, "площадь контура равна нулю"},
      // Twice round: 32 m² by the shoelace for a 4 × 4 m outline.
      {"traced_twice",
       {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {4, 0}, {4, 4}, {0, 4}},
       true,
       std::nullopt,
       "стороны контура пересекаются"},
      {"zero_area_and_opening",
       {{0, 0}, {2, 0}, {4, 0}},
       true,
       std::vector<Hole>{holeB},
       "площадь контура равна нулю; вырез №1 за пределами ската"},
      {"open_line_is_not_judged_for_area", {{0, 0}, {2, 0}, {4, 0}}, false, std::nullopt, ""},
      {"two_points", {{0, 0}, {4, 3}}, true, std::nullopt, ""},
  };
  // The outline's own problem comes first, then the openings, joined by "; ".
  for (const auto &c : cases) {
    EXPECT_EQ(tarvex::contourProblemText(c.points, c.closed, c.holes), c.text) << c.name;
  }
}

} // namespace
