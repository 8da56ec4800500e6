// What the project reader says of each set: the slopes it kept with a coordinate taken as
// 0 or 1, and the slopes it left out, by the reason that left each out.
#include "tarvex/project/set_file.hpp"

#include "case_name.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using tarvex::Json;

// A 4 × 4 m square from (2, 2), the `key` coordinate of its first vertex replaced when
// given: read as 0 or 1, either leaves a simple outline.
Json square(const char *key = nullptr, const Json &value = nullptr) {
  Json points = Json::parse(R"([{"x":2,"y":2},{"x":6,"y":2},{"x":6,"y":6},{"x":2,"y":6}])");
  if (key) points[0][key] = value;
  return Json{{"points", points}};
}

Json points(const char *text) {
  return Json{{"points", Json::parse(text)}};
}

// A note with the counts that a case does not give at 0.
Json note(const char *given) {
  Json full =
      Json::parse(R"({"takenAsZero":[],"takenAsOne":[],"zeroSize":0,"unusable":0,"selfCrossing":0,
                              "openingsLeftOut":0,"openingsOverLimit":0,"openingsUnusable":0,
                              "openingsLostVertices":0})");
  full.update(Json::parse(given));
  return full;
}

Json read(const Json &first, const Json &second = Json::array()) {
  const Json doc{{"format", "tarvex-project"},
                 {"sets", Json::array({Json{{"polygons", first}}, Json{{"polygons", second}}})}};
  return tarvex::readProject(doc, {}, "2026-12-17");
}

constexpr double infinity = std::numeric_limits<double>::infinity();

struct NoteCase {
  std::string name;
  Json slope; // read between two sound squares
  Json note;
  std::size_t kept; // slopes of the set opened
};

class ReadNotes : public testing::TestWithParam<NoteCase> {};

TEST_P(ReadNotes, NameWhatWasTakenAsANumberAndCountWhatWasLeftOut) {
  const auto &c = GetParam();
  const Json project = read(Json::array({square(), c.slope, square()}));
  ASSERT_TRUE(project.contains("readNotes")) << project.dump();
  EXPECT_EQ(project.at("readNotes")[0], c.note);
  EXPECT_EQ(project.at("readNotes")[1], note("{}"));
  const Json &polygons = project.at("sets")[0].at("polygons");
  ASSERT_EQ(polygons.size(), c.kept);
  // The sound slopes open as stored, whatever happened beside them.
  EXPECT_EQ(polygons.front().at("points"), square().at("points"));
  EXPECT_EQ(polygons.back().at("points"), square().at("points"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadNotes,
    testing::Values(
        NoteCase{"sound", square(), note("{}"), 3},
        // Read as 0 the square becomes a 20 m² quad: kept, as files have always opened, and named.
        NoteCase{"null_coordinate_kept", square("x", nullptr), note(R"({"takenAsZero":[2]})"), 3},
        NoteCase{"empty_text_kept", square("y", ""), note(R"({"takenAsZero":[2]})"), 3},
        NoteCase{"blank_text_kept", square("x", " \t"), note(R"({"takenAsZero":[2]})"), 3},
        NoteCase{"false_kept", square("x", false), note(R"({"takenAsZero":[2]})"), 3},
        NoteCase{"empty_array_kept", square("x", Json::array()), note(R"({"takenAsZero":[2]})"), 3},
        // Read as 1 the square becomes another quad, as `false` makes one of 0: named alike.
        NoteCase{"true_kept", square("x", true), note(R"({"takenAsOne":[2]})"), 3},
        NoteCase{"true_and_false_kept",
                 points(R"([{"x":2,"y":false},{"x":6,"y":true},{"x":6,"y":6},{"x":2,"y":6}])"),
                 note(R"({"takenAsZero":[2],"takenAsOne":[2]})"), 3},
        NoteCase{"array_of_true_is_no_number", square("x", Json::array({true})),
                 note(R"({"unusable":1})"), 2},
        NoteCase{"zero_written_as_text_is_no_change", square("x", "0"), note("{}"), 3},
        NoteCase{"number_written_as_text_is_no_change", square("x", " 6 "), note("{}"), 3},
        // Read as 0, the vertex (6, 6) goes to (6, 0) and the sides cross: the coordinate is
        // the cause.
        NoteCase{"null_that_makes_sides_cross",
                 points(R"([{"x":2,"y":2},{"x":6,"y":2},{"x":6,"y":null},{"x":2,"y":6}])"),
                 note(R"({"unusable":1})"), 2},
        NoteCase{"null_that_leaves_no_area",
                 points(R"([{"x":0,"y":0},{"x":null,"y":4},{"x":0,"y":8}])"),
                 note(R"({"unusable":1})"), 2},
        NoteCase{"true_that_leaves_no_area",
                 points(R"([{"x":0,"y":0},{"x":true,"y":1},{"x":2,"y":2}])"),
                 note(R"({"unusable":1})"), 2},
        NoteCase{"coordinate_read_as_infinity", square("x", infinity), note(R"({"unusable":1})"),
                 2},
        NoteCase{"coordinate_past_the_bound", square("x", 100001), note(R"({"unusable":1})"), 2},
        NoteCase{"text_that_spells_no_number", square("x", "6 m"), note(R"({"unusable":1})"), 2},
        NoteCase{"missing_coordinate", points(R"([{"x":0,"y":0},{"y":4},{"x":4,"y":4}])"),
                 note(R"({"unusable":1})"), 2},
        NoteCase{"null_point", points(R"([{"x":0,"y":0},null,{"x":4,"y":4},{"x":0,"y":4}])"),
                 note(R"({"unusable":1})"), 2},
        NoteCase{"two_points", points(R"([{"x":0,"y":0},{"x":4,"y":4}])"),
                 note(R"({"zeroSize":1})"), 2},
        NoteCase{"points_on_one_line", points(R"([{"x":0,"y":0},{"x":2,"y":2},{"x":4,"y":4}])"),
                 note(R"({"zeroSize":1})"), 2},
        NoteCase{"no_points", Json{{"id", 2}}, note(R"({"zeroSize":1})"), 2},
        NoteCase{"not_a_record", 42, note(R"({"zeroSize":1})"), 2},
        NoteCase{"bow_tie", points(R"([{"x":0,"y":0},{"x":4,"y":4},{"x":4,"y":0},{"x":0,"y":2}])"),
                 note(R"({"selfCrossing":1})"), 2}),
    CaseName{});

// Numbers are those of the set as opened: the slopes left out before a slope move it up.
TEST(ReadNotes, NumberTheSlopesOfEachSetAsOpened) {
  const Json twoPoints = points(R"([{"x":0,"y":0},{"x":4,"y":4}])");
  const Json project =
      read(Json::array({twoPoints, square("x", nullptr), square("y", ""), square()}),
           Json::array({square(), square("x", infinity), square(), square("y", nullptr),
                        square("x", nullptr)}));
  EXPECT_EQ(project.at("readNotes")[0], note(R"({"takenAsZero":[1,2],"zeroSize":1})"));
  EXPECT_EQ(project.at("readNotes")[1], note(R"({"takenAsZero":[3,4],"unusable":1})"));
  EXPECT_EQ(project.at("sets")[1].at("polygons")[2].at("points")[0],
            Json::parse(R"({"x":2,"y":0})"));
}

TEST(ReadNotes, CountTheOpeningsLeftOutOfEachSet) {
  const Json slope = Json::parse(R"({"points":[{"x":0,"y":0},{"x":5,"y":0},{"x":5,"y":5},
    {"x":0,"y":5}],"holes":[[{"x":1,"y":1},{"x":2,"y":1},{"x":2,"y":2}],
    [{"x":4,"y":4},{"x":9,"y":4},{"x":9,"y":9}]]})");
  const Json project = read(Json::array(), Json::array({slope, slope}));
  EXPECT_EQ(project.at("readNotes")[0], note("{}"));
  EXPECT_EQ(project.at("readNotes")[1], note(R"({"openingsLeftOut":2})"));
}

} // namespace
