// One gate for every outline the program stores: whatever the editor, the mirrors and
// turns, the openings session, the templates and the import store, the project reader
// takes back whole from the file; what it would not, they refuse, and the old slope stays.
#include "ring_gate_writers.hpp"

#include "tarvex/editor/axes_shift.hpp"
#include "tarvex/model/ring_measure.hpp"
#include "tarvex/templates/hole_place.hpp"

#include <gtest/gtest.h>

namespace {

using tarvex::Hole;
using tarvex::Json;
using tarvex::Ring;
using tarvex::Skat;
using namespace tarvex::gate;

// Two vertices 1.3e-19 m apart: any shift of 0.1 m makes them one point.
const Ring ringR1{{0, 0},
                  {0.023915614464765169, 0.00020000000000000001},
                  {0.047831228929530338, -0.00080000000000000004},
                  {0.071746843394295504, 0},
                  {0.071746843394295504, 0.10000000000000001},
                  {-0.10000000000000001, 0.10000000000000001},
                  {-0.10000000000000001, -0.10100000000000001},
                  {0.078921527733725058, -0.10100000000000001},
                  {0.078921527733725058, -0.001},
                  {0.047831228929530338, -0.001},
                  {0.023915614464765169, 0.00019999999999999987},
                  {0, -0.001}};
// The plain shift carries a vertex 1e-13 m across a side.
const Ring ringR2{{2000.0999999999999, 1000.1},
                  {2000.0999999999999, 2000.0999999999999},
                  {3000.0999999999999, 2000.0999999999999},
                  {4000.0999999999999, 3000.0999999999999}};
const Ring ringR3{{4012.3449999999998, 12.345000000000001},
                  {4012.3449999999998, 1012.345},
                  {2012.345, 2012.345},
                  {12.345000000000001, 4012.3449999999998},
                  {2012.344646, 2012.344646}};
// An opening of exactly 1e-6 m², the least area a file keeps.
const Ring leastOpening{{0.001, 0.001}, {0, 0.002}, {0.001, 0.0030000000000000001}};

Skat slope(Ring points, std::optional<std::vector<Hole>> holes = std::nullopt) {
  return Skat{1, std::move(points), "#d6a24c", std::move(holes)};
}

// A square slope around the least opening, its corner at (-x, -y): moved onto the axes it
// carries the opening by (x, y).
Skat squareAroundLeastOpening(double x, double y) {
  const Ring square{{-x, -y}, {1 - x, -y}, {1 - x, 1 - y}, {-x, 1 - y}};
  return slope(square, std::vector<Hole>{{"b", leastOpening}});
}

struct GateCase {
  std::string name;
  Skat skat;
};

std::vector<GateCase> gateCases() {
  return {{"r1_vertices_a_hair_apart", slope(ringR1)},
          {"r2_vertex_a_hair_off_a_side", slope(ringR2)},
          {"r3_vertex_near_the_diagonal", slope(ringR3)},
          {"least_opening_carried_by_the_shift", squareAroundLeastOpening(0.01, 0.06)}};
}

TEST(RingGate, EveryNamedRingOpensAsStoredBeforeAnyWriter) {
  for (const auto &c : gateCases()) {
    EXPECT_FALSE(tarvex::storeFault(c.skat.points, c.skat.holes)) << c.name;
    EXPECT_TRUE(keptWhole(c.skat)) << c.name;
  }
}

TEST(RingGate, WhatEveryWriterStoresTheReaderTakesBackWhole) {
  for (const auto &c : gateCases()) {
    for (const auto &written : everyWriter(c.skat)) {
      const std::string where = c.name + " / " + written.writer;
      if (!written.stored) {
        // Refused: the slope keeps what it had, which opens.
        EXPECT_NE(written.why, "") << where;
        continue;
      }
      EXPECT_FALSE(tarvex::storeFault(written.stored->points, written.stored->holes)) << where;
      EXPECT_TRUE(keptWhole(*written.stored)) << where;
      // Through the file's text too: the numbers come back to the last bit.
      const Json text = Json::parse(slopeJson(*written.stored).dump());
      EXPECT_EQ(text.at("points").get<Ring>(), written.stored->points) << where;
    }
  }
}

TEST(RingGate, TheMoveOntoTheAxesSavesWhatAnExactShiftCanSave) {
  // R2 and R3 keep every vertex on its side when the shift is one that adds exactly.
  for (const Ring &ring : {ringR2, ringR3}) {
    const auto commit = tarvex::commitContour(ring, std::nullopt, ring, 1);
    EXPECT_EQ(commit.unstored, "");
    EXPECT_FALSE(tarvex::storeFault(commit.points, std::nullopt));
    const auto box = tarvex::Box::of(commit.points);
    EXPECT_NEAR(box->minX, 0, 1e-9);
    EXPECT_NEAR(box->minY, 0, 1e-9);
  }
  // The plain shift by (0.01, 0.06) takes the least opening under the least area.
  Ring plain = leastOpening;
  for (auto &p : plain) p = {p.x + 0.01, p.y + 0.06};
  ASSERT_LT(tarvex::ringAreaPlain(plain), tarvex::MIN_RING_AREA);
  const Skat square = squareAroundLeastOpening(0.01, 0.06);
  const auto settled = tarvex::settleOnAxes(square.points, square.holes);
  EXPECT_FALSE(settled.fault);
  EXPECT_GE(tarvex::ringAreaPlain((*settled.moved.holes)[0].points), tarvex::MIN_RING_AREA);
}

TEST(RingGate, ARingNoShiftCanKeepIsRefusedAndTheSlopeStaysAsItWas) {
  const Skat r1 = slope(ringR1);
  const auto commit = tarvex::commitContour(r1.points, std::nullopt, r1.points, 7);
  EXPECT_EQ(commit.unstored, "Изменения формы ската №7 не сохранены: после переноса к осям "
                             "стороны контура пересекаются.");
  EXPECT_EQ(tarvex::commitContour(r1.points, std::nullopt, std::nullopt, 0).unstored,
            "Скат не сохранён: после переноса к осям стороны контура пересекаются.");
  Skat seventh = r1;
  seventh.id = 7;
  const auto mirrored = tarvex::transformPolygon(seventh, "flipV");
  EXPECT_EQ(mirrored.refusal,
            "Скат №7 не отражён: после переноса к осям стороны контура пересекаются.");
  EXPECT_EQ(mirrored.points, r1.points);
  EXPECT_EQ(tarvex::transformPolygon(seventh, "rot").refusal,
            "Скат №7 не повёрнут: после переноса к осям стороны контура пересекаются.");
}

TEST(RingGate, AnOutlineAlreadyOnTheAxesKeepsItsOwnNumbers) {
  // Its y is on the axis: a mirror left to right moves only x, and y keeps every bit.
  const Ring onAxes{{0, 1e-10}, {3, 0.30000000000000004}, {2, 1.1}, {0.1, 0.7}};
  const auto mirrored = tarvex::transformPolygon(slope(onAxes), "flipH");
  ASSERT_EQ(mirrored.refusal, "");
  for (std::size_t i = 0; i < onAxes.size(); ++i) EXPECT_EQ(mirrored.points[i].y, onAxes[i].y);
}

TEST(RingGate, TheSessionRefusesOpeningsTheReaderWouldLeaveOut) {
  const Skat square = slope({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  const std::vector<Hole> tooSmall{{"b", {{0.5, 0.5}, {0.5005, 0.5}, {0.5, 0.5005}}}};
  EXPECT_EQ(tarvex::sessionSaveRefusal(square, tooSmall),
            "Вырезы ската №1 не сохранены: у выреза нулевая площадь.");
  const std::vector<Hole> overlapping{{"b", {{0.1, 0.1}, {0.5, 0.1}, {0.5, 0.5}}},
                                      {"c", {{0.2, 0.12}, {0.6, 0.12}, {0.6, 0.6}}}};
  EXPECT_NE(tarvex::sessionSaveRefusal(square, overlapping), "");
  EXPECT_EQ(tarvex::sessionSaveRefusal(square, {overlapping[0]}), "");
  EXPECT_EQ(tarvex::sessionSaveRefusal(square, {}), "");
}

TEST(RingGate, AnOpeningTemplatePlacedOnTheNamedSlopesIsOneTheReaderKeeps) {
  // An opening of 11 by 9.5 cm at a point well inside each slope.
  const std::vector<std::pair<Skat, tarvex::Point>> placements{
      {slope(ringR1), {-0.05, 0.0025}},
      {slope(ringR2), {2100.1234567, 1800.7654321}},
      {slope(ringR3), {3900.0000001, 400.0000001}},
      {squareAroundLeastOpening(0.01, 0.06), {0.1, 0.1}}};
  for (const auto &[skat, at] : placements) {
    const tarvex::TplValues values{{"a1", 0.11}, {"a2", 0.095}, {"x", at.x}, {"y", at.y}};
    const auto place = tarvex::placeHoleTemplate("h_rect", "s", values, skat, std::nullopt, "c");
    const auto *placed = std::get_if<tarvex::HolePlacement>(&place);
    ASSERT_NE(placed, nullptr);
    ASSERT_FALSE(placed->problem) << *placed->problem;
    Skat withOpening = skat;
    auto holes = skat.holes.value_or(std::vector<Hole>{});
    holes.push_back({"c", placed->ring});
    withOpening.holes = std::move(holes);
    EXPECT_TRUE(keptWhole(withOpening));
  }
}

} // namespace
