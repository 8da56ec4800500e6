/*
 * Checks the rules an editing session applies to the openings of a slope: what is wrong with each,
 * how the faults are worded, which letter comes next and whether a new ring is accepted. The
 * problem list from sessionHoleProblems has the form that sessionErrorText takes, one optional
 * phrase per opening. sessionAddRing hands out letters under the same rule as sessionNextLetter,
 * so both are given the openings in place and the letters deleted during the session.
 */
#include "tarvex/editor/hole_session.hpp"

#include "case_name.hpp"
#include "ring_shapes.hpp"

#include "tarvex/model/names.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using tarvex::Hole;
using tarvex::Ring;
using tarvex::shapes::traced;
using Problems = std::vector<std::optional<std::string>>;

// These four phrases are the end of a sentence: the error text puts the opening's number in front,
// as in "Вырез №2 выходит за пределы ската". Their wording has to stay in step with what
// sessionHoleProblems returns.
const std::string outside = "выходит за пределы ската";
const std::string crossing = "пересекается с другим вырезом";
const std::string flat = "не имеет площади";
const std::string itself = "пересекает сам себя";

Ring box(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

const Ring square = box(0, 0, 10, 10);
// A U: the rectangle 0..6 x 0..4 with the notch 2..4 x 2..4 cut from its top.
const Ring uShape = {{0, 0}, {6, 0}, {6, 4}, {4, 4}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
// Three points on one line, so the ring has no area.
const Ring sliver = {{1, 1}, {2, 1}, {3, 1}};

struct ProblemCase {
  const char *name;
  Ring outline;
  std::vector<Hole> holes;
  // One entry per opening, in the order of holes; an empty entry means no fault.
  Problems expected;
};

class SessionHoleProblems : public testing::TestWithParam<ProblemCase> {};

TEST_P(SessionHoleProblems, NamesWhatIsWrongWithEachOpening) {
  const auto &c = GetParam();
  EXPECT_EQ(tarvex::sessionHoleProblems(c.outline, c.holes), c.expected) << c.name;
}

// Each opening gets one phrase at most, and the cases fix which fault wins: leaving the slope
// comes before overlapping, and crossing itself before having no area. The bow tie shows the
// latter, as its two halves cancel to a signed area of zero and it is still reported as crossing
// itself. An opening that leaves the slope still counts as a neighbour: box(8, 8, 12, 9) is
// reported as outside, while the one it overlaps is reported as overlapping.
INSTANTIATE_TEST_SUITE_P(
    Cases, SessionHoleProblems,
    testing::Values(ProblemCase{"apart_and_inside",
                                square,
                                {{"b", box(1, 1, 3, 3)}, {"c", box(5, 5, 7, 7)}},
                                {std::nullopt, std::nullopt}},
                    ProblemCase{"vertex_outside", square, {{"b", box(8, 8, 11, 9)}}, {outside}},
                    ProblemCase{"every_vertex_inside_but_a_side_crossing_the_notch",
                                uShape,
                                {{"b", box(1, 2.5, 5, 3.5)}},
                                {outside}},
                    ProblemCase{"overlapping_openings_are_both_reported",
                                square,
                                {{"b", box(1, 1, 4, 4)}, {"c", box(3, 3, 6, 6)}},
                                {crossing, crossing}},
                    ProblemCase{"one_enclosing_another_without_crossing",
                                square,
                                {{"b", box(1, 1, 8, 8)}, {"c", box(2, 2, 3, 3)}},
                                {crossing, crossing}},
                    ProblemCase{"leaving_the_slope_wins_over_overlapping",
                                square,
                                {{"b", box(8, 8, 12, 9)}, {"c", box(7, 7, 9, 9)}},
                                {outside, crossing}},
                    ProblemCase{"a_flattened_opening_has_no_area", square, {{"b", sliver}}, {flat}},
                    // Four times round: the bill would subtract its area four times.
                    ProblemCase{"an_opening_traced_four_times",
                                square,
                                {{"b", traced(box(1, 1, 2, 2), 4)}, {"c", box(5, 5, 6, 6)}},
                                {itself, std::nullopt}},
                    ProblemCase{"a_bow_tie_opening",
                                square,
                                {{"b", {{1, 1}, {3, 2}, {3, 1}, {1, 2}}}},
                                {itself}},
                    ProblemCase{"a_flattened_opening_outside_is_outside",
                                square,
                                {{"b", {{9, 1}, {10.5, 1}, {12, 1}}}},
                                {outside}},
                    ProblemCase{"no_openings", square, {}, {}}),
    CaseName{});

struct TextCase {
  const char *name;
  // The points are left empty in the cases, as the text depends on the labels and the problems
  // alone.
  std::vector<Hole> holes;
  Problems problems;
  std::string expected;
};

class SessionErrorText : public testing::TestWithParam<TextCase> {};

TEST_P(SessionErrorText, ListsFaultyOpeningsByNumber) {
  const auto &c = GetParam();
  EXPECT_EQ(tarvex::sessionErrorText(c.holes, c.problems), c.expected) << c.name;
}

// The number comes from the letter, not from the place in the list: b is 1, c is 2, d is 3, and
// ab, which follows z, is 26. So "d" in first place is reported as №3. The word "Вырез" stands
// once at the start, later openings add just their number after a semicolon, and no faults give an
// empty string.
INSTANTIATE_TEST_SUITE_P(
    Cases, SessionErrorText,
    testing::Values(
        TextCase{"none_faulty", {{"b", {}}, {"c", {}}}, {std::nullopt, std::nullopt}, ""},
        TextCase{"one_faulty",
                 {{"b", {}}, {"c", {}}},
                 {std::nullopt, outside},
                 "Вырез №2 выходит за пределы ската"},
        TextCase{"several_faulty_by_their_own_letters",
                 {{"d", {}}, {"c", {}}, {"ab", {}}},
                 {crossing, std::nullopt, flat},
                 "Вырез №3 пересекается с другим вырезом; №26 не имеет площади"}),
    CaseName{});

// Openings with the letters numbered from up to but not including to, counted from 0. They share
// one box, because the cases that use them turn on letters and count, not on shape.
std::vector<Hole> lettered(int from, int to) {
  std::vector<Hole> holes;
  for (int i = from; i < to; ++i) holes.push_back({tarvex::holeLetter(i), box(0, 0, 1, 1)});
  return holes;
}

// The same half-open range as lettered, but labels alone, to stand for deleted openings.
std::vector<std::string> letters(int from, int to) {
  std::vector<std::string> labels;
  for (int i = from; i < to; ++i) labels.push_back(tarvex::holeLetter(i));
  return labels;
}

struct LetterCase {
  const char *name;
  std::vector<Hole> holes;
  // Letters deleted earlier in the session; they stay taken until it ends.
  std::vector<std::string> removed;
  std::optional<std::string> expected;
};

class SessionNextLetter : public testing::TestWithParam<LetterCase> {};

TEST_P(SessionNextLetter, NeverHandsOutALetterTwiceWithinASession) {
  const auto &c = GetParam();
  EXPECT_EQ(tarvex::sessionNextLetter(c.holes, c.removed), c.expected) << c.name;
}

// The lowest letter neither in use nor deleted is taken, so with b and d in use and nothing
// deleted the gap at c is filled. There are 50 letters, b to z and then ab to az: with the first
// 49 in use az is left, and with 45 in use and the other 5 deleted there is none.
INSTANTIATE_TEST_SUITE_P(
    Cases, SessionNextLetter,
    testing::Values(LetterCase{"empty_slope", {}, {}, "b"},
                    LetterCase{"deleted_letter_is_not_reused", {{"b", {}}}, {"c"}, "d"},
                    LetterCase{"a_later_session_frees_it", {{"b", {}}, {"d", {}}}, {}, "c"},
                    LetterCase{"the_last_free_letter", lettered(0, 49), {}, "az"},
                    LetterCase{"every_letter_in_use", lettered(0, 50), {}, std::nullopt},
                    LetterCase{"every_letter_in_use_or_deleted", lettered(0, 45), letters(45, 50),
                               std::nullopt}),
    CaseName{});

const std::string tooMany = "Новый вырез не добавлен: на скате может быть не больше 50 вырезов.";
// The leading space matters, since this sentence is appended directly to tooMany.
const std::string freedOnSave = " Номера удалённых вырезов освободятся после «Сохранить в список».";

struct AddCase {
  const char *name;
  Ring pts;
  std::vector<Hole> holes;
  std::vector<std::string> removed;
  std::optional<Hole> hole;
  // Empty when the ring is accepted, but also when it has too few points to be a ring; an empty
  // refusal alone does not mean that a hole was added.
  std::string refusal;
};

class SessionAddRing : public testing::TestWithParam<AddCase> {};

TEST_P(SessionAddRing, CleansTheRingAndLettersItOrSaysWhyNot) {
  const auto &c = GetParam();
  const auto addition = tarvex::sessionAddRing(c.pts, c.holes, c.removed);
  EXPECT_EQ(addition.hole, c.hole) << c.name;
  EXPECT_EQ(addition.refusal, c.refusal) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SessionAddRing,
    testing::Values(
        AddCase{"collinear_vertex_removed",
                {{1, 1}, {2, 1}, {3, 1}, {3, 3}, {1, 3}},
                {{"b", {}}},
                {"c"},
                Hole{"d", box(1, 1, 3, 3)},
                ""},
        AddCase{"vertex_just_off_the_line_kept",
                {{1, 1}, {2, 1.0011}, {3, 1}, {3, 3}, {1, 3}},
                {},
                {},
                Hole{"b", {{1, 1}, {2, 1.0011}, {3, 1}, {3, 3}, {1, 3}}},
                ""},
        AddCase{"too_few_points_join_silently_nowhere", {{1, 1}, {2, 2}}, {}, {}, std::nullopt, ""},
        AddCase{
            "three_on_a_line", sliver, {}, {}, std::nullopt, "Вырез нулевой площади не добавлен."},
        // 1.4 mm² as drawn; the clean-up drops a corner and leaves half of that.
        AddCase{"flat_after_cleanup",
                box(1, 1, 3, 1.0000007),
                {},
                {},
                std::nullopt,
                "Вырез нулевой площади не добавлен."},
        AddCase{"fifty_first_opening", box(1, 1, 2, 2), lettered(0, 50), {}, std::nullopt, tooMany},
        AddCase{"fifty_first_with_deleted_ones", box(1, 1, 2, 2), lettered(0, 48), letters(48, 50),
                std::nullopt, tooMany + freedOnSave}),
    CaseName{});

} // namespace
