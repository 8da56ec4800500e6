/*
 * Applies hand edits to roof sheets: moves a sheet's ends, or cuts it into two overlapping pieces.
 * Both work on the sheet's box along one axis, y or, for orient "h", x, and return new sheets
 * marked as edited, leaving the input alone.
 */
#include "tarvex/layout/sheet_mods.hpp"

#include "tarvex/layout/rounding.hpp"
#include "tarvex/layout/sheet_box.hpp"

#include <algorithm>
#include <utility>

namespace tarvex {
namespace {

Sheet transposed(Sheet sheet) {
  for (Point &p : sheet.corners) std::swap(p.x, p.y);
  return sheet;
}

std::array<Sheet, 2> splitUpright(const Sheet &sheet, double lmin, double overlap,
                                  double rounding) {
  const auto up = [rounding](double v) { return rounding > 0 ? roundUpTo(v, rounding) : v; };
  Box lowBox = boxOf(sheet);
  const double y1 = lowBox.maxY;
  const double lowLength = up(lmin);
  lowBox.maxY = lowBox.minY + lowLength;
  Box upBox = lowBox;
  upBox.minY = lowBox.maxY - overlap;
  const double upLength = std::max(up(y1 - upBox.minY), lowLength);
  upBox.maxY = upBox.minY + upLength;

  Sheet lower = withBox(sheet, lowBox, lowLength);
  lower.id += "_b";
  lower.edited = true;
  Sheet upper = withBox(sheet, upBox, upLength);
  upper.id += "_t";
  upper.edited = true;
  return {lower, upper};
}

} // namespace

Sheet applySheetMod(const Sheet &sheet, const std::optional<SheetMod> &mod, double lmin,
                    const std::string &orient) {
  const double dTop = mod ? mod->dTop.value_or(0) : 0;
  const double dBottom = mod ? mod->dBottom.value_or(0) : 0;
  if (dTop == 0 && dBottom == 0) return sheet; // a delete or split alone is no edit
  Box box = boxOf(sheet);
  // References into box, so moving low and high reshapes the box handed to withBox.
  double &low = orient == "h" ? box.minX : box.minY;
  double &high = orient == "h" ? box.maxX : box.maxY;
  low += dBottom;
  high += dTop;
  const double length = high - low;
  // A sheet without corners has the box of nothing: its length is not a number.
  if (!(length > 0) || length < lmin - 1e-9) return sheet;
  Sheet edited = withBox(sheet, box, length);
  edited.edited = true;
  return edited;
}

std::array<Sheet, 2> splitSheetInTwo(const Sheet &sheet, double lmin, double overlap,
                                     double rounding, const std::string &orient) {
  if (orient != "h") return splitUpright(sheet, lmin, overlap, rounding);
  auto halves = splitUpright(transposed(sheet), lmin, overlap, rounding);
  return {transposed(halves[0]), transposed(halves[1])};
}

bool canSplit(const Sheet &sheet, double lmin, double) {
  return sheet.length >= lmin - 1e-9;
}

} // namespace tarvex
