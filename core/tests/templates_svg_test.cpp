// The palette icons and the dialog's schemes: well-formed SVG, every side named, the
// highlighted dimension in blue and the guides where the scheme puts them.
#include "tarvex/templates/svg.hpp"
#include "tarvex/templates/tables.hpp"

#include "../src/templates/svg_labels.hpp"
#include "svg_reader.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using svgtest::Element;
using svgtest::named;
using svgtest::parseSvg;

std::vector<std::string> inputsOf(const tarvex::Template &tpl, std::size_t mode = 0) {
  return tpl.modes[mode].inputs;
}

std::set<std::string> texts(const std::vector<Element> &elements) {
  std::set<std::string> found;
  for (const auto &e : named(elements, "text")) found.insert(e.text);
  return found;
}

// Gives the first text element with exactly this text, or null. The pointer leads into the vector
// passed in, so that vector must outlive it.
const Element *textOf(const std::vector<Element> &elements, const std::string &text) {
  const auto it = std::find_if(elements.begin(), elements.end(), [&text](const Element &e) {
    return e.name == "text" && e.text == text;
  });
  return it == elements.end() ? nullptr : &*it;
}

struct Extent {
  double minX, minY, maxX, maxY;
};

// The extent of the outline path "M x y L x y ... Z".
Extent pathExtent(const Element &path) {
  std::string d = path.attrs.at("d");
  // With the letters blanked, "M 1 2 L 3 4 Z" reads as the plain pairs 1 2 and 3 4, and the loop
  // below ends when no pair is left.
  std::replace_if(
      d.begin(), d.end(), [](char c) { return c == 'M' || c == 'L' || c == 'Z'; }, ' ');
  std::istringstream in(d);
  // Starts inside out, so the first point sets all four bounds; a path without points keeps these
  // values.
  Extent e{1e9, 1e9, -1e9, -1e9};
  double x = 0;
  double y = 0;
  while (in >> x >> y)
    e = {std::min(e.minX, x), std::min(e.minY, y), std::max(e.maxX, x), std::max(e.maxY, y)};
  return e;
}

TEST(TemplateIcons, AreOneOutlineInA30By24Box) {
  for (const auto *table : {&tarvex::TEMPLATES(), &tarvex::HOLE_TEMPLATES()}) {
    for (const auto &tpl : *table) {
      SCOPED_TRACE(tpl.id);
      const auto svg = parseSvg(tarvex::tplIconSvg(tpl.id));
      ASSERT_TRUE(svg) << "not well-formed";
      EXPECT_TRUE((*svg)[0].has("viewBox", "0 0 30 24"));
      const auto paths = named(*svg, "path");
      ASSERT_EQ(paths.size(), 1u);
      const auto e = pathExtent(paths[0]);
      // The padding is 2.5 on each side, so the outline lies between 2.5 and 30 - 2.5 = 27.5
      // across and 24 - 2.5 = 21.5 down; the further 0.05 is tolerance.
      EXPECT_GE(std::min(e.minX, e.minY), 2.45);
      EXPECT_LE(e.maxX, 27.55);
      EXPECT_LE(e.maxY, 21.55);
      // The outline must also start at the padding in at least one direction, which an icon drawn
      // too small and centred would fail.
      EXPECT_TRUE(std::abs(e.minX - 2.5) < 0.051 || std::abs(e.minY - 2.5) < 0.051)
          << "fills the padded box one way";
    }
  }
  EXPECT_EQ(tarvex::tplIconSvg("star"), "");
}

TEST(TemplateSchemes, NameEverySideAndTypedDimension) {
  for (const auto &tpl : tarvex::TEMPLATES()) {
    SCOPED_TRACE(tpl.id);
    const auto svg =
        parseSvg(tarvex::tplSchemeSvg(tpl.id, inputsOf(tpl), std::nullopt, std::nullopt));
    ASSERT_TRUE(svg) << "not well-formed";
    const auto names = texts(*svg);
    for (int k = 1; k <= tpl.edges; ++k) EXPECT_TRUE(names.count("a" + std::to_string(k))) << k;
    for (const auto &t : named(*svg, "text")) {
      EXPECT_GE(t.num("x"), 6);
      EXPECT_LE(t.num("x"), 230);
      EXPECT_GE(t.num("y"), 9);
      EXPECT_LE(t.num("y"), 202);
    }
  }
}

TEST(TemplateSchemes, OpeningSchemesCarryTheLetterTheAxesAndTheOffsets) {
  for (const auto &tpl : tarvex::HOLE_TEMPLATES()) {
    SCOPED_TRACE(tpl.id);
    const auto svg = parseSvg(tarvex::tplSchemeSvg(tpl.id, inputsOf(tpl), std::nullopt, "ab"));
    ASSERT_TRUE(svg) << "not well-formed";
    const auto names = texts(*svg);
    // The letter replaces the default a: with "ab" the sides are ab1, ab2 and so on, and a1 must
    // be gone.
    for (int k = 1; k <= tpl.edges; ++k) EXPECT_TRUE(names.count("ab" + std::to_string(k))) << k;
    EXPECT_FALSE(names.count("a1"));
    for (const char *key : {"0", "x", "y"}) EXPECT_TRUE(names.count(key)) << key;
    EXPECT_EQ(names.count("h"), tpl.id == "h_rect" ? 0u : 1u);
    const auto path = named(*svg, "path");
    ASSERT_EQ(path.size(), 1u);
    EXPECT_TRUE(path[0].has("fill", "#fff"));
  }
}

TEST(TemplateSchemes, HighlightTheFocusedSideInBlue) {
  const auto &chTr = *tarvex::findTemplate("ch_tr");
  const auto svg = parseSvg(tarvex::tplSchemeSvg("ch_tr", inputsOf(chTr), "a4", std::nullopt));
  ASSERT_TRUE(svg);
  const auto lines = named(*svg, "line");
  // Colour and width are tested on the same line, and the count must be one, so a second
  // highlighted side would fail as well.
  const auto hi = std::count_if(lines.begin(), lines.end(), [](const Element &e) {
    return e.has("stroke", tarvex::TPL_HI) && e.has("stroke-width", "4.5");
  });
  EXPECT_EQ(hi, 1);
  const Element *a4 = textOf(*svg, "a4");
  ASSERT_NE(a4, nullptr);
  EXPECT_TRUE(a4->has("fill", tarvex::TPL_HI));
  EXPECT_TRUE(a4->has("font-weight", "bold"));
  EXPECT_FALSE(textOf(*svg, "a1")->has("font-weight", "bold"));

  // The raw text is searched here, so the highlight colour may not occur in any element, label or
  // line.
  const auto plain = tarvex::tplSchemeSvg("ch_tr", inputsOf(chTr), "S", std::nullopt);
  EXPECT_EQ(plain.find(tarvex::TPL_HI), std::string::npos) << "the area highlights nothing";
}

TEST(TemplateSchemes, DrawComputedKeysGreyAndAFocusedGuideBlue) {
  const auto &tri = *tarvex::findTemplate("tri");
  // In mode 1 of tri the sides are typed, so h is computed and grey while a2 stays dark. Mode 0
  // takes a1 and h, so there a2 turns grey.
  const auto sides =
      parseSvg(tarvex::tplSchemeSvg("tri", inputsOf(tri, 1), std::nullopt, std::nullopt));
  ASSERT_TRUE(sides);
  EXPECT_TRUE(textOf(*sides, "h")->has("fill", "#aaa191"));
  EXPECT_TRUE(textOf(*sides, "a2")->has("fill", "#2b2620"));
  EXPECT_TRUE(textOf(*sides, "h")->has("font-style", "italic"));

  const auto hx = parseSvg(tarvex::tplSchemeSvg("tri", inputsOf(tri, 0), "h", std::nullopt));
  ASSERT_TRUE(hx);
  EXPECT_TRUE(textOf(*hx, "a2")->has("fill", "#aaa191"));
  const auto lines = named(*hx, "line");
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const Element &e) {
    return e.has("stroke", tarvex::TPL_HI) && e.has("stroke-width", "2.4") &&
           e.attrs.count("stroke-dasharray");
  }));
}

// Picks out the guides by their dashes, since sides are lines too. The elements are copied, so the
// result does not depend on the parsed picture.
std::vector<Element> dashed(const std::vector<Element> &svg) {
  std::vector<Element> lines;
  for (const auto &e : named(svg, "line"))
    if (e.attrs.count("stroke-dasharray")) lines.push_back(e);
  return lines;
}

TEST(TemplateSchemes, PutASecondRowGuide46PxUnderTheBottom) {
  const auto &tpl = *tarvex::findTemplate("peak_sr");
  const auto svg =
      parseSvg(tarvex::tplSchemeSvg("peak_sr", inputsOf(tpl), std::nullopt, std::nullopt));
  ASSERT_TRUE(svg);
  const double bottom = pathExtent(named(*svg, "path")[0]).maxY;
  std::vector<double> rows;
  for (const auto &line : dashed(*svg))
    if (line.num("y1") == line.num("y2") && line.num("y1") > bottom) rows.push_back(line.num("y1"));
  std::sort(rows.begin(), rows.end());
  // A wrong count must stop the test here, as the next lines index both rows. The nearer row sits
  // 26 under the outline and the second 20 further down.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NEAR(rows[0], bottom + 26, 0.11);
  EXPECT_NEAR(rows[1], bottom + 46, 0.11);
  // With a bottom padding of 70 in a height of 210 the outline ends at 140 at the lowest, so the
  // second row may reach 186.
  EXPECT_LE(rows[1], 210 - 70 + 46 + 0.1) << "the bottom padding leaves room for the row";
}

TEST(TemplateSchemes, PutAnAboveGuide26PxOverTheTop) {
  const auto &tpl = *tarvex::findTemplate("trap_inv");
  const auto svg =
      parseSvg(tarvex::tplSchemeSvg("trap_inv", inputsOf(tpl), std::nullopt, std::nullopt));
  ASSERT_TRUE(svg);
  const double top = pathExtent(named(*svg, "path")[0]).minY;
  const auto lines = dashed(*svg);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [top](const Element &e) {
    return std::abs(e.num("y1") - (top - 26)) < 0.11 && e.num("y1") == e.num("y2");
  }));
  // With a top padding of 44 the outline starts no higher than 44, which puts the guide at 18 or
  // lower.
  EXPECT_GE(top - 26, 44 - 26 - 0.1) << "the top padding leaves room for the guide";
}

TEST(TemplateSchemes, UnknownIdGivesNothing) {
  EXPECT_EQ(tarvex::tplSchemeSvg("star", {}, std::nullopt, std::nullopt), "");
}

TEST(HoleSchemeGeom, StandsTheShapeOffTheAxesWithItsHeightAtTheRight) {
  const auto geom = tarvex::holeSchemeGeom(*tarvex::findHoleTemplate("h_house"));
  ASSERT_TRUE(geom);
  EXPECT_EQ(geom->pts[0], (tarvex::Point{1.5, 1.1}));
  ASSERT_TRUE(geom->axes);
  // The shape is 2.6 wide and 2.1 high and starts at (1.5, 1.1), so its right edge is at 4.1 and
  // its top at 3.2; the axes run on 0.9 and 0.6 beyond, to 5.0 and 3.8.
  EXPECT_NEAR(geom->axes->x, 2.6 + 1.5 + 0.9, 1e-12);
  EXPECT_NEAR(geom->axes->y, 2.1 + 1.1 + 0.6, 1e-12);
  ASSERT_EQ(geom->guides.size(), 5u);
  EXPECT_EQ(geom->guides[4].label, "h");
  EXPECT_NEAR(geom->guides[4].a.x, 4.1 + 0.45, 1e-12);
  EXPECT_NEAR(geom->guides[3].a.x, 1.3 + 1.5, 1e-12) << "the extension starts at the ridge";

  const auto rect = tarvex::holeSchemeGeom(*tarvex::findHoleTemplate("h_rect"));
  ASSERT_TRUE(rect);
  EXPECT_EQ(rect->guides.size(), 2u) << "no mode of h_rect types h";
}

TEST(SchemeLabels, PushLabelsOnOneSpotApartWithinTheirReach) {
  using tarvex::templates::Anchor;
  using tarvex::templates::SchemeLabel;
  // The first two labels share one spot and must be parted; the last pair of numbers in each label
  // is the place its move is measured from.
  std::vector<SchemeLabel> labels{
      {"a3", {100, 100}, Anchor::Middle, {0, -1}, "#2b2620", false, false, {100, 100}},
      {"a4", {100, 100}, Anchor::Middle, {1, 0}, "#2b2620", false, false, {100, 100}},
      {"h", {20, 20}, Anchor::Start, {0, -1}, "#2b2620", true, false, {20, 20}}};
  tarvex::templates::pushApart(labels);
  EXPECT_LT(labels[0].pos.y, 100) << "moved along its preferred direction";
  EXPECT_GT(labels[1].pos.y, 100);
  for (const auto &label : labels) {
    EXPECT_LE(std::hypot(label.pos.x - label.origin.x, label.pos.y - label.origin.y), 14 + 1e-9);
  }
  // One label alone could not open a gap of 16 with a reach of 14, so both have to move.
  EXPECT_GE(labels[1].pos.y - labels[0].pos.y, 16) << "15 px boxes no longer within 1 px";
  EXPECT_EQ(labels[2].pos, (tarvex::Point{20, 20})) << "a label far away stays";
}

} // namespace
