#include "tarvex/layoutview/hit_test.hpp"

#include "tarvex/layout/sheet_box.hpp"
#include "tarvex/record_fields.hpp"

#include <algorithm>
#include <cmath>

namespace tarvex {
namespace {

Point screenToWorld(const View &view, double sx, double sy) {
  return {(sx - view.originX) / view.scale, -(sy - view.originY) / view.scale};
}

} // namespace

std::vector<double> sheetBoundsAll(const std::vector<Sheet> &sheets) {
  std::vector<double> all;
  all.reserve(sheets.size() * 4);
  for (const auto &sheet : sheets) {
    const Box b = boxOf(sheet);
    all.insert(all.end(), {b.minX, b.maxX, b.minY, b.maxY});
  }
  return all;
}

Json sheetBounds(const Sheet &sheet) {
  const Box b = boxOf(sheet);
  return {{"x0", b.minX}, {"x1", b.maxX}, {"y0", b.minY}, {"y1", b.maxY}};
}

std::optional<std::string> sheetAtScreen(const std::vector<Sheet> &sheets, const View &view,
                                         double sx, double sy) {
  const auto at = screenToWorld(view, sx, sy);
  for (auto it = sheets.rbegin(); it != sheets.rend(); ++it)
    if (boxOf(*it).contains(at)) return it->id;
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
    const Box b = boxOf(sheet);
    // Unlike meet, only a comparison that holds keeps a sheet out: a band, or a sheet's
    // lower or upper edge, that is not a number lets it in.
    const bool apart = b.maxX < lowerLeft.x || b.minX > upperRight.x || b.maxY < lowerLeft.y ||
                       b.minY > upperRight.y;
    if (!apart && !std::isnan(b.minX)) ids.push_back(sheet.id);
  }
  return ids;
}

void from_json(const Json &json, Band &band) {
  band = Band{numberOrNaN(json, "x0"), numberOrNaN(json, "y0"), numberOrNaN(json, "x1"),
              numberOrNaN(json, "y1")};
}

} // namespace tarvex
