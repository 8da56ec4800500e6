// Openings from templates: placed by their offsets, checked against the slope and the
// session's other openings, and refused in the words of the opening's own side names.
#include "tarvex/model/ring_relations.hpp"
#include "tarvex/templates/hole_place.hpp"

#include "case_name.hpp"
#include "templates_support.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using tarvex::Hole;
using tarvex::HolePlacement;
using tarvex::Ring;
using tarvex::Skat;
using tarvex::TplRefusal;
using tarvex::TplValues;

const std::string OUTSIDE = "Вырез должен целиком находиться внутри ската.";
const std::string OVERLAP = "Вырезы не должны пересекаться друг с другом.";

const Skat SLOPE{1, {{0, 0}, {10, 0}, {10, 6}, {0, 6}}, "#d6a24c", std::nullopt};
// A 2.6 by 1.6 rectangle with its lower left corner at (1, 1), the very ring rectAt(1, 1)
// produces; the equal-opening case depends on that match.
const Hole FIRST{"b", {{1, 1}, {3.6, 1}, {3.6, 2.6}, {1, 2.6}}};

TplValues rectAt(double x, double y) {
  return {{"a1", 2.6}, {"a2", 1.6}, {"x", x}, {"y", y}};
}

// Separates the two outcomes of placeHoleTemplate. A figure that cannot be built comes back as a
// TplRefusal, which here records a failure and yields an empty placement; a figure that was built
// but may not be cut is still a HolePlacement, with the reason in problem.
HolePlacement placed(const TplValues &v, const std::optional<std::vector<Hole>> &holes,
                     const std::optional<Skat> &skat = SLOPE) {
  auto result = tarvex::placeHoleTemplate("h_rect", "s", v, skat, holes, "c");
  EXPECT_TRUE(std::holds_alternative<HolePlacement>(result));
  if (auto *place = std::get_if<HolePlacement>(&result)) return *place;
  return {};
}

TEST(HolePlacement, MovesTheShapeByTheOffsets) {
  const auto place = placed(rectAt(1, 1), std::vector<Hole>{});
  EXPECT_TRUE(tpltest::sameRing(place.ring, {{1, 1}, {3.6, 1}, {3.6, 2.6}, {1, 2.6}}, 0));
  EXPECT_EQ(place.problem, std::nullopt);
}

TEST(HolePlacement, RoundsTheRingToAMicron) {
  const auto place = placed(rectAt(1.0 / 3, 2.0 / 3), std::vector<Hole>{});
  // Exact comparison works because the result is rounded to six decimals: 1/3 becomes 0.333333 and
  // 2/3 becomes 0.666667. ring[0] is the corner that lands on the offsets themselves.
  EXPECT_EQ(place.ring[0].x, 0.333333);
  EXPECT_EQ(place.ring[0].y, 0.666667);
}

// With x = 0 two corners lie on the slope's left side. The expected answer is taken from
// pointInRing rather than written down, so placement and the point test must agree on whether the
// outline counts as inside.
TEST(HolePlacement, OnTheSlopeOutlineFollowsThePointTest) {
  const auto place = placed(rectAt(0, 1), std::vector<Hole>{});
  bool allInside = true;
  for (const auto &p : place.ring) allInside = allInside && tarvex::pointInRing(p, SLOPE.points);
  EXPECT_EQ(place.problem, allInside ? std::nullopt : std::optional<std::string>(OUTSIDE));
}

struct PlaceCase {
  const char *name;
  TplValues v;
  std::optional<std::vector<Hole>> holes;
  // Empty when the opening may be cut.
  std::optional<std::string> problem;
};

class HolePlacementCheck : public testing::TestWithParam<PlaceCase> {};

TEST_P(HolePlacementCheck, ReportsWhyTheOpeningMayNotBeCut) {
  const auto &c = GetParam();
  const auto place = placed(c.v, c.holes);
  EXPECT_EQ(place.problem, c.problem);
  EXPECT_EQ(place.ring.size(), 4u) << "the ring comes back to be shown in red";
}

// The slope spans 10 by 6 and the opening 2.6 by 1.6, so y = 5 reaches 6.6 and leaves it. Offsets
// (2, 1.5) cover x 2 to 4.6 and y 1.5 to 3.1, across FIRST, which ends at (3.6, 2.6); x = 5 starts
// beyond it. The last case repeats the overlapping offsets with an empty list and must pass: the
// conflict came from the list handed in.
INSTANTIATE_TEST_SUITE_P(
    Cases, HolePlacementCheck,
    testing::Values(
        PlaceCase{"inside", rectAt(1, 1), std::vector<Hole>{}, std::nullopt},
        PlaceCase{"past_the_left_side", rectAt(-0.1, 1), std::vector<Hole>{}, OUTSIDE},
        PlaceCase{"past_the_top", rectAt(5, 5), std::vector<Hole>{}, OUTSIDE},
        PlaceCase{"over_an_earlier_opening", rectAt(2, 1.5), std::vector<Hole>{FIRST}, OVERLAP},
        PlaceCase{"equal_to_an_earlier_opening", rectAt(1, 1), std::vector<Hole>{FIRST}, OVERLAP},
        PlaceCase{"clear_of_an_earlier_opening", rectAt(5, 1), std::vector<Hole>{FIRST},
                  std::nullopt},
        PlaceCase{"working_list_stands_for_the_slope_openings", rectAt(2, 1.5), std::vector<Hole>{},
                  std::nullopt}),
    CaseName{});

// A missing slope is reported in problem, not as a refusal, so the caller still gets a placement.
TEST(HolePlacement, WithoutTheSlopeSaysSo) {
  const auto place = placed(rectAt(1, 1), std::vector<Hole>{}, std::nullopt);
  EXPECT_EQ(place.problem, "Скат не найден.");
}

struct RenamedCase {
  const char *name;
  const char *id;
  const char *mode;
  TplValues v;
  const char *letter;
  std::string error;
  // Input keys keep the template's own names here: the text may say c3 while bad holds a3, the key
  // the value was entered under.
  std::vector<std::string> bad;
};

class HoleRefusal : public testing::TestWithParam<RenamedCase> {};

TEST_P(HoleRefusal, NamesSidesByTheOpeningsLetter) {
  const auto &c = GetParam();
  const auto result =
      tarvex::placeHoleTemplate(c.id, c.mode, c.v, SLOPE, std::vector<Hole>{}, c.letter);
  const auto *refusal = std::get_if<TplRefusal>(&result);
  ASSERT_NE(refusal, nullptr) << "placed an opening";
  EXPECT_EQ(refusal->error, c.error);
  EXPECT_EQ(refusal->bad, c.bad);
}

// h_house and h_tri fail because half the width is the leg under a slanted side: 2.6 / 2 = 1.3 is
// no shorter than a3 = 1.3, and 3 / 2 = 1.5 exceeds a2 = 1. In h_hex the top equals the bottom at
// 2.8. A side of 0.005 already counts as zero, and that refusal, like a missing y or a slope
// template's id, marks no field as bad.
INSTANTIATE_TEST_SUITE_P(
    Cases, HoleRefusal,
    testing::Values(RenamedCase{"solver_refusal_by_one_letter",
                                "h_house",
                                "side",
                                {{"a1", 2.6}, {"a2", 1.2}, {"a3", 1.3}, {"x", 1}, {"y", 1}},
                                "c",
                                "Гипотенуза c3 должна быть длиннее катета.",
                                {"a3"}},
                    RenamedCase{"solver_refusal_by_two_letters",
                                "h_tri",
                                "side",
                                {{"a1", 3}, {"a2", 1}, {"x", 1}, {"y", 1}},
                                "ab",
                                "Гипотенуза ab2 должна быть длиннее катета.",
                                {"a2"}},
                    RenamedCase{"common_side_message",
                                "h_rect",
                                "s",
                                {{"a1", 0.005}, {"a2", 1}, {"x", 1}, {"y", 1}},
                                "d",
                                "Сторона d1 получается нулевой — проверьте размеры.",
                                {}},
                    RenamedCase{
                        "text_without_sides_unchanged",
                        "h_hex",
                        "h",
                        {{"a1", 2.8}, {"a2", 1.1}, {"a4", 2.8}, {"h", 1.9}, {"x", 1}, {"y", 1}},
                        "c",
                        "Ширина верха должна быть меньше ширины низа.",
                        {"a4"}},
                    RenamedCase{"missing_offset",
                                "h_rect",
                                "s",
                                {{"a1", 2}, {"a2", 1}, {"x", 1}},
                                "b",
                                "Не удалось построить фигуру — проверьте размеры.",
                                {}},
                    RenamedCase{"slope_template_is_no_opening",
                                "rect",
                                "s",
                                {{"a1", 2}, {"a2", 1}, {"x", 1}, {"y", 1}},
                                "b",
                                "Не удалось построить фигуру.",
                                {}}),
    CaseName{});

struct RenameCase {
  const char *name;
  const char *text;
  const char *letter;
  const char *renamed;
};

class RenameSideKeys : public testing::TestWithParam<RenameCase> {};

TEST_P(RenameSideKeys, RenamesSideKeysOnly) {
  const auto &c = GetParam();
  EXPECT_EQ(tarvex::renameSideKeys(c.text, c.letter), c.renamed);
}

// A key is the letter a with a nonzero digit that does not continue a word: a0, a lone a and the
// a1 in ka1 stay, while the bracketed a2 changes. The middle dot is several bytes in UTF-8 and
// must not be taken for part of a word, so 2·a1 becomes 2·b1.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenameSideKeys,
    testing::Values(RenameCase{"several_keys", "a1 + a3 и a9", "c", "c1 + c3 и c9"},
                    RenameCase{"after_a_middle_dot", "2·a1 + w", "b", "2·b1 + w"},
                    RenameCase{"two_letter_label", "Сторона a4 длиннее 100 м.", "az",
                               "Сторона az4 длиннее 100 м."},
                    RenameCase{"inside_a_word_or_without_digit", "ka1 a a0 (a2)", "c",
                               "ka1 a a0 (c2)"},
                    RenameCase{"other_keys_kept", "h2 x2 w d", "c", "h2 x2 w d"}),
    CaseName{});

} // namespace
