#include "tarvex/model/interval_index.hpp"

#include "segment_pieces.hpp"

#include <algorithm>
#include <utility>

namespace tarvex {
namespace {

using pieces::coverNodes;
using pieces::indexOf;

bool usable(const Span &span) {
  return span.lo <= span.hi; // false for NaN too
}

} // namespace

// The line is cut into pieces: each distinct end is a piece, and so is the open gap
// between two neighbouring ends (piece 2i is end i, piece 2i + 1 the gap after it).
IntervalIndex::IntervalIndex(const std::vector<Span> &spans) {
  for (const auto &span : spans)
    if (usable(span)) ends_.insert(ends_.end(), {span.lo, span.hi});
  pieces::settle(ends_);
  leaves_ = pieces::leavesFor(ends_);

  std::vector<std::pair<std::size_t, std::size_t>> entries; // node, span position
  for (std::size_t k = 0; k < spans.size(); ++k) {
    if (!usable(spans[k])) continue;
    const std::size_t first = 2 * indexOf(ends_, spans[k].lo);
    const std::size_t last = 2 * indexOf(ends_, spans[k].hi);
    coverNodes(first, last, leaves_, [&](std::size_t node) { entries.emplace_back(node, k); });
    byLow_.push_back(k);
  }
  pieces::layOut(std::move(entries), leaves_, nodeStart_, ids_);

  std::stable_sort(byLow_.begin(), byLow_.end(),
                   [&](std::size_t a, std::size_t b) { return spans[a].lo < spans[b].lo; });
  lows_.reserve(byLow_.size());
  for (const std::size_t k : byLow_) lows_.push_back(spans[k].lo);
}

void IntervalIndex::holding(double x, std::vector<std::size_t> &out) const {
  out.clear();
  const long piece = pieces::pieceOf(ends_, x);
  if (piece < 0) return;
  for (std::size_t node = static_cast<std::size_t>(piece) + leaves_; node >= 1; node >>= 1)
    out.insert(out.end(), ids_.begin() + static_cast<std::ptrdiff_t>(nodeStart_[node]),
               ids_.begin() + static_cast<std::ptrdiff_t>(nodeStart_[node + 1]));
}

// Those holding lo, and those starting after lo and no later than hi: no span is in both.
void IntervalIndex::meeting(double lo, double hi, std::vector<std::size_t> &out) const {
  holding(lo, out);
  if (!(lo <= hi)) return;
  const auto from = std::upper_bound(lows_.begin(), lows_.end(), lo);
  const auto to = std::upper_bound(lows_.begin(), lows_.end(), hi);
  for (auto it = from; it < to; ++it)
    out.push_back(byLow_[static_cast<std::size_t>(it - lows_.begin())]);
}

} // namespace tarvex
