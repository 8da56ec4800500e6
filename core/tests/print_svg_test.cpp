#include "case_name.hpp"
#include "print_fixtures.hpp"
#include "print_xml.hpp"

#include "tarvex/model/ring_relations.hpp"
#include "tarvex/print/slope_page.hpp"
#include "tarvex/to_fixed.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using fixtures::landscapeRoof;
using fixtures::lyingSiding;
using fixtures::metalTileAt;
using fixtures::portraitPanels;

// The world-to-paper mapping the drawing must follow, from the geometry's own export.
struct Paper {
  tarvex::Extent e;
  tarvex::PageGeometry g;
  explicit Paper(const tarvex::SlopePage &page)
      : e(tarvex::drawingExtent(page)), g(tarvex::slopePageGeometry(e, page.direction)) {}
  double X(double x) const { return g.left + (x - e.minX) * g.k; }
  double Y(double y) const { return g.top + (e.maxY - y) * g.k; }
  double worldX(double X) const { return e.minX + (X - g.left) / g.k; }
  double worldY(double Y) const { return e.maxY - (Y - g.top) / g.k; }
};

XmlNode drawing(const tarvex::SlopePage &page) {
  return parseXml(tarvex::slopePageSvg(page));
}

const XmlNode *textNode(const XmlNode &svg, const std::string &content) {
  for (const auto *t : svg.all("text"))
    if (t->text == content) return t;
  return nullptr;
}

std::vector<std::string> textsWithFill(const XmlNode &svg, const std::string &fill) {
  std::vector<std::string> out;
  for (const auto *t : svg.all("text"))
    if (t->attrs.at("fill") == fill) out.push_back(t->text);
  return out;
}

TEST(SlopePageSvg, LandscapeRoofCarriesEveryLayerAndText) {
  const auto page = landscapeRoof();
  const auto svg = drawing(page);
  EXPECT_EQ(svg.name, "svg");
  EXPECT_EQ(svg.attrs.at("class"), "pp-draw");
  EXPECT_EQ(svg.attrs.at("width"), "275.00mm");
  EXPECT_EQ(svg.attrs.at("height"), "148.00mm");
  EXPECT_EQ(svg.attrs.at("viewBox"), "0 0 275.00 148.00");

  EXPECT_EQ(svg.all("rect").size(), page.sheets.size());
  EXPECT_EQ(svg.all("path").size(), 2u + 1u); // outline, opening, arrow head
  EXPECT_EQ(textsWithFill(svg, "#c0392b"),
            (std::vector<std::string>{"a1", "a2", "a3", "a4", "b1", "b2", "b3", "b4", "№1"}));
  for (const auto &sheet : page.sheets)
    EXPECT_NE(textNode(svg, tarvex::toFixed(sheet.length, 3)), nullptr) << sheet.id;
  ASSERT_NE(textNode(svg, "Направление укладки"), nullptr);
  EXPECT_EQ(textNode(svg, "Направление укладки")->attrs.at("font-weight"), "bold");
  // Every text takes the drawing font of the image, written with single quotes so the
  // attribute stays whole.
  EXPECT_EQ(svg.attrs.at("font-family"), "TarvexDrawing, 'PT Sans Narrow', Tahoma, sans-serif");
  for (const auto *t : svg.all("text")) EXPECT_EQ(t->attrs.count("font-family"), 0u);
}

TEST(SlopePageSvg, SideNamesStandOutsideTheOutlineAndInsideTheOpening) {
  const auto page = landscapeRoof();
  const Paper paper(page);
  const auto svg = drawing(page);
  const auto &hole = (*page.skat.holes)[0].points;
  for (const auto *t : svg.all("text")) {
    const auto &name = t->text;
    if (t->attrs.at("fill") != "#c0392b" || name[0] == '\xe2') continue;
    const tarvex::Point at{paper.worldX(t->num("x")), paper.worldY(t->num("y"))};
    if (name[0] == 'a')
      EXPECT_FALSE(tarvex::pointInRing(at, page.skat.points)) << name;
    else
      EXPECT_TRUE(tarvex::pointInRing(at, hole)) << name;
  }
  // a1 is the eave: its name stands 3.3 mm under its midpoint.
  const auto *a1 = textNode(svg, "a1");
  EXPECT_EQ(a1->attrs.at("x"), tarvex::toFixed(paper.X(5), 2));
  EXPECT_EQ(a1->attrs.at("y"), tarvex::toFixed(paper.Y(0) + 3.3, 2));
  const auto *number = textNode(svg, "№1");
  EXPECT_EQ(number->attrs.at("x"), tarvex::toFixed(paper.X(2.5), 2));
  EXPECT_EQ(number->attrs.at("font-size"), "3.60");
}

TEST(SlopePageSvg, SheetsBelowTheEaveMoveTheBottomRulerAndTheArrowDown) {
  const auto page = landscapeRoof();
  const Paper paper(page);
  ASSERT_EQ(paper.e.minY, -0.05);
  const auto svg = drawing(page);
  const auto lines = svg.all("line");
  const auto ruler = std::find_if(lines.begin(), lines.end(), [&](const XmlNode *l) {
    return l->attrs.at("stroke") == "#777" && l->attrs.at("y1") == l->attrs.at("y2") &&
           l->attrs.at("x1") == tarvex::toFixed(paper.X(paper.e.minX), 2) &&
           l->attrs.at("x2") == tarvex::toFixed(paper.X(paper.e.maxX), 2);
  });
  ASSERT_NE(ruler, lines.end());
  EXPECT_EQ((*ruler)->attrs.at("y1"), tarvex::toFixed(paper.Y(-0.05) + 6.5, 2));
  const auto *caption = textNode(svg, "Направление укладки");
  EXPECT_EQ(caption->attrs.at("y"), tarvex::toFixed(paper.Y(-0.05) + 16 - 2.4, 2));
}

TEST(SlopePageSvg, RulerTicksCarryTheirValuesWithoutTrailingZeros) {
  const auto page = landscapeRoof();
  const Paper paper(page);
  ASSERT_EQ(paper.g.rulerStep, 0.5);
  const auto svg = drawing(page);
  const auto labels = textsWithFill(svg, "#555");
  // Bottom ruler from 0 to the last sheet's edge, then the left one from the eave's -0.05
  // (its first tick is 0, never "-0") to 5.
  std::vector<std::string> want;
  for (int i = 0; i * 0.5 <= paper.e.maxX + 1e-9; ++i)
    want.push_back(i % 2 ? std::to_string(i / 2) + ".5" : std::to_string(i / 2));
  for (int i = 0; i <= 10; ++i)
    want.push_back(i % 2 ? std::to_string(i / 2) + ".5" : std::to_string(i / 2));
  EXPECT_EQ(labels, want);
  for (const auto *t : svg.all("text")) {
    if (t->attrs.at("fill") != "#555") continue;
    EXPECT_EQ(t->attrs.count("stroke"), 0u) << "no halo";
  }
}

TEST(SlopePageSvg, NegativeTicksReadWithTheirSign) {
  auto page = landscapeRoof();
  for (auto &p : page.skat.points) p.x -= 1;
  page.sheets.clear();
  const auto svg = drawing(page);
  EXPECT_NE(textNode(svg, "-1"), nullptr);
  EXPECT_NE(textNode(svg, "-0.5"), nullptr);
  EXPECT_NE(textNode(svg, "0"), nullptr);
}

std::size_t tickCount(const XmlNode &svg) {
  return textsWithFill(svg, "#555").size();
}

// A stored edit that left a sheet ten thousand kilometres below the slope (as a file read
// before edits were bounded could) still gives rulers that fit the page.
TEST(SlopePageSvg, RulersFitThePageWhateverTheExtent) {
  for (const double far : {-1e7, -1e9, 1e15}) {
    auto page = landscapeRoof();
    page.sheets.push_back(fixtures::box(0, far, 1.18, far + 5, "s_far"));
    const auto svg = drawing(page);
    EXPECT_GE(tickCount(svg), 4U) << far;
    EXPECT_LE(tickCount(svg), 60U) << far;
  }
}

// Thousands of hair-thin metal-tile sheets would print hundreds of thousands of wave
// lines, far closer together across the page than paper can show: none are drawn.
TEST(SlopePageSvg, WaveLinesFitThePage) {
  auto page = fixtures::metalTileAt(1.245);
  page.material->waveLength = 1.0;
  page.skat.points = fixtures::rectRing(0, 0, 200, 20);
  page.sheets.clear();
  for (int k = 0; k < 20000; ++k)
    page.sheets.push_back(fixtures::box(k * 0.01, 0, k * 0.01 + 0.01, 20, std::to_string(k)));
  const auto svg = tarvex::slopePageSvg(page);
  EXPECT_EQ(svg.find("#8a6a35"), std::string::npos);
  // A few such sheets keep their lines: 19 inside each 20 m sheet.
  page.sheets.resize(10);
  const auto few = drawing(page);
  std::size_t waves = 0;
  for (const auto *l : few.all("line")) waves += l->attrs.at("stroke") == "#8a6a35";
  EXPECT_EQ(waves, 190U);
}

struct LabelCase {
  std::string name;
  std::string sheetId;
  std::string size;
  bool turned;
};

class SheetLengthLabels : public testing::TestWithParam<LabelCase> {};

// The label of sheet `sheetId` in its fixture, found as the text at the sheet's centre.
TEST_P(SheetLengthLabels, FitTheSheetAndAreNeverLeftOut) {
  const auto &c = GetParam();
  const auto page = c.name.rfind("siding", 0) == 0 ? lyingSiding() : portraitPanels();
  const Paper paper(page);
  const auto sheet = *std::find_if(page.sheets.begin(), page.sheets.end(),
                                   [&](const tarvex::Sheet &s) { return s.id == c.sheetId; });
  const auto &lo = sheet.corners[0], &hi = sheet.corners[2];
  const auto cx = tarvex::toFixed(paper.X((lo.x + hi.x) / 2), 2);
  const auto cy = tarvex::toFixed(paper.Y((lo.y + hi.y) / 2), 2);
  const auto svg = drawing(page);
  const XmlNode *label = nullptr;
  for (const auto *t : svg.all("text"))
    if (t->attrs.at("x") == cx && t->attrs.at("y") == cy) label = t;
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, tarvex::toFixed(sheet.length, 3));
  EXPECT_EQ(label->attrs.at("font-size"), c.size);
  EXPECT_EQ(label->attrs.count("transform"), c.turned ? 1u : 0u);
  if (c.turned) {
    EXPECT_EQ(label->attrs.at("transform"), "rotate(-90.00 " + cx + " " + cy + ")");
  }
  EXPECT_EQ(label->attrs.at("stroke"), "#fff");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SheetLengthLabels,
    testing::Values(
        // 3.35 mm wide, "12.000" estimated 8.28 mm: turned at full size.
        LabelCase{"panel_3_35_mm", "s_0_0_0", "3.00", true},
        // 2.51 mm wide: turned and shrunk to the width, 2.51 / 1.05.
        LabelCase{"panel_2_51_mm", "s_1_0_0", "2.39", true},
        // 2.51 × 5.03 mm: too short for 2.39 mm text too, so (5.03 - 1) / (5 × 0.46).
        LabelCase{"short_narrow_panel", "s_2_0_0", "1.75", true},
        // Lying panels 2.41 mm high: level at 2.41 / 1.1.
        LabelCase{"siding_2_41_mm", "s_0_0_0", "2.19", false},
        // 1.21 mm high: the floor of 1.3 mm.
        LabelCase{"siding_1_21_mm", "s_1_0_0", "1.30", false},
        LabelCase{"siding_tall", "s_2_0_0", "3.00", false}),
    CaseName{});

struct ArrowCase {
  std::string name;
  std::string direction;
  double tipDx, tipDy; // from the centre of the arrow's line, in units of half its length
  bool turned;
};

class LayingArrow : public testing::TestWithParam<ArrowCase> {};

TEST_P(LayingArrow, PointsTheWayTheSheetsAreLaid) {
  const auto &c = GetParam();
  auto page = lyingSiding();
  page.direction = c.direction;
  const Paper paper(page);
  const auto svg = drawing(page);
  const auto paths = svg.all("path");
  const auto *head = paths.back();
  EXPECT_EQ(head->attrs.at("fill"), "#1f1f1f");
  const double half = 35.79 / 2;
  const double midX = (paper.X(paper.e.minX) + paper.X(paper.e.maxX)) / 2;
  const double midY = (paper.Y(paper.e.maxY) + paper.Y(paper.e.minY)) / 2;
  const double lineX = c.turned ? paper.X(paper.e.maxX) + 9 : midX;
  const double lineY = c.turned ? midY : paper.Y(paper.e.minY) + 16;
  std::istringstream d(head->attrs.at("d"));
  char m;
  double tipX, tipY;
  d >> m >> tipX >> tipY;
  EXPECT_NEAR(tipX, lineX + c.tipDx * half, 0.006);
  EXPECT_NEAR(tipY, lineY + c.tipDy * half, 0.006);
  const auto *caption = textNode(svg, "Направление укладки");
  EXPECT_EQ(caption->attrs.count("transform"), c.turned ? 1u : 0u);
  EXPECT_NEAR(caption->num("x"), lineX + (c.turned ? 2.6 : 0), 0.006);
  EXPECT_NEAR(caption->num("y"), lineY - (c.turned ? 0 : 2.4), 0.006);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayingArrow,
                         testing::Values(ArrowCase{"left_to_right", "left_to_right", 1, 0, false},
                                         ArrowCase{"right_to_left", "right_to_left", -1, 0, false},
                                         ArrowCase{"bottom_to_top", "bottom_to_top", 0, -1, true},
                                         ArrowCase{"top_to_bottom", "top_to_bottom", 0, 1, true}),
                         CaseName{});

struct WaveCase {
  std::string name;
  double k;
  std::string groupKey;
  std::size_t lines;
};

class WaveLines : public testing::TestWithParam<WaveCase> {};

TEST_P(WaveLines, AppearOnlyWhereAWaveIsWideEnoughOnPaper) {
  const auto &c = GetParam();
  auto page = metalTileAt(c.k);
  page.groupKey = c.groupKey;
  ASSERT_NEAR(tarvex::slopePageGeometry(tarvex::drawingExtent(page), page.direction).k, c.k, 1e-9);
  const auto svg = drawing(page);
  std::size_t waves = 0;
  for (const auto *l : svg.all("line")) waves += l->attrs.at("stroke") == "#8a6a35";
  EXPECT_EQ(waves, c.lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, WaveLines,
                         testing::Values(
                             // 0.35 m waves at 2 mm/m are 0.7 mm: no lines.
                             WaveCase{"below_threshold", 2, "metallocherepitsa", 0},
                             // At 4 mm/m they are 1.4 mm: lines at 0.35 and 0.7 m.
                             WaveCase{"above_threshold", 4, "metallocherepitsa", 2},
                             WaveCase{"not_metal_tile", 4, "profnastil", 0}),
                         CaseName{});

TEST(SlopePageSvg, CraftedLabelsStayText) {
  auto page = landscapeRoof();
  const std::string crafted = "</text><script>alert('x')</script>&amp;\"";
  (*page.skat.holes)[0].label = crafted;
  const auto svg = drawing(page); // throws if the markup broke
  EXPECT_NE(textNode(svg, crafted + "1"), nullptr);
  EXPECT_TRUE(svg.all("script").empty());
}

// A many-sided outline names every third side once its sides pass what the drawing box
// can hold apart; the probe still puts each name outside.
TEST(SlopePageSvg, NamesOfAManySidedOutlineAreThinnedToWhatFitsThePage) {
  auto page = landscapeRoof();
  page.skat.holes.reset();
  page.skat.points.clear();
  const std::size_t sides = 4500;
  for (std::size_t i = 0; i < sides; ++i) {
    const double angle = 2 * 3.141592653589793 * static_cast<double>(i) / sides;
    page.skat.points.push_back({6 + 5 * std::cos(angle), 6 + 5 * std::sin(angle)});
  }
  const Paper paper(page);
  const auto svg = drawing(page);
  const auto names = textsWithFill(svg, "#c0392b");
  ASSERT_EQ(names.size(), 1500u);
  EXPECT_EQ(names[0], "a1");
  EXPECT_EQ(names[1], "a4");
  EXPECT_EQ(names.back(), "a4498");
  for (const auto *t : svg.all("text")) {
    if (t->attrs.at("fill") != "#c0392b") continue;
    const tarvex::Point at{paper.worldX(std::stod(t->attrs.at("x"))),
                           paper.worldY(std::stod(t->attrs.at("y")))};
    EXPECT_FALSE(tarvex::pointInRing(at, page.skat.points)) << t->text;
  }
}

TEST(SlopePageSvg, AnEmptyPageStillParses) {
  tarvex::SlopePage page;
  EXPECT_NO_THROW(drawing(page));
}

std::string readFile(const std::string &path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One whole drawing per orientation, kept as a reference; a change to any layer shows up
// here as a diff that can be looked at (the new drawing is written beside the test).
class GoldenDrawing : public testing::TestWithParam<std::string> {};

TEST_P(GoldenDrawing, MatchesItsReference) {
  const auto page = GetParam() == "landscape_roof" ? landscapeRoof() : portraitPanels();
  const auto svg = tarvex::slopePageSvg(page);
  const std::string path = std::string(TARVEX_FIXTURES_DIR) + "/print/" + GetParam() + ".svg";
  const auto want = readFile(path);
  if (svg != want) std::ofstream(GetParam() + ".actual.svg") << svg;
  EXPECT_EQ(svg, want) << "the drawing differs from " << path;
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenDrawing,
                         testing::Values("landscape_roof", "portrait_panels"));

} // namespace
