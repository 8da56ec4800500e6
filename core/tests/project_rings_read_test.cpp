// Rings as both readers of files take them: outlines that are not simple are left out and
// counted, while ordinary outlines, however stored, open as they were; openings on
// many-sided shapes are kept exactly as a plain check of every vertex and side keeps them.
#include "ring_scans.hpp"
#include "ring_shapes.hpp"

#include "case_name.hpp"

#include "tarvex/editor/hole_session.hpp"
#include "tarvex/editor/slope_moves.hpp"
#include "tarvex/model/ring_cleanup.hpp"
#include "tarvex/model/ring_simplicity.hpp"
#include "tarvex/project/exchange.hpp"
#include "tarvex/project/set_file.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using tarvex::Json;
using tarvex::Ring;
using tarvex::shapes::comb;
using tarvex::shapes::traced;
using tarvex::shapes::turned;
using tarvex::shapes::twiceThroughASide;

Json projectOf(const Json &slopes) {
  return Json{{"format", "tarvex-project"}, {"sets", Json::array({Json{{"polygons", slopes}}})}};
}

Json read(const Json &slopes) {
  return tarvex::readProject(projectOf(slopes), {}, "2026-12-17");
}

const Ring square{{0, 0}, {4, 0}, {4, 3}, {0, 3}};

struct OutlineCase {
  std::string name;
  Ring outline;
  bool kept;
  Ring imported; // as the import cleans it, when kept
};

class OutlinesThroughTheReaders : public testing::TestWithParam<OutlineCase> {};

TEST_P(OutlinesThroughTheReaders, LeaveOutOnlyOutlinesThatAreNotSimple) {
  const auto &c = GetParam();
  // Between two sound slopes, so the renumbering and the count show.
  const Json slopes =
      Json::array({Json{{"id", 1}, {"points", square}}, Json{{"id", 2}, {"points", c.outline}},
                   Json{{"id", 3}, {"points", square}}});
  const Json project = read(slopes);
  const Json &polygons = project.at("sets")[0].at("polygons");
  ASSERT_EQ(polygons.size(), c.kept ? 3u : 2u) << project.dump();
  EXPECT_EQ(project.at("readNotes")[0].at("selfCrossing"), c.kept ? 0 : 1);
  // The project reader keeps an outline as stored.
  if (c.kept) {
    EXPECT_EQ(polygons[1].at("points").get<Ring>(), c.outline);
  }
  EXPECT_EQ(polygons.back().at("id"), polygons.size());

  const auto incoming = tarvex::polysFromIncoming(slopes, 1, 50);
  ASSERT_EQ(incoming.slopes.size(), c.kept ? 3u : 2u);
  EXPECT_EQ(incoming.leftOut.selfCrossing, c.kept ? 0 : 1);
  if (c.kept) {
    EXPECT_EQ(incoming.slopes[1].points, c.imported);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutlinesThroughTheReaders,
    testing::Values(
        OutlineCase{"ordinary", square, true, square},
        OutlineCase{
            "point_on_a_straight_side", {{0, 0}, {2, 0}, {4, 0}, {4, 3}, {0, 3}}, true, square},
        OutlineCase{
            "ends_on_its_first_point", {{0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}}, true, square},
        OutlineCase{
            "point_repeated_at_once", {{0, 0}, {4, 0}, {4, 0}, {4, 3}, {0, 3}}, true, square},
        // A notch whose tip rests on the eave side without passing through it.
        OutlineCase{"notch_resting_on_a_side",
                    {{0, 0}, {6, 0}, {6, 4}, {3, 0}, {0, 4}},
                    true,
                    {{0, 0}, {6, 0}, {6, 4}, {3, 0}, {0, 4}}},
        // 24 m² by the shoelace for a 4 × 3 m slope, and no sheets: left out instead.
        OutlineCase{"traced_twice", traced(square, 2), false, {}},
        OutlineCase{"bow_tie", {{0, 0}, {4, 4}, {4, 0}, {0, 2}}, false, {}},
        // Visits (2, 2) twice while its first side runs through that point.
        OutlineCase{"visits_a_point_a_side_runs_through", twiceThroughASide(), false, {}},
        // The import's cleanup keeps a spike that doubles back, so both leave it out.
        OutlineCase{"spike_doubling_back",
                    {{0, 0}, {4, 0}, {4, 3}, {2, 3}, {2, 5}, {2, 3.5}, {1, 3}, {0, 3}},
                    false,
                    {}}),
    CaseName{});

// A C-shaped slope whose two arms end a centimetre apart, with a vertex a fraction of a
// millimetre off the line of each: dropping both as on a straight side brings the arms'
// sides within the reach of each other, and the ring would cross itself. The vertex in the
// middle of its right side, far from the arms, still goes.
const Ring cShapeWithNotches{{-1, 0},      {0, 0},      {5, 0.0008},  {10, 0},    {10, 2.5},
                             {10, 5},      {-2, 5},     {-2, -3},     {11, -3},   {11, -0.01},
                             {5.1, -0.01}, {5, 0.0004}, {4.9, -0.01}, {-1, -0.01}};

TEST(OutlinesThroughTheReaders, WhatTheEditorStoresEveryReaderKeeps) {
  ASSERT_TRUE(tarvex::isSimpleRing(cShapeWithNotches));
  Ring expected = cShapeWithNotches;
  expected.erase(expected.begin() + 4);
  // The editor stores a slope moved onto the axes, an opening where it lies.
  const Ring stored =
      tarvex::commitContour(cShapeWithNotches, std::nullopt, std::nullopt, 1).points;
  EXPECT_EQ(stored, tarvex::moveSlopeToAxes(expected, std::nullopt).points);
  const auto opening = tarvex::sessionAddRing(cShapeWithNotches, {}, {}).hole;
  ASSERT_TRUE(opening.has_value());
  EXPECT_EQ(opening->points, expected);

  const Json project = read(Json::array({Json{{"id", 1}, {"points", stored}}}));
  EXPECT_EQ(project.at("sets")[0].at("polygons").size(), 1u) << project.dump();
  const auto incoming = tarvex::polysFromIncoming(
      Json::array({Json{{"id", 1}, {"points", cShapeWithNotches}}}), 1, 50);
  ASSERT_EQ(incoming.slopes.size(), 1u);
  EXPECT_EQ(incoming.slopes[0].points, expected);
}

// Every slope of a full project written by the program opens as stored.
TEST(OutlinesThroughTheReaders, KeepEveryOutlineOfAStoredProject) {
  std::ifstream file(std::string(TARVEX_FIXTURES_DIR) + "/project/two_full_sets.tvp");
  const Json doc = Json::parse(file);
  const Json project = tarvex::readProject(doc, {}, "2026-12-17");
  const Json nothing = Json::parse(R"({"takenAsZero":[],"takenAsOne":[],"zeroSize":0,
    "unusable":0,"selfCrossing":0,"openingsLeftOut":0,"openingsOverLimit":0,
    "openingsUnusable":0,"openingsLostVertices":0})");
  EXPECT_EQ(project.at("readNotes"), Json::array({nothing, nothing}));
  for (int set = 0; set < 2; ++set) {
    const Json &stored = doc.at("sets")[set].at("polygons");
    const Json &opened = project.at("sets")[set].at("polygons");
    ASSERT_EQ(opened.size(), stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
      EXPECT_EQ(opened[i].at("points"), stored[i].at("points"));
      EXPECT_EQ(opened[i].value("holes", Json()), stored[i].value("holes", Json()));
    }
  }
}

Ring cleaned(const Ring &ring) {
  return tarvex::removeCollinearPoints(tarvex::dropDuplicatePoints(ring));
}

// The openings a reader keeps, by the scans: in file order, each simple and accepted
// against the outline and the openings kept before it.
std::vector<std::size_t> keptByScan(const Ring &outline, const std::vector<Ring> &openings) {
  std::vector<std::size_t> kept;
  std::vector<Ring> before;
  for (std::size_t i = 0; i < openings.size(); ++i) {
    if (!scans::isSimple(openings[i]) || scans::holeProblem(openings[i], outline, before)) continue;
    kept.push_back(i);
    before.push_back(openings[i]);
  }
  return kept;
}

Ring moved(Ring ring, double dx, double dy) {
  for (auto &p : ring) p = {p.x + dx, p.y + dy};
  return ring;
}

struct ShapesCase {
  std::string name;
  Ring outline;
  std::vector<Ring> openings;
};

// Up to 50 squares of a quarter of a unit along a strip, `step` sides apart: inside teeth,
// in the gaps, across tooth sides and resting on them, and over each other.
std::vector<Ring> squaresAlong(double x0, double x1, double y, double unit, double step) {
  const double s = unit / 4;
  std::vector<Ring> squares;
  for (double x = x0; x < x1 && squares.size() < 50; x += step * s)
    squares.push_back(moved({{0, 0}, {s, 0}, {s, s}, {0, s}}, x, y));
  return squares;
}

// Comb openings that interleave another comb turned upside down.
std::vector<Ring> interleavedCombs(long teeth) {
  const Ring up = comb(10, 10, teeth, 2, 4, 100);
  // Its teeth hang into the gaps of `up`, sides against sides, their tips short of its base.
  Ring down = comb(11, 0, teeth, 2, 4, 100);
  for (auto &p : down) p = {p.x, 0.185 - p.y};
  return {up, down, moved(up, 0, 0.005), comb(200, 10, teeth, 2, 4, 100)};
}

std::vector<ShapesCase> shapeCases() {
  const Ring combOutline = comb(0, 0, 40, 4, 6, 1);
  const Ring wide{{0, 0}, {40, 0}, {40, 1}, {0, 1}};
  return {
      {"squares_in_and_between_teeth", combOutline, squaresAlong(-0.5, 80, 5.5, 1, 2.25)},
      // Each square over the one before it, and some across the foot of the teeth.
      {"squares_over_each_other_along_the_base", combOutline,
       squaresAlong(-0.5, 80, 3.875, 1, 0.75)},
      {"squares_between_teeth_turned_right", turned(combOutline),
       [&] {
         auto squares = squaresAlong(-0.5, 80, 5.5, 1, 2.25);
         for (auto &s : squares) s = turned(s);
         return squares;
       }()},
      {"interleaved_comb_openings", wide, interleavedCombs(60)},
      {"comb_openings_in_a_row", wide,
       [] {
         std::vector<Ring> row;
         for (long i = 0; i < 12; ++i) row.push_back(comb(10 + 130 * i, 10, 60, 2, 4, 100));
         row.push_back(traced(comb(10, 50, 30, 2, 4, 100), 2));
         return row;
       }()},
  };
}

class OpeningShapes : public testing::TestWithParam<ShapesCase> {};

TEST_P(OpeningShapes, KeepWhatAPlainCheckKeeps) {
  const auto &c = GetParam();
  Json holes = Json::array();
  for (const auto &ring : c.openings) holes.push_back(ring);
  const Json slope{{"points", c.outline}, {"holes", holes}};

  const auto expected = keptByScan(c.outline, c.openings);
  EXPECT_GT(expected.size(), 0u) << "the case keeps some openings";
  EXPECT_LT(expected.size(), c.openings.size()) << "and leaves some out";
  std::vector<Ring> keptRings;
  for (const std::size_t i : expected) keptRings.push_back(c.openings[i]);
  const Json project = read(Json::array({slope}));
  const auto opened = project.at("sets")[0].at("polygons")[0].at("holes");
  std::vector<Ring> openedRings;
  for (const auto &hole : opened) openedRings.push_back(hole.at("points").get<Ring>());
  EXPECT_EQ(openedRings, keptRings);
  EXPECT_EQ(project.at("readNotes")[0].at("openingsLeftOut"), c.openings.size() - expected.size());

  std::vector<Ring> cleanedOpenings;
  for (const auto &ring : c.openings) cleanedOpenings.push_back(cleaned(ring));
  const Ring cleanedOutline = cleaned(c.outline);
  std::vector<Ring> importedExpected;
  for (const std::size_t i : keptByScan(cleanedOutline, cleanedOpenings))
    importedExpected.push_back(cleanedOpenings[i]);
  const auto incoming = tarvex::polysFromIncoming(Json::array({slope}), 1, 50);
  ASSERT_EQ(incoming.slopes.size(), 1u);
  std::vector<Ring> imported;
  for (const auto &hole : incoming.slopes[0].holes.value_or(std::vector<tarvex::Hole>{}))
    imported.push_back(hole.points);
  EXPECT_EQ(imported, importedExpected);
}

INSTANTIATE_TEST_SUITE_P(Cases, OpeningShapes, testing::ValuesIn(shapeCases()), CaseName{});

} // namespace
