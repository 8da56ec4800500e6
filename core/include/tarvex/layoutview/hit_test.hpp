#pragma once
// Which laid sheets lie under a point or a rubber band of the layout screen's canvas.
#include "tarvex/editor/view.hpp"
#include "tarvex/json.hpp"
#include "tarvex/layout/engine.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tarvex {

// The boxes of every sheet in one list: minX, maxX, minY and maxY per sheet, in layout
// order (`boxOf`: a sheet without corners gives four NaN).
std::vector<double> sheetBoundsAll(const std::vector<Sheet> &sheets);
// One sheet's box as the record {x0, x1, y0, y1} the module has always exported.
Json sheetBounds(const Sheet &sheet);

// A rubber band in canvas pixels: the press point and the pointer's latest position.
struct Band {
  double x0 = 0;
  double y0 = 0;
  double x1 = 0;
  double y1 = 0;
};

// The id of the sheet whose bounds hold the canvas point, edges included. Sheets are tried
// from the last to the first, so in a lap the sheet drawn on top wins.
std::optional<std::string> sheetAtScreen(const std::vector<Sheet> &sheets, const View &view,
                                         double sx, double sy);

// The ids of the sheets whose bounds the band touches or overlaps, in layout order.
std::vector<std::string> sheetsInMarquee(const std::vector<Sheet> &sheets, const View &view,
                                         const Band &band);

void from_json(const Json &json, Band &band);

} // namespace tarvex
