/*
 * Runs the opening check on a table of rings, slopes and optional lists of other openings, and
 * compares the returned message with the expected one. The slopes are shared constants: a plain
 * square, the same square with one opening, and a U whose notch tells a real containment test from
 * one that looks at vertices alone.
 */
#include "tarvex/model/hole_check.hpp"

#include "case_name.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using tarvex::Hole;
using tarvex::Ring;
using tarvex::Skat;

// Messages are compared whole, so a change of wording in the check must be repeated here.
const std::string outside = "Вырез должен целиком находиться внутри ската.";
const std::string overlapping = "Вырезы не должны пересекаться друг с другом.";

Ring box(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// A U: the rectangle 0..6 x 0..4 with the notch 2..4 x 2..4 cut from its top.
const Ring u = {{0, 0}, {6, 0}, {6, 4}, {4, 4}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
const Skat plain{1, box(0, 0, 10, 10), "#d6a24c", std::nullopt};
const Skat withOpening{1, box(0, 0, 10, 10), "#d6a24c", std::vector<Hole>{{"b", box(1, 1, 3, 3)}}};
// Globals of one file are initialised from top to bottom, so u has to stay above this line.
const Skat uShaped{1, u, "#d6a24c", std::nullopt};

struct CheckCase {
  const char *name;
  Ring ring;
  Skat skat;
  // No value means the slope's own openings are tested; a list, even an empty one, takes their
  // place.
  std::optional<std::vector<Hole>> others;
  // No value means the ring is accepted.
  std::optional<std::string> message;
};

class ValidateHole : public testing::TestWithParam<CheckCase> {};

TEST_P(ValidateHole, KeepsOpeningsInsideAndApart) {
  const auto &c = GetParam();
  EXPECT_EQ(tarvex::validateHole(c.ring, c.skat, c.others), c.message) << c.name;
}

// The bridging box has corners at x = 1 and x = 5, inside the two arms of the U, yet spans the
// notch between 2 and 4. Holding an opening whole and lying within one involve no crossing sides,
// so they need a test beyond crossings. The last box both reaches x = 12 and cuts the opening at
// 1..3, which pins the order of the two answers.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValidateHole,
    testing::Values(CheckCase{"inside", box(4, 4, 6, 6), plain, std::nullopt, std::nullopt},
                    CheckCase{"vertex_outside", box(8, 8, 11, 9), plain, std::nullopt, outside},
                    CheckCase{"all_vertices_in_but_bridging_the_notch", box(1, 2.5, 5, 3.5),
                              uShaped, std::nullopt, outside},
                    CheckCase{"crosses_an_opening_of_the_slope", box(2, 2, 5, 5), withOpening,
                              std::nullopt, overlapping},
                    CheckCase{"holds_an_opening_whole", box(0.5, 0.5, 4, 4), withOpening,
                              std::nullopt, overlapping},
                    CheckCase{"lies_within_an_opening", box(1.5, 1.5, 2, 2), withOpening,
                              std::nullopt, overlapping},
                    CheckCase{"apart_from_the_opening", box(5, 5, 6, 6), withOpening, std::nullopt,
                              std::nullopt},
                    CheckCase{"empty_list_replaces_the_slope_openings", box(2, 2, 5, 5),
                              withOpening, std::vector<Hole>{}, std::nullopt},
                    CheckCase{"given_list_is_tested", box(5, 5, 7, 7), withOpening,
                              std::vector<Hole>{{"c", box(6, 6, 8, 8)}}, overlapping},
                    CheckCase{"outside_wins_over_overlap", box(2, 2, 12, 5), withOpening,
                              std::nullopt, outside}),
    CaseName{});

} // namespace
