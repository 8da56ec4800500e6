#include "tarvex/model/box_tree.hpp"

#include <cmath>
#include <cstdint>
#include <numeric>
#include <utility>

namespace tarvex {
namespace {

bool usable(const Box &box) {
  return box.minX <= box.maxX && box.minY <= box.maxY; // false for NaN too
}

// The distance along the Hilbert curve through a 2^16 grid: boxes near each other on the
// curve lie near each other on the plane, so a node's boxes stay together.
std::uint64_t hilbertIndex(std::uint32_t x, std::uint32_t y) {
  constexpr std::uint32_t side = 1u << 16;
  std::uint64_t d = 0;
  for (std::uint32_t s = side / 2; s > 0; s /= 2) {
    const std::uint32_t rx = (x & s) ? 1 : 0;
    const std::uint32_t ry = (y & s) ? 1 : 0;
    d += static_cast<std::uint64_t>(s) * s * ((3 * rx) ^ ry);
    if (ry == 0) {
      if (rx == 1) {
        x = side - 1 - x;
        y = side - 1 - y;
      }
      std::swap(x, y);
    }
  }
  return d;
}

// A centre's place on the grid over [lo, lo + span]; infinite centres go to an edge.
std::uint32_t gridOf(double value, double lo, double span) {
  constexpr double cells = 65535;
  if (!(span > 0) || !std::isfinite(value)) return 0;
  return static_cast<std::uint32_t>(std::clamp((value - lo) / span * cells, 0.0, cells));
}

} // namespace

BoxTree::BoxTree(const std::vector<Box> &boxes) {
  std::vector<std::size_t> kept;
  Box extent{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    if (!usable(boxes[k])) continue;
    kept.push_back(k);
    const double cx = (boxes[k].minX + boxes[k].maxX) / 2;
    const double cy = (boxes[k].minY + boxes[k].maxY) / 2;
    if (std::isfinite(cx) && std::isfinite(cy)) extent.extend(Point{cx, cy});
  }
  if (kept.empty()) return;

  std::vector<std::pair<std::uint64_t, std::size_t>> order;
  order.reserve(kept.size());
  for (const std::size_t k : kept) {
    const double cx = (boxes[k].minX + boxes[k].maxX) / 2;
    const double cy = (boxes[k].minY + boxes[k].maxY) / 2;
    order.emplace_back(hilbertIndex(gridOf(cx, extent.minX, extent.maxX - extent.minX),
                                    gridOf(cy, extent.minY, extent.maxY - extent.minY)),
                       k);
  }
  std::sort(order.begin(), order.end());

  boxes_.reserve(kept.size() + kept.size() / (fanOut - 1) + 2);
  ids_.reserve(kept.size());
  for (const auto &[hilbert, k] : order) {
    boxes_.push_back(boxes[k]);
    ids_.push_back(k);
  }
  // Each level unites sixteen boxes of the level below into one, up to a single root.
  levelStart_ = {0, boxes_.size()};
  do {
    const std::size_t from = levelStart_[levelStart_.size() - 2];
    const std::size_t to = levelStart_.back();
    for (std::size_t first = from; first < to; first += fanOut) {
      Box node = boxes_[first];
      for (std::size_t k = first + 1; k < std::min(first + fanOut, to); ++k) node.extend(boxes_[k]);
      boxes_.push_back(node);
    }
    levelStart_.push_back(boxes_.size());
  } while (levelStart_.back() - levelStart_[levelStart_.size() - 2] > 1);
}

} // namespace tarvex
