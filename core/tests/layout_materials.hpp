#pragma once
// Materials with the factory defaults of each group, as the wizard fills a new record.
#include "tarvex/layout/engine.hpp"
#include "tarvex/material/material.hpp"

#include <string>

namespace fixtures {

inline tarvex::Material groupDefaults(const std::string &groupKey) {
  tarvex::Material m;
  m.id = "m_" + groupKey;
  m.name = groupKey;
  m.fullWidth = 1.18;
  m.usefulWidth = 1.1;
  m.lmax = 8.0;
  m.lmin = 0.5;
  m.overlap = 0.15;
  m.eaveOverhang = 0.05;
  m.rounding = 0.05;
  m.direction = "left_to_right";
  if (groupKey == "metallocherepitsa") m.waveLength = 0.35;
  if (groupKey == "falts") m.staggerOffset = 0.4;
  if (groupKey == "siding") {
    m.direction = "bottom_to_top";
    m.lmax = 6.0;
    m.overlap = 0.0;
    m.fullWidth = 0.2;
    m.usefulWidth = 0.176;
    m.orientation = "horizontal";
    m.staggerOffset = 0.0;
  }
  return m;
}

// An upright sheet from y0 to y1 over x0..x1.
inline tarvex::Sheet sheetSpan(double y0, double y1, bool atTop, bool edited, double x0 = 0,
                               double x1 = 1.18, const std::string &id = "s_0_0_0") {
  tarvex::Sheet sheet;
  sheet.id = id;
  sheet.length = y1 - y0;
  sheet.width = x1 - x0;
  sheet.corners = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  sheet.atTop = atTop;
  sheet.edited = edited;
  return sheet;
}

} // namespace fixtures
