#include "tarvex/model/interval_index.hpp"

#include <algorithm>
#include <numeric>
#include <utility>

namespace tarvex {
namespace {

bool usable(const Span &span) {
  return span.lo <= span.hi; // false for NaN too
}

std::size_t indexOf(const std::vector<double> &ends, double value) {
  return static_cast<std::size_t>(std::lower_bound(ends.begin(), ends.end(), value) - ends.begin());
}

// The canonical nodes of the leaf range [first, last] of a bottom-up segment tree.
template <typename Visit>
void coverNodes(std::size_t first, std::size_t last, std::size_t leaves, Visit visit) {
  for (std::size_t lo = first + leaves, hi = last + leaves + 1; lo < hi; lo >>= 1, hi >>= 1) {
    if (lo & 1) visit(lo++);
    if (hi & 1) visit(--hi);
  }
}

} // namespace

// The line is cut into pieces: each distinct end is a piece, and so is the open gap
// between two neighbouring ends (piece 2i is end i, piece 2i + 1 the gap after it).
IntervalIndex::IntervalIndex(const std::vector<Span> &spans) {
  for (const auto &span : spans)
    if (usable(span)) ends_.insert(ends_.end(), {span.lo, span.hi});
  std::sort(ends_.begin(), ends_.end());
  ends_.erase(std::unique(ends_.begin(), ends_.end()), ends_.end());
  const std::size_t pieces = ends_.empty() ? 1 : 2 * ends_.size() - 1;
  while (leaves_ < pieces) leaves_ <<= 1;

  std::vector<std::pair<std::size_t, std::size_t>> entries; // node, span position
  for (std::size_t k = 0; k < spans.size(); ++k) {
    if (!usable(spans[k])) continue;
    const std::size_t first = 2 * indexOf(ends_, spans[k].lo);
    const std::size_t last = 2 * indexOf(ends_, spans[k].hi);
    coverNodes(first, last, leaves_, [&](std::size_t node) { entries.emplace_back(node, k); });
    byLow_.push_back(k);
  }
  std::sort(entries.begin(), entries.end());
  nodeStart_.assign(2 * leaves_ + 1, 0);
  for (const auto &entry : entries) ++nodeStart_[entry.first + 1];
  std::partial_sum(nodeStart_.begin(), nodeStart_.end(), nodeStart_.begin());
  ids_.reserve(entries.size());
  for (const auto &entry : entries) ids_.push_back(entry.second);

  std::stable_sort(byLow_.begin(), byLow_.end(),
                   [&](std::size_t a, std::size_t b) { return spans[a].lo < spans[b].lo; });
  lows_.reserve(byLow_.size());
  for (const std::size_t k : byLow_) lows_.push_back(spans[k].lo);
}

long IntervalIndex::pieceOf(double x) const {
  const std::size_t i = indexOf(ends_, x);
  if (i < ends_.size() && ends_[i] == x) return static_cast<long>(2 * i);
  if (i == 0 || i == ends_.size()) return -1; // before the first end, after the last, or NaN
  return static_cast<long>(2 * i - 1);
}

void IntervalIndex::holding(double x, std::vector<std::size_t> &out) const {
  out.clear();
  const long piece = pieceOf(x);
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
