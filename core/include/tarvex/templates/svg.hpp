#pragma once
// The small pictures of the templates, as SVG markup: the palette icon and the dialog's
// dimensioned scheme. Both are drawn from a template's demo values, never from typed ones.
#include "tarvex/templates/template.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tarvex {

// The colour of the dimension whose field has the cursor, on the scheme and the canvas.
inline constexpr const char *TPL_HI = "#1a73e8";

struct BoxPad {
  double top = 0;
  double bottom = 0;
  double sides = 0;
};

// World points centred in a box of w × h px inside its padding, y flipped so that up the
// slope is up.
struct BoxMap {
  double minX = 0;
  double minY = 0;
  double k = 1;
  double ox = 0;
  double oy = 0;
  double height = 0;
  Point operator()(const Point &p) const {
    return {ox + (p.x - minX) * k, height - (oy + (p.y - minY) * k)};
  }
};
BoxMap fitToBox(const Ring &pts, double w, double h, const BoxPad &pad);

// What a scheme draws: the outline, the guides and, for an opening, the slope's axes
// running to (axes.x, 0) and (0, axes.y).
struct TplGeom {
  Ring pts{};
  std::vector<TplGuide> guides{};
  std::optional<Point> axes{};
};

// An opening template's demo shape stood off the slope's axes, with the offsets x and y
// and, when some mode types h, the full height.
std::optional<TplGeom> holeSchemeGeom(const Template &tpl);

// The palette icon of a slope or opening template; empty for an unknown id.
std::string tplIconSvg(const std::string &id);

// The scheme of a template: keys of `typedKeys` dark, the others grey, `hiKey` blue.
// An opening's sides are named by `letter` ("b1", "b2"...). Empty for an unknown id.
std::string tplSchemeSvg(const std::string &id, const std::vector<std::string> &typedKeys,
                         const std::optional<std::string> &hiKey,
                         const std::optional<std::string> &letter);

} // namespace tarvex
