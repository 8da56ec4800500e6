#pragma once
// The line cut into pieces for a segment tree over intervals: each distinct end is a piece,
// and so is the open gap after it (piece 2i is end i, piece 2i + 1 the gap up to end i + 1).
#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>
#include <vector>

namespace tarvex::pieces {

// The position of the first end not below value.
inline std::size_t indexOf(const std::vector<double> &ends, double value) {
  return static_cast<std::size_t>(std::lower_bound(ends.begin(), ends.end(), value) - ends.begin());
}

// The piece that holds x; -1 before the first end, after the last, or for NaN.
inline long pieceOf(const std::vector<double> &ends, double x) {
  const std::size_t i = indexOf(ends, x);
  if (i < ends.size() && ends[i] == x) return static_cast<long>(2 * i);
  if (i == 0 || i == ends.size()) return -1;
  return static_cast<long>(2 * i - 1);
}

// The number of pieces and the least power of two that holds them: the tree's leaves.
inline std::size_t leavesFor(const std::vector<double> &ends) {
  const std::size_t pieces = ends.empty() ? 1 : 2 * ends.size() - 1;
  std::size_t leaves = 1;
  while (leaves < pieces) leaves <<= 1;
  return leaves;
}

// The canonical nodes of the leaf range [first, last] of a bottom-up segment tree.
template <typename Visit>
void coverNodes(std::size_t first, std::size_t last, std::size_t leaves, Visit visit) {
  for (std::size_t lo = first + leaves, hi = last + leaves + 1; lo < hi; lo >>= 1, hi >>= 1) {
    if (lo & 1) visit(lo++);
    if (hi & 1) visit(--hi);
  }
}

// The ends sorted, each once.
inline void settle(std::vector<double> &ends) {
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
}

// The (node, value) entries laid out node by node, each node's values in ascending order:
// node k's are values[start[k]..start[k + 1]).
template <typename T>
void layOut(std::vector<std::pair<std::size_t, T>> entries, std::size_t leaves,
            std::vector<std::size_t> &start, std::vector<T> &values) {
  std::sort(entries.begin(), entries.end());
  start.assign(2 * leaves + 1, 0);
  for (const auto &entry : entries) ++start[entry.first + 1];
  std::partial_sum(start.begin(), start.end(), start.begin());
  values.reserve(entries.size());
  for (const auto &entry : entries) values.push_back(entry.second);
}

} // namespace tarvex::pieces
