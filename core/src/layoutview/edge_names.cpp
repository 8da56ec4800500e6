/*
 * Places a name beside the sides of a ring, shifted from each side's label point along its normal.
 * When the stride exceeds 1, only every stride-th side is named.
 */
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
  std::vector<std::size_t> sides;
  const std::size_t stride = sideNameStride(points, points.size(), view);
  for (std::size_t i = 0; i < points.size(); i += stride) sides.push_back(i);
  // Normals come back in the order of sides, so both are read with the same k.
  const auto normals = labelNormals(points, sides, inward, view);
  for (std::size_t k = 0; k < sides.size(); ++k) {
    const auto &n = normals[k];
    // Numbered by place in the ring, not in the list: stride 2 names sides 1, 3, 5.
    names.push_back({holeSideName(letter, static_cast<int>(sides[k]) + 1),
                     n.mx + n.ndx * NAME_OFFSET_PX,
                     n.my + n.ndy * NAME_OFFSET_PX + BASELINE_NUDGE_PX});
  }
  return names;
}

void to_json(Json &json, const PlacedText &placed) {
  json = Json{{"text", placed.text}, {"x", placed.x}, {"y", placed.y}};
}

} // namespace tarvex
