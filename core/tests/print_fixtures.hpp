#pragma once
// Slopes and sheets for the printed page's tests, each named for what it shows.
#include "layout_materials.hpp"

#include "tarvex/layout/recompute.hpp"
#include "tarvex/print/slope_page.hpp"

#include <string>
#include <vector>

namespace fixtures {

inline tarvex::Ring rectRing(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

inline tarvex::Sheet box(double x0, double y0, double x1, double y1, const std::string &id) {
  return sheetSpan(y0, y1, false, false, x0, x1, id);
}

// A 10 × 5 m roof with one square opening "b", laid by the pipeline: the sheets hang 5 cm
// below the eave.
inline tarvex::SlopePage landscapeRoof() {
  tarvex::SlopePage page;
  page.skat.id = 1;
  page.skat.points = rectRing(0, 0, 10, 5);
  page.skat.holes = std::vector<tarvex::Hole>{{"b", rectRing(2, 2, 3, 3)}};
  page.material = groupDefaults("profnastil");
  page.groupKey = "profnastil";
  const auto built = tarvex::buildSheets(page.skat, page.material, page.groupKey, {}, 0);
  page.sheets = built.sheets;
  page.waveBase = built.waveBase;
  return page;
}

// A 4 × 12 m wall of narrow standing panels: 16.75 mm per metre in portrait, so a 0.2 m
// panel is 3.35 mm wide on paper and a 0.15 m one 2.51 mm.
inline tarvex::SlopePage portraitPanels() {
  tarvex::SlopePage page;
  page.skat.id = 2;
  page.skat.points = rectRing(0, 0, 4, 12);
  page.material = groupDefaults("falts");
  page.groupKey = "falts";
  page.sheets = {box(0, 0, 0.2, 12, "s_0_0_0"), box(0.2, 0, 0.35, 12, "s_1_0_0"),
                 box(0.35, 0, 0.5, 0.3, "s_2_0_0")};
  return page;
}

// A 10 × 5 m facade of lying siding panels, laid upwards: the arrow stands to the right
// and the drawing is at 24.1 mm per metre.
inline tarvex::SlopePage lyingSiding() {
  tarvex::SlopePage page;
  page.skat.id = 3;
  page.skat.points = rectRing(0, 0, 10, 5);
  page.material = groupDefaults("siding");
  page.groupKey = "siding";
  page.direction = "bottom_to_top";
  page.sheets = {box(0, 0, 10, 0.1, "s_0_0_0"), box(0, 0.1, 10, 0.15, "s_1_0_0"),
                 box(0, 0.15, 10, 5, "s_2_0_0")};
  for (auto &sheet : page.sheets) sheet.length = 10; // lying panels run along X
  return page;
}

// One metal-tile sheet a metre long on a slope as wide as it takes to draw it at k mm per
// metre in landscape (249 mm of usable width).
inline tarvex::SlopePage metalTileAt(double k) {
  tarvex::SlopePage page;
  page.skat.id = 4;
  page.skat.points = rectRing(0, 0, 249 / k, 1);
  page.material = groupDefaults("metallocherepitsa");
  page.groupKey = "metallocherepitsa";
  page.sheets = {box(0, 0, 1.18, 1, "s_0_0_0")};
  return page;
}

} // namespace fixtures
