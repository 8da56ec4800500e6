/*
 * Renders a template, ordinary or hole, as a standalone SVG drawing with its sides and dimensions
 * named. tplSchemeSvg looks the template up, turns it into points and guides and fits them into a
 * fixed box. The draw functions append shapes to the body of one Scheme but only queue their
 * labels. The queued text is written last, once pushApart has spread it, so it lies over the
 * lines. A template that is not found or yields no points gives an empty string.
 */
#include "tarvex/concat.hpp"
#include "tarvex/templates/svg.hpp"
#include "tarvex/templates/tables.hpp"

#include "svg_labels.hpp"
#include "svg_text.hpp"

#include <algorithm>
#include <cmath>

namespace tarvex {

namespace {

using templates::Anchor;
using templates::num;
using templates::SchemeLabel;

// Picture size in pixels. The svgOpen call repeats it as literals and the clamp limits in
// labelMarkup are set to fit it, so they have to change together.
constexpr double BOX_W = 236;
constexpr double BOX_H = 210;
// The drawing font stack, quoted for an SVG attribute.
constexpr const char *FONT = "TarvexDrawing, 'PT Sans Narrow', Tahoma, sans-serif";
constexpr const char *TYPED = "#2b2620";
constexpr const char *COMPUTED = "#aaa191";
constexpr const char *AXIS = "#6e6656";

// The drawing in progress. typed and hi are references, so the objects behind them must outlive
// it.
struct Scheme {
  const std::vector<std::string> &typed;
  const std::optional<std::string> &hi;
  std::string letter;
  BoxMap map;
  std::string body;
  std::vector<SchemeLabel> labels;

  bool isHi(const std::string &key) const { return hi && *hi == key; }
  // The highlight wins over the typed colour, so a key that is both typed and highlighted gets
  // TPL_HI.
  std::string colorOf(const std::string &key) const {
    if (isHi(key)) return TPL_HI;
    return std::find(typed.begin(), typed.end(), key) != typed.end() ? TYPED : COMPUTED;
  }
  void line(const Point &a, const Point &b, const std::string &style) {
    body += "<line x1=\"" + num(a.x) + "\" y1=\"" + num(a.y) + "\" x2=\"" + num(b.x) + "\" y2=\"" +
            num(b.y) + "\" " + style + "/>";
  }
  void queue(const std::string &text, Point pos, Anchor anchor, Point pref, const std::string &key,
             bool italic) {
    // pos goes in twice: the last one is the origin from which pushApart measures how far the
    // label has drifted.
    labels.push_back({text, pos, anchor, pref, colorOf(key), italic, isHi(key), pos});
  }
};

TplGeom geometryOf(const Template &tpl, bool hole) {
  if (hole) return holeSchemeGeom(tpl).value_or(TplGeom{});
  auto built = templates::demoBuild(tpl);
  if (!built) return {};
  return {std::move(built->pts), std::move(built->guides), std::nullopt};
}

BoxPad paddingFor(const TplGeom &geom) {
  const auto any = [&geom](auto test) {
    return std::any_of(geom.guides.begin(), geom.guides.end(), test);
  };
  // The padding has to hold the pixel shifts of drawGuide plus the label beyond them: a
  // second-level guide sits 46 px down and its label 12 px more, 58 in all, within 70. The level 2
  // test comes last so that it overrides the 50.
  BoxPad pad{30, 30, 30};
  if (any([](const TplGuide &g) { return g.above; })) pad.top = 44;
  if (any([](const TplGuide &g) { return g.below; })) pad.bottom = 50;
  if (any([](const TplGuide &g) { return g.below && g.lvl == 2; })) pad.bottom = 70;
  return pad;
}

// Guides and axes can reach outside the outline, as the foot of a height beyond the base does, so
// their ends count towards the scale too.
Ring pointsToFit(const TplGeom &geom) {
  Ring pts = geom.pts;
  for (const auto &g : geom.guides) {
    pts.push_back(g.a);
    pts.push_back(g.b);
  }
  if (geom.axes) {
    pts.push_back({0, 0});
    pts.push_back({geom.axes->x, 0});
    pts.push_back({0, geom.axes->y});
  }
  return pts;
}

void drawAxes(Scheme &s, const Point &axes) {
  const Point o = s.map({0, 0});
  const std::string style = concat({"stroke=\"", AXIS, "\" stroke-width=\"1.3\""});
  s.line(o, s.map({axes.x, 0}), style);
  s.line(o, s.map({0, axes.y}), style);
  s.body +=
      concat({"<text x=\"", num(o.x - 7), "\" y=\"", num(o.y + 11), "\" font-size=\"14\" fill=\"",
              AXIS, "\" text-anchor=\"middle\" dominant-baseline=\"central\" font-family=\"", FONT,
              "\">0</text>"});
}

void drawGuide(Scheme &s, const TplGuide &g) {
  // The shift is added after mapping, so it stays the same number of pixels at any scale.
  const double shift = g.below ? (g.lvl == 2 ? 46 : 26) : (g.above ? -26 : 0);
  Point a = s.map(g.a);
  Point b = s.map(g.b);
  a.y += shift;
  b.y += shift;
  const bool hi = g.label && s.isHi(*g.label);
  s.line(a, b,
         concat({"stroke=\"", hi ? TPL_HI : "#8a8170", "\" stroke-width=\"", hi ? "2.4" : "1.2",
                 "\" stroke-dasharray=\"4 3\""}));
  if (!g.label) return;
  const bool vertical = std::abs(a.x - b.x) < 1;
  const Point up{0, -1};
  // A vertical "d" is named to the left of its line, 40% of the way down; other vertical guides
  // are named to the right at mid-height.
  if (vertical && *g.label == "d") {
    const double top = std::min(a.y, b.y);
    s.queue(*g.label, {(a.x + b.x) / 2 - 8, top + 0.4 * std::abs(a.y - b.y)}, Anchor::End, up,
            *g.label, true);
  } else if (vertical) {
    s.queue(*g.label, {(a.x + b.x) / 2 + 9, (a.y + b.y) / 2}, Anchor::Start, up, *g.label, true);
  } else {
    const Point mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    s.queue(*g.label, {mid.x, g.above ? mid.y - 9 : mid.y + 12}, Anchor::Middle,
            g.above ? up : Point{0, 1}, *g.label, true);
  }
}

void drawSideName(Scheme &s, const Ring &pts, std::size_t i) {
  const Point a = s.map(pts[i]);
  const Point b = s.map(pts[(i + 1) % pts.size()]);
  // The key is built with "a" whatever the letter is; the letter changes only the visible text, so
  // highlighting and typed colours still match.
  const std::string key = "a" + std::to_string(i + 1);
  // The side turned by 90 degrees gives the direction for the name. A side from (0, 100) to (100,
  // 100) on screen gives (0, 1), so its name lands 14 px below it. A zero-length side skips the
  // division and keeps a zero direction.
  double nx = -(b.y - a.y);
  double ny = b.x - a.x;
  const double len = std::sqrt(nx * nx + ny * ny);
  if (len > 0) {
    nx /= len;
    ny /= len;
  }
  if (s.isHi(key))
    s.line(a, b, concat({"stroke=\"", TPL_HI, "\" stroke-width=\"4.5\" stroke-linecap=\"round\""}));
  s.queue(s.letter + std::to_string(i + 1), {(a.x + b.x) / 2 + 14 * nx, (a.y + b.y) / 2 + 14 * ny},
          Anchor::Middle, {nx, ny}, key, false);
}

std::string anchorName(Anchor anchor) {
  if (anchor == Anchor::Start) return "start";
  if (anchor == Anchor::End) return "end";
  return "middle";
}

std::string labelMarkup(const SchemeLabel &label) {
  // Clamping happens after the labels are pushed apart, so it can move a label beyond the drift
  // limit to keep it in the picture.
  const double x = std::clamp(label.pos.x, 6.0, 230.0);
  const double y = std::clamp(label.pos.y, 9.0, 202.0);
  return "<text x=\"" + num(x) + "\" y=\"" + num(y) + "\" font-size=\"16\"" +
         (label.italic ? " font-style=\"italic\"" : "") +
         (label.bold ? " font-weight=\"bold\"" : "") + " fill=\"" + label.color +
         "\" stroke=\"#fdfaf3\" stroke-width=\"3\" stroke-linejoin=\"round\" "
         "paint-order=\"stroke\" text-anchor=\"" +
         anchorName(label.anchor) + "\" dominant-baseline=\"central\" font-family=\"" + FONT +
         "\">" + label.text + "</text>";
}

std::vector<std::string> withoutMarks(const std::vector<std::string> &keys) {
  std::vector<std::string> plain;
  for (auto key : keys) {
    // Drops one trailing "?", so "h?" matches the plain key "h" in colorOf.
    if (!key.empty() && key.back() == '?') key.pop_back();
    plain.push_back(std::move(key));
  }
  return plain;
}

} // namespace

std::string tplSchemeSvg(const std::string &id, const std::vector<std::string> &typedKeys,
                         const std::optional<std::string> &hiKey,
                         const std::optional<std::string> &letter) {
  const Template *tpl = findTemplate(id);
  const bool hole = !tpl;
  if (hole) tpl = findHoleTemplate(id);
  if (!tpl) return "";
  const TplGeom geom = geometryOf(*tpl, hole);
  if (geom.pts.empty()) return "";

  const auto typed = withoutMarks(typedKeys);
  Scheme s{typed,
           hiKey,
           letter.value_or("a"),
           fitToBox(pointsToFit(geom), BOX_W, BOX_H, paddingFor(geom)),
           "",
           {}};
  if (geom.axes) drawAxes(s, *geom.axes);
  s.body += concat({"<path d=\"", templates::closedPath(geom.pts, s.map), "\" fill=\"",
                    geom.axes ? "#fff" : "rgba(214,162,76,0.14)",
                    "\" stroke=\"#2b2620\" stroke-width=\"2.2\" stroke-linejoin=\"round\"/>"});
  for (const auto &g : geom.guides) drawGuide(s, g);
  for (std::size_t i = 0; i < geom.pts.size(); ++i) drawSideName(s, geom.pts, i);
  // All labels must be queued by now, since pushApart compares each pair, and the markup has to be
  // made from the final positions.
  templates::pushApart(s.labels);
  for (const auto &label : s.labels) s.body += labelMarkup(label);
  return templates::svgOpen(236, 210) + s.body + "</svg>";
}

} // namespace tarvex
