/*
 * Holds the import of exchange files to its rules. classifyImport takes a parsed file and tells
 * whether it brings sets, a plain list or nothing usable; polysFromIncoming turns such a list into
 * slopes, given the first id to hand out and the room left, and counts what it drops by reason;
 * skatsWord writes a count with its Russian noun. Inputs start as JSON texts, and some tests alter
 * the parsed value afterwards.
 */
#include "tarvex/project/exchange.hpp"

#include "case_name.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

using tarvex::Json;

struct ShapeCase {
  const char *name;
  // Both texts are parsed before they are compared, so spacing does not matter; an expected null
  // means that the file is not taken.
  const char *file;
  const char *expected;
};

class ClassifyImport : public testing::TestWithParam<ShapeCase> {};

TEST_P(ClassifyImport, TellsTheAcceptedShapes) {
  EXPECT_EQ(tarvex::classifyImport(Json::parse(GetParam().file)), Json::parse(GetParam().expected))
      << GetParam().name;
}

// Only the first two sets count, so the list [4] is dropped. A null set keeps its place as an
// empty list, so [2] stays in the second set.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClassifyImport,
    testing::Values(
        ShapeCase{"plug_in_two_sets",
                  R"({"sets":[{"polygons":[1]},{"polygons":[2,3]},{"polygons":[4]}]})",
                  R"({"sets":[[1],[2,3]]})"},
        ShapeCase{"second_set_only", R"({"sets":[null,{"polygons":[2]}]})", R"({"sets":[[],[2]]})"},
        ShapeCase{"project_file", R"({"format":"tarvex-project","sets":[{"polygons":[]},{}]})",
                  R"({"sets":[[],[]]})"},
        ShapeCase{"sets_without_lists_fall_to_polygons", R"({"sets":[{}],"polygons":[5]})",
                  R"({"list":[5]})"},
        ShapeCase{"bare_array", "[1,2]", R"({"list":[1,2]})"},
        ShapeCase{"exchange_file", R"({"exportedAt":"x","nextId":2,"polygons":[1]})",
                  R"({"list":[1]})"},
        ShapeCase{"polygons_not_a_list", R"({"polygons":{}})", "null"},
        ShapeCase{"text", "\"x\"", "null"}, ShapeCase{"null", "null", "null"}),
    CaseName{});

// Sound on its own, so it serves as the entry that must survive beside broken ones.
const char *triangle = R"({"points":[{"x":0,"y":0},{"x":2,"y":0},{"x":0,"y":2}]})";

TEST(PolysFromIncoming, CleansOutlinesAndOpenings) {
  const Json list = Json::parse(R"([
    {"id":99,"color":"<b>","points":[{"x":0,"y":0},{"x":2,"y":0},{"x":4,"y":0},{"x":4,"y":3},
      {"x":4,"y":3},{"x":0,"y":3},{"x":0,"y":0}],
     "holes":[[{"x":1,"y":1},{"x":2,"y":1},{"x":2,"y":2},{"x":1,"y":2}],
              {"label":"\"x","points":[{"x":3,"y":1},{"x":3,"y":1},{"x":3.5,"y":1},{"x":3.5,"y":2}]},
              [{"x":1,"y":1},{"x":1,"y":1},{"x":1,"y":1}]]}])");
  // The slope gets id 4, not its stored 99. Of seven outline points four stay: (2,0) lies on a
  // straight edge, (4,3) comes twice and the last repeats the first.
  const auto incoming = tarvex::polysFromIncoming(list, 4, 50);
  ASSERT_EQ(incoming.slopes.size(), 1u);
  // The stored colour and label are replaced, a bare ring and an object with points come out in
  // one form, and the opening of three equal points is gone.
  EXPECT_EQ(Json(incoming.slopes[0]), Json::parse(R"({"id":4,
    "points":[{"x":0,"y":0},{"x":4,"y":0},{"x":4,"y":3},{"x":0,"y":3}],"color":"#c96f6f",
    "holes":[{"label":"b","points":[{"x":1,"y":1},{"x":2,"y":1},{"x":2,"y":2},{"x":1,"y":2}]},
             {"label":"c","points":[{"x":3,"y":1},{"x":3.5,"y":1},{"x":3.5,"y":2}]}]})"));
}

TEST(PolysFromIncoming, CountsZeroSizeAndSkippedEntries) {
  Json list = Json::parse(std::string("[") + triangle + R"(,
    {"points":[{"x":0,"y":0},{"x":0,"y":0},{"x":0,"y":0},{"x":0,"y":0}]},
    {"points":[{"x":"0","y":0},{"x":2,"y":0},{"x":0,"y":2}]},
    {"points":[{"x":"Infinity","y":5},{"x":0,"y":0},{"x":1,"y":0},{"x":2,"y":0}]},
    "x", {"points":[1,2]},)" +
                          triangle + "," + triangle + "]");
  // As JSON.parse reads 1e400: the importer's number test lets it through, the bound not.
  list[3]["points"][0]["x"] = std::numeric_limits<double>::infinity();
  // Room is spent by entries, not by slopes kept: the first seven of eight give 2 slopes, 3 of
  // zero size and 2 unusable, and only the last triangle is skipped.
  const auto incoming = tarvex::polysFromIncoming(list, 1, 7);
  EXPECT_EQ(incoming.slopes.size(), 2u);
  // Entries left out use up no id, so the triangle at index 6 follows directly on id 1.
  EXPECT_EQ(incoming.slopes[1].id, 2);
  // The outline of four equal points, the bare text, and the entry whose points are 1 and 2.
  EXPECT_EQ(incoming.leftOut.zeroSize, 3);
  EXPECT_EQ(incoming.leftOut.unusable, 2); // a vertex as text, a vertex beyond the bound
  EXPECT_EQ(incoming.skipped, 1);
  EXPECT_EQ(tarvex::polysFromIncoming(list, 1, 0).skipped, 8);
  EXPECT_EQ(tarvex::polysFromIncoming(list, 1, -3).skipped, 8);
}

// Without the vertex beyond the bound the quad would come in as a triangle.
TEST(PolysFromIncoming, DropsAnOutlineWithACoordinateBeyondTheBound) {
  const Json list = Json::parse(R"([{"points":[{"x":0,"y":0},{"x":200000,"y":0},{"x":2,"y":0},
    {"x":0,"y":2}]}])");
  const auto incoming = tarvex::polysFromIncoming(list, 1, 50);
  EXPECT_TRUE(incoming.slopes.empty());
  EXPECT_EQ(incoming.leftOut.unusable, 1);
  EXPECT_EQ(incoming.leftOut.zeroSize, 0);
}

// The importer takes numbers only: a vertex of any other value leaves its outline out,
// `true` as `false` and null, where the project reader takes them as 1 and 0 and names them.
class IncomingVertex : public testing::TestWithParam<std::pair<const char *, Json>> {};

TEST_P(IncomingVertex, ThatIsNoNumberLeavesTheOutlineOut) {
  Json list = Json::parse(std::string("[") + triangle + "," + triangle + "]");
  // Only the second triangle is altered; the first shows that a bad outline does not take its
  // neighbour with it.
  list[1]["points"][1]["x"] = GetParam().second;
  const auto incoming = tarvex::polysFromIncoming(list, 1, 50);
  EXPECT_EQ(incoming.slopes.size(), 1u);
  EXPECT_EQ(incoming.leftOut.unusable, 1);
  EXPECT_EQ(incoming.leftOut.zeroSize, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, IncomingVertex,
                         testing::Values(std::pair{"true", Json(true)},
                                         std::pair{"false", Json(false)},
                                         std::pair{"null", Json(nullptr)},
                                         std::pair{"text", Json("2")}),
                         [](const auto &info) { return std::string(info.param.first); });

struct WordCase {
  double n;
  const char *text;
};

// The last digit decides, so 21 goes with 1 and 22 with 2, but 11, 12 and 14 go with 5, and so do
// 111 and 112.
TEST(SkatsWord, TakesThePluralOfTheLastDigits) {
  for (const auto &[n, text] :
       {WordCase{1, "1 скат"}, WordCase{2, "2 ската"}, WordCase{4, "4 ската"},
        WordCase{5, "5 скатов"}, WordCase{11, "11 скатов"}, WordCase{12, "12 скатов"},
        WordCase{14, "14 скатов"}, WordCase{21, "21 скат"}, WordCase{22, "22 ската"},
        WordCase{111, "111 скатов"}, WordCase{112, "112 скатов"}, WordCase{0, "0 скатов"},
        WordCase{101, "101 скат"}})
    EXPECT_EQ(tarvex::skatsWord(n), text);
}

} // namespace
