#include "tarvex/layoutview/hit_test.hpp"

#include "tarvex/record_fields.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvex {
namespace {

Point screenToWorld(const View &view, double sx, double sy) {
  return {(sx - view.originX) / view.scale, -(sy - view.originY) / view.scale};
}

bool holds(const SheetBounds &b, const Point &p) {
  return p.x >= b.x0 && p.x <= b.x1 && p.y >= b.y0 && p.y <= b.y1;
}

} // namespace

SheetBounds sheetBounds(const Sheet &sheet) {
  if (sheet.corners.empty()) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan, nan, nan};
  }
  const auto &first = sheet.corners.front();
  SheetBounds b{first.x, first.x, first.y, first.y};
  for (const auto &c : sheet.corners) {
    b.x0 = std::min(b.x0, c.x);
    b.x1 = std::max(b.x1, c.x);
    b.y0 = std::min(b.y0, c.y);
    b.y1 = std::max(b.y1, c.y);
  }
  return b;
}

std::vector<double> sheetBoundsAll(const std::vector<Sheet> &sheets) {
  std::vector<double> all;
  all.reserve(sheets.size() * 4);
  for (const auto &sheet : sheets) {
    const auto b = sheetBounds(sheet);
    all.insert(all.end(), {b.x0, b.x1, b.y0, b.y1});
  }
  return all;
}

std::optional<std::string> sheetAtScreen(const std::vector<Sheet> &sheets, const View &view,
                                         double sx, double sy) {
  const auto at = screenToWorld(view, sx, sy);
  for (auto it = sheets.rbegin(); it != sheets.rend(); ++it)
    if (holds(sheetBounds(*it), at)) return it->id;
  return std::nullopt;
}

std::vector<std::string> sheetsInMarquee(const std::vector<Sheet> &sheets, const View &view,
                                         const Band &band) {
  // Screen Y grows downwards: the larger pixel y is the lower world edge.
  const auto lowerLeft =
      screenToWorld(view, std::min(band.x0, band.x1), std::max(band.y0, band.y1));
  const auto upperRight =
      screenToWorld(view, std::max(band.x0, band.x1), std::min(band.y0, band.y1));
  std::vector<std::string> ids;
  for (const auto &sheet : sheets) {
    const auto b = sheetBounds(sheet);
    const bool apart =
        b.x1 < lowerLeft.x || b.x0 > upperRight.x || b.y1 < lowerLeft.y || b.y0 > upperRight.y;
    if (!apart && !std::isnan(b.x0)) ids.push_back(sheet.id);
  }
  return ids;
}

void to_json(Json &json, const SheetBounds &bounds) {
  json = Json{{"x0", bounds.x0}, {"x1", bounds.x1}, {"y0", bounds.y0}, {"y1", bounds.y1}};
}

void from_json(const Json &json, Band &band) {
  band = Band{numberOrNaN(json, "x0"), numberOrNaN(json, "y0"), numberOrNaN(json, "x1"),
              numberOrNaN(json, "y1")};
}

} // namespace tarvex
