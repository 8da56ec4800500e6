/*
 * Checks how raw JSON openings become labelled records, and how the rings of a slope's openings
 * are collected from JSON or from a slope record. Normalising is tested for two things at once:
 * which entries survive, and which letters the survivors carry. Bad points are dropped first and
 * the ring is judged on what is left, so several tests add bad points to a good square and expect
 * the square back.
 */
#include "tarvex/model/holes.hpp"

#include "tarvex/model/names.hpp"

#include "case_name.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using tarvex::Hole;
using tarvex::Json;
using tarvex::Ring;

const Json squareJson = Json::parse(R"([{"x":0,"y":0},{"x":1,"y":0},{"x":1,"y":1},{"x":0,"y":1}])");
const Ring square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// Keeps the order and the count, so comparing labels also shows which openings were dropped.
std::vector<std::string> labelsOf(const std::vector<Hole> &holes) {
  std::vector<std::string> labels;
  for (const auto &hole : holes) labels.push_back(hole.label);
  return labels;
}

struct NormalizeCase {
  const char *name;
  Json raw;
  std::vector<std::string> labels;
};

class NormalizeHoles : public testing::TestWithParam<NormalizeCase> {};

TEST_P(NormalizeHoles, KeepsUsableOpeningsWithTheirLetters) {
  EXPECT_EQ(labelsOf(tarvex::normalizeHoles(GetParam().raw)), GetParam().labels) << GetParam().name;
}

// Each inner pair starts with a string, so the braces build a JSON object and not an array.
Json labelled(const char *label, const Json &ring) {
  return {{"label", label}, {"points", ring}};
}

// Letters start at "b", and a new one skips those already taken: after a stored "c" the next two
// openings get "b" and "d". An entry that is dropped uses up no letter, so a square after three
// unusable entries is still "b". Of the five mixed points only (0, 0) and (1, 1) have two numbers,
// too few for a ring.
INSTANTIATE_TEST_SUITE_P(
    Cases, NormalizeHoles,
    testing::Values(
        NormalizeCase{"not_an_array", Json{{"points", squareJson}}, {}},
        NormalizeCase{"null", nullptr, {}},
        NormalizeCase{"bare_rings_get_letters",
                      Json::array({squareJson, squareJson, squareJson}),
                      {"b", "c", "d"}},
        NormalizeCase{"stored_labels_are_kept_and_skipped",
                      Json::array({labelled("c", squareJson), squareJson, squareJson}),
                      {"c", "b", "d"}},
        NormalizeCase{"empty_label_gets_a_letter", Json::array({labelled("", squareJson)}), {"b"}},
        // Labels reach the drawings and the page's markup: only opening letters are kept.
        NormalizeCase{"labels_that_are_not_opening_letters",
                      Json::array({labelled("<img src=x>", squareJson), labelled("a", squareJson),
                                   labelled("B", squareJson), labelled("abc", squareJson),
                                   labelled("zz", squareJson), labelled("ж", squareJson)}),
                      {"b", "c", "d", "e", "zz", "f"}},
        NormalizeCase{"duplicate_stored_labels_are_not_tested",
                      Json::array({labelled("b", squareJson), labelled("b", squareJson)}),
                      {"b", "b"}},
        NormalizeCase{"ring_that_is_not_an_array",
                      Json::array({Json{{"points", "none"}}, 5, nullptr, squareJson}),
                      {"b"}},
        NormalizeCase{
            "two_points", Json::array({Json::parse(R"([{"x":0,"y":0},{"x":1,"y":0}])")}), {}},
        NormalizeCase{"only_two_numeric_points_of_five",
                      Json::array({Json::parse(
                          R"([{"x":0,"y":0},{"x":"1","y":0},{"x":1,"y":1},{"y":1},null])")}),
                      {}},
        NormalizeCase{"points_on_one_line",
                      Json::array({Json::parse(R"([{"x":0,"y":0},{"x":1,"y":0},{"x":2,"y":0}])")}),
                      {}}),
    CaseName{});

TEST(NormalizeHoles, CopiesOnlyTheCoordinates) {
  // The unknown keys sit at both levels, on the opening and on its points, and neither kind may
  // come through.
  const Json raw = Json::parse(R"([{"label":"b","extra":1,"points":[
      {"x":0,"y":0,"z":5},{"x":2,"y":0},{"x":2,"y":2,"note":"n"}]}])");
  const auto holes = tarvex::normalizeHoles(raw);
  ASSERT_EQ(holes.size(), 1u);
  EXPECT_EQ(Json(holes[0]), Json::parse(R"({"label":"b","points":[
      {"x":0,"y":0},{"x":2,"y":0},{"x":2,"y":2}]})"));
}

// A coordinate that is not finite would poison every measure of the slope.
TEST(NormalizeHoles, DropsPointsWithCoordinatesThatAreNotFinite) {
  Json ring = squareJson;
  // JSON text has no way to write infinity or NaN, so these points are added as values instead of
  // being parsed.
  ring.push_back({{"x", std::numeric_limits<double>::infinity()}, {"y", 0.5}});
  ring.push_back({{"x", 0.5}, {"y", std::numeric_limits<double>::quiet_NaN()}});
  const auto holes = tarvex::normalizeHoles(Json::array({ring}));
  ASSERT_EQ(holes.size(), 1u);
  EXPECT_EQ(holes[0].points, square);
}

// A crafted coordinate far beyond any building would freeze the layout of its slope.
TEST(NormalizeHoles, DropsPointsBeyondTheFileBound) {
  Json ring = squareJson;
  // One point is too far on x in the positive direction, the other on y in the negative. The other
  // coordinate of each is an ordinary 0.5, so the far one alone can cause the drop.
  ring.push_back({{"x", 100000.5}, {"y", 0.5}});
  ring.push_back({{"x", 0.5}, {"y", -1e9}});
  const auto holes = tarvex::normalizeHoles(Json::array({ring}));
  ASSERT_EQ(holes.size(), 1u);
  EXPECT_EQ(holes[0].points, square);
}

TEST(NormalizeHoles, DropsAnOpeningLeftDegenerateByBadPoints) {
  Json ring = Json::parse(R"([{"x":0,"y":0},{"x":1,"y":0},{"x":1,"y":1}])");
  // Without this point, (0, 0), (1, 0) and the added (2, 0) remain: enough points for a ring, but
  // all on one line. The opening must therefore be judged after the bad point is gone, and the
  // square behind it still gets "b".
  ring[2]["y"] = std::numeric_limits<double>::quiet_NaN();
  ring.push_back({{"x", 2}, {"y", 0}});
  const auto holes = tarvex::normalizeHoles(Json::array({ring, squareJson}));
  ASSERT_EQ(holes.size(), 1u);
  EXPECT_EQ(holes[0].label, "b");
}

TEST(NormalizeHoles, KeepsOpeningsBeyondTheLastLetter) {
  Json many = Json::array();
  for (int i = 0; i < 51; ++i) many.push_back(squareJson);
  const auto holes = tarvex::normalizeHoles(many);
  // Running out of letters must not lose an opening: the 50th gets "az" and the 51st is kept with
  // "z".
  ASSERT_EQ(holes.size(), 51u);
  EXPECT_EQ(holes[49].label, "az");
  EXPECT_EQ(holes[50].label, "z");
}

// The number, the two-point ring and the record without points are skipped without spoiling their
// neighbours. The slope's own outline is not among the results, which is why two squares are
// expected and not three.
TEST(HoleRings, OfAPageSlopeTakeRecordsAndBareRings) {
  const Json slope = {{"id", 1},
                      {"points", squareJson},
                      {"holes", Json::array({labelled("b", squareJson), squareJson, 7,
                                             Json::parse(R"([{"x":0,"y":0},{"x":1,"y":0}])"),
                                             Json{{"label", "c"}}})}};
  EXPECT_EQ(tarvex::holeRings(slope), (std::vector<Ring>{square, square}));
}

TEST(HoleRings, OfNothingAreNone) {
  EXPECT_TRUE(tarvex::holeRings(Json(nullptr)).empty());
  // A "holes" value that is not an array counts as no openings.
  EXPECT_TRUE(tarvex::holeRings(Json{{"points", squareJson}, {"holes", "x"}}).empty());
}

// The record form filters too: opening "c" has a single point and is left out, and a slope with no
// list of openings gives an empty result.
TEST(HoleRings, OfASlopeRecordSkipOpeningsWithoutArea) {
  tarvex::Skat slope{1, square, "#d6a24c", std::vector<Hole>{{"b", square}, {"c", {{0, 0}}}}};
  EXPECT_EQ(tarvex::holeRings(slope), std::vector<Ring>{square});
  EXPECT_TRUE(tarvex::holeRings(tarvex::Skat{1, square, "#d6a24c", std::nullopt}).empty());
}

} // namespace
