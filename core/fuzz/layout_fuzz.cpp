// The layout engine on {"points", "params", "holes"} as the page hands them over.
#include "call_record.hpp"
#include "tarvex/layout/engine.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// The page refuses to lay a slope larger than this before the engine sees it; larger
// outlines only time the run out (a 4e21 m wall of siding rows never ends).
constexpr double MAX_LAID_SPAN = 1000;

bool laidByThePage(const tarvex::Ring &points) {
  if (points.empty()) return true;
  auto [minX, maxX, minY, maxY] = std::array{points[0].x, points[0].x, points[0].y, points[0].y};
  for (const auto &p : points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return !(maxX - minX > MAX_LAID_SPAN || maxY - minY > MAX_LAID_SPAN);
}

std::vector<tarvex::Ring> ringsOf(const tarvex::Json &holes) {
  std::vector<tarvex::Ring> rings;
  if (!holes.is_array()) return rings;
  for (const auto &entry : holes)
    if (entry.is_array()) rings.push_back(entry.get<tarvex::Ring>());
  return rings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  return onCallRecord(data, size, [](const tarvex::Json &call) {
    const auto points = call.value("points", tarvex::Json::array()).get<tarvex::Ring>();
    if (!laidByThePage(points)) return;
    const auto params =
        call.value("params", tarvex::Json()).get<std::optional<tarvex::LayoutParams>>();
    const auto layout =
        tarvex::layoutSkat(points, params, ringsOf(call.value("holes", tarvex::Json())));
    (void)layout.sheets.size();
  });
}
