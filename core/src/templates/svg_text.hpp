#pragma once
// Markup pieces shared by the icon and the scheme.
#include "tarvex/model/point.hpp"
#include "tarvex/templates/template.hpp"
#include "tarvex/to_fixed.hpp"

#include <optional>
#include <string>

namespace tarvex::templates {

// Coordinates are written with one decimal.
inline std::string num(double v) {
  return toFixed(v, 1);
}

// A closed path through points already mapped into the picture.
template <typename Map> std::string closedPath(const Ring &pts, const Map &map) {
  std::string d;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const Point p = map(pts[i]);
    d += (i == 0 ? "M" : " L") + num(p.x) + " " + num(p.y);
  }
  return d + " Z";
}

inline std::string svgOpen(int w, int h) {
  const auto ws = std::to_string(w);
  const auto hs = std::to_string(h);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + ws + " " + hs +
         "\" width=\"" + ws + "\" height=\"" + hs + "\">";
}

// The demo outline of a template, seated on the axes; nothing if it does not build.
std::optional<BuiltTemplate> demoBuild(const Template &tpl);

} // namespace tarvex::templates
