/*
 * Pins down how a hole's index, letter label and number relate, which label a new hole gets, and
 * how side names and hole titles are put together. The index counts from 0 and the number from 1,
 * and one test sends the fifty distinct labels through both conversions so that the two stay in
 * step. Where a table row has a name, it is printed on failure.
 */
#include "tarvex/model/names.hpp"

#include "case_name.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using tarvex::Hole;
using tarvex::Json;

struct LetterCase {
  int index;
  const char *letter;
};

class HoleLetter : public testing::TestWithParam<LetterCase> {};

TEST_P(HoleLetter, FollowsTheAlphabetThenTwoLetters) {
  EXPECT_EQ(tarvex::holeLetter(GetParam().index), GetParam().letter);
}

// Indices 0 to 24 give b to z and 25 to 49 give ab to az. At 50 the pairs start over with ab, so
// labels are distinct only within the first fifty.
INSTANTIATE_TEST_SUITE_P(Cases, HoleLetter,
                         testing::Values(LetterCase{0, "b"}, LetterCase{1, "c"},
                                         LetterCase{24, "z"}, LetterCase{25, "ab"},
                                         LetterCase{49, "az"}, LetterCase{50, "ab"},
                                         LetterCase{74, "az"}));

TEST(HoleLetter, RefusesANegativeIndex) {
  EXPECT_THROW(tarvex::holeLetter(-1), std::out_of_range);
}

struct NumberCase {
  const char *name;
  Json label;
  int number;
};

class HoleNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(HoleNumber, CountsLettersFromOne) {
  EXPECT_EQ(tarvex::holeNumber(GetParam().label), GetParam().number) << GetParam().name;
}

// Pairs count on from the 25 single letters, so ab is 25 + 1 = 26. An empty, null or numeric label
// falls back to 1, while a, which is not among the fifty labels, shares 25 with z.
INSTANTIATE_TEST_SUITE_P(
    Cases, HoleNumber,
    testing::Values(NumberCase{"first_letter", "b", 1}, NumberCase{"second_letter", "c", 2},
                    NumberCase{"last_single_letter", "z", 25}, NumberCase{"first_pair", "ab", 26},
                    NumberCase{"second_pair", "ac", 27}, NumberCase{"last_pair", "az", 50},
                    NumberCase{"empty_label", "", 1}, NumberCase{"missing_label", nullptr, 1},
                    NumberCase{"label_that_is_a_number", 7, 1},
                    NumberCase{"outline_letter_counts_as_unknown_last", "a", 25}),
    CaseName{});

TEST(HoleNumber, EveryLetterGetsItsOwnNumberInOrder) {
  // The loop stops at 50 because that index yields ab again, whose number is 26 and not 51.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(tarvex::holeNumber(tarvex::holeLetter(i)), i + 1) << i;
}

std::vector<Hole> labelled(const std::vector<std::string> &labels) {
  std::vector<Hole> holes;
  for (const auto &label : labels) holes.push_back({label, {}});
  return holes;
}

std::vector<std::string> lettersBut(const std::string &skipped) {
  std::vector<std::string> labels;
  for (int i = 0; i < 50; ++i)
    if (tarvex::holeLetter(i) != skipped) labels.push_back(tarvex::holeLetter(i));
  return labels;
}

struct NextCase {
  const char *name;
  // No list at all must act like an empty one; an empty optional in the expected result means that
  // no label is left.
  std::optional<std::vector<Hole>> holes;
  std::optional<std::string> next;
};

class NextHoleLabel : public testing::TestWithParam<NextCase> {};

TEST_P(NextHoleLabel, TakesTheFirstFreeLetter) {
  EXPECT_EQ(tarvex::nextHoleLabel(GetParam().holes), GetParam().next) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextHoleLabel,
    testing::Values(NextCase{"no_list", std::nullopt, "b"},
                    NextCase{"empty_list", std::vector<Hole>{}, "b"},
                    NextCase{"gap_between_letters", labelled({"b", "d"}), "c"},
                    NextCase{"only_the_last_pair_free", labelled(lettersBut("az")), "az"},
                    NextCase{"all_fifty_taken", labelled(lettersBut("")), std::nullopt}),
    CaseName{});

TEST(SideNames, CarryTheRingLetterAndTheSideNumber) {
  EXPECT_EQ(tarvex::skatSideName(1), "a1");
  EXPECT_EQ(tarvex::skatSideName(12), "a12");
  EXPECT_EQ(tarvex::holeSideName("b", 2), "b2");
  EXPECT_EQ(tarvex::holeSideName("ab", 4), "ab4");
  // The title shows the number and not the letters: ab is the first pair after 25 single letters.
  EXPECT_EQ(tarvex::holeTitle("ab"), "№26");
}

} // namespace
