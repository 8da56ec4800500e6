#pragma once
// How many sides of a ring at a point's height lie wholly to its right, counted without
// visiting them: a segment tree over the heights whose nodes keep their sides' left ends in
// order. A ring whose every height is crossed by thousands of sides (a comb) then answers
// the even-odd question for a point in a few dozen steps, the sides near the point tested
// one by one beside it.
#include <cstddef>
#include <vector>

namespace tarvex {

// A side that spans the heights lo <= y < hi, none of it left of `left`.
struct RisingSide {
  double lo = 0;
  double hi = 0;
  double left = 0;
};

class RightwardSides {
public:
  // Sides with lo >= hi, or with a value that is not a number, are never counted.
  explicit RightwardSides(const std::vector<RisingSide> &sides);

  // Whether an odd number of the sides with lo <= y < hi have left > x.
  bool oddRightOf(double x, double y) const;

private:
  std::vector<double> ends_;           // every side's heights, ascending, each once
  std::size_t leaves_ = 1;             // a power of two, at least the number of pieces
  std::vector<std::size_t> nodeStart_; // node k's left ends are lefts_[nodeStart_[k]..[k+1])
  std::vector<double> lefts_;          // ascending within each node
};

} // namespace tarvex
