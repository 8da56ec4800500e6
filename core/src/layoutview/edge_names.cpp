#include "tarvex/layoutview/edge_names.hpp"

#include "tarvex/editor/labels.hpp"
#include "tarvex/model/names.hpp"

namespace tarvex {
namespace {

constexpr double NAME_OFFSET_PX = 14;
constexpr double BASELINE_NUDGE_PX = 0.5;

} // namespace

std::vector<PlacedText> ringEdgeNames(const Ring &points, const std::string &letter, bool inward,
                                      const View &view) {
  std::vector<PlacedText> names;
  if (points.size() < 3) return names;
  const std::size_t stride = sideNameStride(points.size());
  for (std::size_t i = 0; i < points.size(); i += stride) {
    const int side = static_cast<int>(i);
    const auto n = labelNormal(points, side, inward, view);
    names.push_back({holeSideName(letter, side + 1), n.mx + n.ndx * NAME_OFFSET_PX,
                     n.my + n.ndy * NAME_OFFSET_PX + BASELINE_NUDGE_PX});
  }
  return names;
}

void to_json(Json &json, const PlacedText &placed) {
  json = Json{{"text", placed.text}, {"x", placed.x}, {"y", placed.y}};
}

} // namespace tarvex
