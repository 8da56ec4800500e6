#include "tarvex/model/rightward_sides.hpp"

#include "segment_pieces.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarvex {
namespace {

bool usable(const RisingSide &side) {
  return side.lo < side.hi && !std::isnan(side.left); // false for NaN heights too
}

} // namespace

// A side covers the pieces from its low end up to the gap below its high end.
RightwardSides::RightwardSides(const std::vector<RisingSide> &sides) {
  for (const auto &side : sides)
    if (usable(side)) ends_.insert(ends_.end(), {side.lo, side.hi});
  pieces::settle(ends_);
  leaves_ = pieces::leavesFor(ends_);

  std::vector<std::pair<std::size_t, double>> entries; // node, left end
  for (const auto &side : sides) {
    if (!usable(side)) continue;
    const std::size_t first = 2 * pieces::indexOf(ends_, side.lo);
    const std::size_t last = 2 * pieces::indexOf(ends_, side.hi) - 1;
    pieces::coverNodes(first, last, leaves_,
                       [&](std::size_t node) { entries.emplace_back(node, side.left); });
  }
  pieces::layOut(std::move(entries), leaves_, nodeStart_, lefts_);
}

bool RightwardSides::oddRightOf(double x, double y) const {
  const long piece = pieces::pieceOf(ends_, y);
  if (piece < 0) return false; // below every side, above them all, or not a number
  bool odd = false;
  for (std::size_t node = static_cast<std::size_t>(piece) + leaves_; node >= 1; node >>= 1) {
    const auto first = lefts_.begin() + static_cast<std::ptrdiff_t>(nodeStart_[node]);
    const auto last = lefts_.begin() + static_cast<std::ptrdiff_t>(nodeStart_[node + 1]);
    if ((last - std::upper_bound(first, last, x)) % 2 != 0) odd = !odd;
  }
  return odd;
}

} // namespace tarvex
