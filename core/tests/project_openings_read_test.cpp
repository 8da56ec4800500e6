// Openings as both readers of files take them: the project reader and the import of
// exchange files. Each case is one slope of 5 × 5 m with the openings a file may bring.
#include "tarvex/model/holes.hpp"
#include "tarvex/project/exchange.hpp"
#include "tarvex/project/set_file.hpp"

#include "case_name.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tarvex::Json;

// The corners at 0 and 5 decide which of the openings below fit.
const char *slope5x5 = R"([{"x":0,"y":0},{"x":5,"y":0},{"x":5,"y":5},{"x":0,"y":5}])";

// A square opening from (x, y) with side s, labelled when a label is given.
Json square(double x, double y, double s, const char *label = nullptr) {
  Json ring = Json::array({Json{{"x", x}, {"y", y}}, Json{{"x", x + s}, {"y", y}},
                           Json{{"x", x + s}, {"y", y + s}}, Json{{"x", x}, {"y", y + s}}});
  // The readers take both forms, a bare ring and an object with points; the bare one leaves the
  // choice of letter to them.
  if (!label) return ring;
  return Json{{"label", label}, {"points", ring}};
}

// Repeats the corners within one ring: a square traced 4 times becomes a single opening of 16
// points that winds round the same area four times.
Json traced(const Json &ring, int times) {
  Json out = Json::array();
  for (int k = 0; k < times; ++k) out.insert(out.end(), ring.begin(), ring.end());
  return out;
}

Json slopeWith(const Json &holes) {
  return Json{{"points", Json::parse(slope5x5)}, {"holes", holes}};
}

// Puts the slopes into one set, so the tests find them under sets[0].
Json projectOf(const Json &slopes) {
  return Json{{"format", "tarvex-project"}, {"sets", Json::array({Json{{"polygons", slopes}}})}};
}

// A slope without the key counts as having no openings. An opening without a label makes at()
// throw, which fails the test.
std::vector<std::string> labelsOf(const Json &slope) {
  std::vector<std::string> labels;
  if (slope.contains("holes"))
    for (const auto &hole : slope.at("holes")) labels.push_back(hole.at("label"));
  return labels;
}

struct OpeningsCase {
  const char *name;
  Json holes;
  std::vector<std::string> labels; // of the openings kept, in file order
  // Sound rings refused for their place, and rings refused for their shape; both readers must give
  // the same count.
  int leftOut;
};

class OpeningsThroughTheReaders : public testing::TestWithParam<OpeningsCase> {};

TEST_P(OpeningsThroughTheReaders, KeepOnlyOpeningsThatFitTheirSlope) {
  const auto &t = GetParam();
  // The same slope goes through both readers and is held to the same labels and count, so a rule
  // changed in one reader alone fails here.
  const Json read = tarvex::readProject(projectOf(Json::array({slopeWith(t.holes)})), {}, "");
  const Json &opened = read.at("sets")[0].at("polygons")[0];
  EXPECT_EQ(labelsOf(opened), t.labels) << "project: " << read.dump();
  // at() throws on a missing key, so the note must carry the count even when it is 0.
  EXPECT_EQ(read.at("readNotes")[0].at("openingsLeftOut"), t.leftOut);

  const auto incoming = tarvex::polysFromIncoming(Json::array({slopeWith(t.holes)}), 1, 50);
  // Ends the case here if no slope came in, before slopes[0] is read.
  ASSERT_EQ(incoming.slopes.size(), 1u);
  // Turned back into JSON so that labelsOf serves both readers.
  EXPECT_EQ(labelsOf(Json(incoming.slopes[0])), t.labels) << "import";
  EXPECT_EQ(incoming.leftOut.openingsLeftOut, t.leftOut);
}

// The slope ends at 5, so square(4, 4, 2), which reaches 6, crosses its outline. Of two openings
// that overlap, the earlier in the file stays, whichever is larger. One left out takes no letter,
// so the next sound one gets "b". The bow tie's edges cross at (5/3, 4/3). The openings side by
// side keep a gap of 0.01, from 2 to 2.01, and both stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningsThroughTheReaders,
    testing::Values(
        OpeningsCase{
            "sound_openings_kept", Json::array({square(1, 1, 1), square(3, 3, 1)}), {"b", "c"}, 0},
        // With it the bill showed -75 m²: the opening was subtracted whole.
        OpeningsCase{"opening_that_contains_the_slope",
                     Json::array({square(-2, -2, 10), square(1, 1, 1)}),
                     {"b"},
                     1},
        OpeningsCase{"opening_that_crosses_the_outline", Json::array({square(4, 4, 2)}), {}, 1},
        OpeningsCase{"opening_that_misses_the_slope", Json::array({square(6, 6, 1)}), {}, 1},
        OpeningsCase{"overlapping_openings_subtract_once",
                     Json::array({square(1, 1, 2), square(2, 2, 2)}),
                     {"b"},
                     1},
        OpeningsCase{
            "opening_inside_another", Json::array({square(1, 1, 3), square(2, 2, 1)}), {"b"}, 1},
        OpeningsCase{
            "opening_around_another", Json::array({square(2, 2, 1), square(1, 1, 3)}), {"b"}, 1},
        // Four times round: "Площадь ската: −4.000 м²" on the bill, sheets laid as if
        // there were no opening.
        OpeningsCase{"opening_traced_four_times",
                     Json::array({traced(square(1, 1, 1), 4), square(3, 3, 1)}),
                     {"b"},
                     1},
        OpeningsCase{"bow_tie_opening",
                     Json::array({Json::parse(R"([{"x":1,"y":1},{"x":3,"y":2},{"x":3,"y":1},
                                                   {"x":1,"y":1.5}])"),
                                  square(3, 3, 1)}),
                     {"b"},
                     1},
        OpeningsCase{"openings_side_by_side",
                     Json::array({square(1, 1, 1), square(2.01, 1, 1)}),
                     {"b", "c"},
                     0},
        // Today "b, b": the letter handed out was stored later in the list.
        OpeningsCase{"letter_handed_out_is_not_stored_later",
                     Json::array({square(1, 1, 1), square(3, 3, 1, "b")}),
                     {"c", "b"},
                     0},
        OpeningsCase{"left_out_opening_keeps_no_letter",
                     Json::array({square(6, 6, 1, "b"), square(1, 1, 1)}),
                     {"b"},
                     1}),
    CaseName{});

// What a reader passes over in an opening is counted, never lost without a word: an
// entry that gives no ring, and an opening kept without its points that are no usable
// point (the bill subtracts the opening as read, not as stored).
struct PassedOverCase {
  const char *name;
  Json holes;
  std::vector<std::string> labels;
  // Entries that give no opening at all.
  int unusable;
  // Points dropped from openings that are kept. Those of an unusable entry are not added: two
  // usable points of four count as 1 unusable and 0 lost.
  int lostVertices;
};

class OpeningsPassedOver : public testing::TestWithParam<PassedOverCase> {};

// The ring is taken by value, so the caller's stays whole. The point goes in before index at,
// which must not exceed the ring's size.
Json withPoint(Json ring, std::size_t at, const Json &point) {
  ring.insert(ring.begin() + static_cast<std::ptrdiff_t>(at), point);
  return ring;
}

TEST_P(OpeningsPassedOver, AreCountedByBothReaders) {
  const auto &t = GetParam();
  const Json read = tarvex::readProject(projectOf(Json::array({slopeWith(t.holes)})), {}, "");
  const Json &note = read.at("readNotes")[0];
  EXPECT_EQ(labelsOf(read.at("sets")[0].at("polygons")[0]), t.labels);
  EXPECT_EQ(note.at("openingsUnusable"), t.unusable) << note.dump();
  EXPECT_EQ(note.at("openingsLostVertices"), t.lostVertices) << note.dump();
  // An entry passed over is counted apart from an opening left out for its place or shape, so this
  // stays 0 throughout.
  EXPECT_EQ(note.at("openingsLeftOut"), 0) << note.dump();

  const auto incoming = tarvex::polysFromIncoming(Json::array({slopeWith(t.holes)}), 1, 50);
  ASSERT_EQ(incoming.slopes.size(), 1u);
  EXPECT_EQ(labelsOf(Json(incoming.slopes[0])), t.labels);
  EXPECT_EQ(incoming.leftOut.openingsUnusable, t.unusable);
  EXPECT_EQ(incoming.leftOut.openingsLostVertices, t.lostVertices);
}

// The bad point is added to a sound square, so its four corners remain and the opening is kept
// with one vertex lost. In "no_ring" the label of the entry without points is free again, and the
// square gets "b".
INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningsPassedOver,
    testing::Values(
        PassedOverCase{
            "sound_openings", Json::array({square(1, 1, 1), square(3, 3, 1)}), {"b", "c"}, 0, 0},
        PassedOverCase{
            "a_vertex_of_null",
            Json::array({withPoint(square(1, 1, 1), 2, Json{{"x", nullptr}, {"y", 1.5}})}),
            {"b"},
            0,
            1},
        PassedOverCase{"a_vertex_of_text",
                       Json::array({withPoint(square(1, 1, 1), 1, Json{{"x", "1.5"}, {"y", 1}}),
                                    square(3, 3, 1)}),
                       {"b", "c"},
                       0,
                       1},
        PassedOverCase{"an_entry_that_is_no_point",
                       Json::array({withPoint(square(1, 1, 1), 0, Json(7))}),
                       {"b"},
                       0,
                       1},
        PassedOverCase{"two_usable_points_of_four",
                       Json::parse(R"([[{"x":1,"y":1},{"x":2,"y":1},{"x":null,"y":2},{"y":2}]])"),
                       {},
                       1,
                       0},
        PassedOverCase{"no_ring",
                       Json::array({Json{{"label", "b"}}, Json(3), square(1, 1, 1)}),
                       {"b"},
                       2,
                       0},
        PassedOverCase{"two_entries", Json::parse(R"([[{"x":1,"y":1},{"x":2,"y":1}]])"), {}, 1, 0},
        PassedOverCase{"a_ring_of_no_area",
                       Json::parse(R"([[{"x":1,"y":1},{"x":2,"y":1},{"x":3,"y":1}]])"),
                       {},
                       1,
                       0}),
    CaseName{});

// Ten to a row at a step of 0.45 with side 0.3, so neighbours keep a gap of 0.15 and a row ends at
// 0.1 + 4.05 + 0.3 = 4.45, inside the slope. Up to 100 openings none overlaps or sticks out, so
// only their number can matter. Opening 53 has i = 52, column 2 and row 5, and starts at (1.0,
// 2.35).
Json manyOpenings(int count) {
  Json holes = Json::array();
  for (int i = 0; i < count; ++i)
    holes.push_back(square(0.1 + (i % 10) * 0.45, 0.1 + (i / 10) * 0.45, 0.3));
  return holes;
}

// The slopes all lie on the same spot, which is no ground for refusal, as the case with fifty
// shows.
Json manySlopes(int count) {
  Json slopes = Json::array();
  for (int i = 0; i < count; ++i) slopes.push_back(slopeWith(Json::array()));
  return slopes;
}

struct RefusalCase {
  const char *name;
  Json doc;
  const char *refused; // nullptr: the project opens
};

class ProjectBeyondTheLimits : public testing::TestWithParam<RefusalCase> {};

// Cutting such a set short would lose slopes or openings without a word.
TEST_P(ProjectBeyondTheLimits, IsRefusedWhole) {
  const Json read = tarvex::readProject(GetParam().doc, {}, "2026-12-17");
  if (GetParam().refused) {
    // The whole answer is compared, so a refusal that also carried sets would fail.
    EXPECT_EQ(read, Json({{"refused", GetParam().refused}})) << GetParam().name;
  } else {
    EXPECT_TRUE(read.contains("sets")) << GetParam().name << ": " << read.dump();
  }
}

// The empty first set still counts as a place, so the message must speak of set 2.
Json withSecondSet(const Json &slopes) {
  return Json{{"format", "tarvex-project"},
              {"sets", Json::array({Json::object(), Json{{"polygons", slopes}}})}};
}

// With fifty slopes given, the list has 51 entries and the project must still open: the limit
// applies to slopes kept, not to entries.
Json withDropped(Json slopes) {
  slopes.push_back(Json{{"points", Json::array()}}); // dropped, so not counted
  return slopes;
}

// Each limit is tried on both sides: 50 opens and 51 is refused, for slopes in a set as for
// openings in a slope. The messages number sets and slopes from one, so the slope at index 1 is
// №2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectBeyondTheLimits,
    testing::Values(
        RefusalCase{"fifty_slopes", projectOf(manySlopes(50)), nullptr},
        RefusalCase{"fifty_slopes_and_one_unusable", projectOf(withDropped(manySlopes(50))),
                    nullptr},
        RefusalCase{"fifty_one_slopes_in_set_two", withSecondSet(manySlopes(51)),
                    "Не удалось открыть проект: в наборе 2 больше 50 скатов."},
        RefusalCase{"a_thousand_slopes", projectOf(manySlopes(1000)),
                    "Не удалось открыть проект: в наборе 1 больше 50 скатов."},
        RefusalCase{"fifty_openings", projectOf(Json::array({slopeWith(manyOpenings(50))})),
                    nullptr},
        RefusalCase{"fifty_one_openings_on_the_second_slope",
                    projectOf(Json::array({slopeWith(Json::array()), slopeWith(manyOpenings(51))})),
                    "Не удалось открыть проект: в скате №2 набора 1 больше 50 вырезов."}),
    CaseName{});

// The import cuts where the project reader refuses: of 53 openings the first 50 stay and 53 - 50 =
// 3 are reported.
TEST(ImportBeyondTheLimits, KeepsTheFirstFiftyOpeningsAndCountsTheRest) {
  const auto incoming =
      tarvex::polysFromIncoming(Json::array({slopeWith(manyOpenings(53))}), 1, 50);
  ASSERT_EQ(incoming.slopes.size(), 1u);
  EXPECT_EQ(incoming.slopes[0].holes->size(), tarvex::MAX_HOLES);
  EXPECT_EQ(incoming.leftOut.openingsOverLimit, 3);
  // Openings past the limit have a count of their own and are not counted here as well.
  EXPECT_EQ(incoming.leftOut.openingsLeftOut, 0);
}

} // namespace
