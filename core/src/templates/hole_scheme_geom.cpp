/*
 * Lays out the labelled scheme of a hole template from its demo shape. The shape is shifted away
 * from the axes to leave room for the x and y guides, and the h guide is added only if some mode
 * takes h as input.
 */
#include "tarvex/templates/svg.hpp"

#include "svg_text.hpp"

#include <algorithm>

namespace tarvex {

namespace {

bool someModeTypes(const Template &tpl, const std::string &key) {
  return std::any_of(tpl.modes.begin(), tpl.modes.end(), [&key](const TplMode &mode) {
    return std::find(mode.inputs.begin(), mode.inputs.end(), key) != mode.inputs.end();
  });
}

} // namespace

std::optional<TplGeom> holeSchemeGeom(const Template &tpl) {
  const auto built = templates::demoBuild(tpl);
  if (!built) return std::nullopt;
  constexpr double DX = 1.5;
  constexpr double DY = 1.1;
  TplGeom geom;
  double w = 0;
  double h = 0;
  for (const auto &p : built->pts) {
    geom.pts.push_back({p.x + DX, p.y + DY});
    w = std::max(w, p.x + DX);
    h = std::max(h, p.y + DY);
  }
  geom.guides = {{{0, DY}, {DX, DY}, "x"}, {{DX, 0}, {DX, DY}, "y"}};
  if (someModeTypes(tpl, "h")) {
    const double xr = w + 0.45;
    // Exact equality works because h came from the same sums. The first match on h_hex is the
    // right end of the top, the one nearer the guide.
    const auto top =
        std::find_if(geom.pts.begin(), geom.pts.end(), [h](const Point &p) { return p.y == h; });
    geom.guides.push_back({{w, DY}, {xr, DY}});
    geom.guides.push_back({{top->x, h}, {xr, h}});
    geom.guides.push_back({{xr, h}, {xr, DY}, "h"});
  }
  geom.axes = Point{w + 0.9, h + 0.6};
  return geom;
}

} // namespace tarvex
