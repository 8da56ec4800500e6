#include "tarvex/layoutview/hit_test.hpp"

#include "tarvex/model/box.hpp"
#include "tarvex/record_fields.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvex {
namespace {

Point screenToWorld(const View &view, double sx, double sy) {
  return {(sx - view.originX) / view.scale, -(sy - view.originY) / view.scale};
}

// A sheet without corners has NaN bounds, which nothing lies in.
Box boxOf(const Sheet &sheet) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  return Box::of(sheet.corners).value_or(Box{nan, nan, nan, nan});
}

} // namespace

SheetBounds sheetBounds(const Sheet &sheet) {
  const Box b = boxOf(sheet);
  return {b.minX, b.maxX, b.minY, b.maxY};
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

void to_json(Json &json, const SheetBounds &bounds) {
  json = Json{{"x0", bounds.x0}, {"x1", bounds.x1}, {"y0", bounds.y0}, {"y1", bounds.y1}};
}

void from_json(const Json &json, Band &band) {
  band = Band{numberOrNaN(json, "x0"), numberOrNaN(json, "y0"), numberOrNaN(json, "x1"),
              numberOrNaN(json, "y1")};
}

} // namespace tarvex
