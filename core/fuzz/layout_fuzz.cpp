// The layout engine on {"points", "params", "holes"} as the page hands them over; and, when
// the record also holds {"material", "groupKey"}, the untouched layout of that material on
// the same slope, which must cover it (coverage_check.hpp) whenever the page could lay it:
// the engine's sheets, and the sheets as the screen shows them.
#include "call_record.hpp"
#include "coverage_check.hpp"
#include "tarvex/editor/contour_checks.hpp"
#include "tarvex/layout/engine.hpp"
#include "tarvex/layout/params.hpp"
#include "tarvex/layout/recompute.hpp"
#include "tarvex/material/groups.hpp"
#include "tarvex/material/validate.hpp"
#include "tarvex/model/hole_check.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The page refuses to lay a slope larger than this before the engine sees it; larger
// outlines only time the run out (a 4e21 m wall of siding rows never ends).
constexpr double MAX_LAID_SPAN = 1000;

bool laidByThePage(const tarvex::Ring &points) {
  const auto box = tarvex::Box::of(points);
  return !box || !(box->maxX - box->minX > MAX_LAID_SPAN || box->maxY - box->minY > MAX_LAID_SPAN);
}

std::vector<tarvex::Ring> ringsOf(const tarvex::Json &holes) {
  std::vector<tarvex::Ring> rings;
  if (!holes.is_array()) return rings;
  for (const auto &entry : holes)
    if (entry.is_array()) rings.push_back(entry.get<tarvex::Ring>());
  return rings;
}

// A slope as the editor and the readers let it through: an outline with area whose sides
// do not cross, and the openings that lie inside it clear of those kept before them.
std::optional<tarvex::Skat> drawnSlope(const tarvex::Ring &points,
                                       const std::vector<tarvex::Ring> &rings) {
  const bool finite = std::all_of(points.begin(), points.end(), [](const tarvex::Point &p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
  });
  if (!finite || tarvex::isDegenerateRing(points) ||
      !tarvex::contourSelfCrossings(points, true).empty())
    return std::nullopt;
  tarvex::Skat slope;
  slope.points = points;
  slope.holes.emplace();
  for (const auto &ring : rings)
    if (!tarvex::isDegenerateRing(ring) && !tarvex::validateHole(ring, slope))
      slope.holes->push_back({"b", ring});
  return slope;
}

void checkUntouchedLayout(const tarvex::Json &call, const tarvex::Ring &points,
                          const std::vector<tarvex::Ring> &rings) {
  const std::string groupKey = call.value("groupKey", "");
  const auto material = call.value("material", tarvex::Json()).get<tarvex::MaybeMaterial>();
  if (!material || !tarvex::GROUPS.contains(groupKey) ||
      tarvex::validateMaterial(groupKey, *material))
    return;
  const auto slope = drawnSlope(points, rings);
  if (!slope) return;
  std::vector<tarvex::Ring> openings;
  for (const auto &hole : *slope->holes) openings.push_back(hole.points);
  const auto laid =
      tarvex::layoutSkat(points, tarvex::layoutParams(material, groupKey, {}), openings);
  if (laid.tooLarge) return;
  fuzz::checkCoverage(points, openings, laid.sheets);
  // The layout as the screen shows it: the engine's, re-cut to the wave rules.
  const auto shown = tarvex::buildSheets(*slope, material, groupKey, {}, 0);
  fuzz::checkCoverage(points, openings, shown.sheets, fuzz::cutBack(laid.sheets, shown.sheets));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  return onCallRecord(data, size, [](const tarvex::Json &call) {
    const auto points = call.value("points", tarvex::Json::array()).get<tarvex::Ring>();
    if (!laidByThePage(points)) return;
    const auto rings = ringsOf(call.value("holes", tarvex::Json()));
    const auto params =
        call.value("params", tarvex::Json()).get<std::optional<tarvex::LayoutParams>>();
    const auto layout = tarvex::layoutSkat(points, params, rings);
    (void)layout.sheets.size();
    checkUntouchedLayout(call, points, rings);
  });
}
