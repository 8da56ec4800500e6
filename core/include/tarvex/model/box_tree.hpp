#pragma once
// Which of many boxes meet a given box, without scanning them all: a tree packed once over
// the boxes, sorted along a Hilbert curve sixteen to a node, so that the sides of a ring of
// a hundred thousand vertices, however they run, are found by where they lie in both
// directions. The answers are candidates that a caller tests exactly.
#include "tarvex/model/box.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace tarvex {

class BoxTree {
public:
  // Boxes with an end that is not a number are never found.
  explicit BoxTree(const std::vector<Box> &boxes);

  // Calls visit(position in the list given) for each box that meets `query`, in no
  // particular order, until a call returns true; returns whether one did.
  template <typename Visit> bool search(const Box &query, Visit visit) const;

  // The boxes in groups of up to sixteen that lie near each other, each group with the box
  // around it: visit(group box, first, last) with the positions in the list given
  // from the iterator first up to last, until a call returns true; returns whether one did. Asking
  // about a whole group at once spares a walk down the tree for each of its boxes.
  template <typename Visit> bool eachGroup(Visit visit) const;

private:
  static constexpr std::size_t fanOut = 16;
  std::vector<Box> boxes_;              // level 0 (the boxes, sorted), then each level up
  std::vector<std::size_t> levelStart_; // level k is boxes_[levelStart_[k]..levelStart_[k+1])
  std::vector<std::size_t> ids_;        // level 0's positions in the list given
};

template <typename Visit> bool BoxTree::search(const Box &query, Visit visit) const {
  if (ids_.empty()) return false;
  const std::size_t top = levelStart_.size() - 2;
  if (!meet(boxes_[levelStart_[top]], query)) return false;
  // Depth first, each waiting node as its level and its index in the level: at most
  // fanOut nodes wait for each level, and a tree of 2^64 boxes has 16 levels.
  std::array<std::size_t, 2 * fanOut * 16> stack;
  std::size_t depth = 0;
  stack[depth++] = top;
  stack[depth++] = 0;
  while (depth > 0) {
    const std::size_t node = stack[--depth];
    const std::size_t level = stack[--depth];
    const std::size_t below = levelStart_[level - 1];
    const std::size_t first = node * fanOut;
    const std::size_t last = std::min(first + fanOut, levelStart_[level] - below);
    for (std::size_t child = first; child < last; ++child) {
      if (!meet(boxes_[below + child], query)) continue;
      if (level == 1) {
        if (visit(ids_[child])) return true;
        continue;
      }
      stack[depth++] = level - 1;
      stack[depth++] = child;
    }
  }
  return false;
}

template <typename Visit> bool BoxTree::eachGroup(Visit visit) const {
  if (ids_.empty()) return false;
  const std::size_t groups = levelStart_[2] - levelStart_[1];
  for (std::size_t g = 0; g < groups; ++g) {
    const auto first = ids_.begin() + static_cast<std::ptrdiff_t>(g * fanOut);
    const auto last =
        ids_.begin() + static_cast<std::ptrdiff_t>(std::min((g + 1) * fanOut, ids_.size()));
    if (visit(boxes_[levelStart_[1] + g], first, last)) return true;
  }
  return false;
}

} // namespace tarvex
