#include "tarvex/layout/stretches.hpp"

#include "tarvex/layout/rounding.hpp"
#include "tarvex/numeric.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace tarvex {
namespace {

constexpr double eaveReach = 1e-3; // a stretch starting this close to the floor reaches the eave
constexpr int maxMerges = 99;

double clean(double v) {
  return roundScaled(v, 1e9);
}

// The top piece is rounded up to a cuttable length and may reach past hi.
std::optional<Piece> topPiece(const StretchRules &rules, int row, double rowLo, double hi) {
  if (hi - rowLo < 1e-6) return std::nullopt;
  const double cap = row == 0 ? rules.firstRowCap : rules.topCapEff;
  const double y0 = rules.cuts.snapDown(rowLo);
  const double y1 = y0 + std::min(rules.cuts.cutLen(hi - y0), cap);
  return Piece{row, clean(y0), clean(y1), true};
}

// An intermediate piece ends exactly on its joint line; one shorter than the shortest
// sheet grows down, never up, since growing up would widen the lap with the row above.
std::optional<Piece> innerPiece(const StretchRules &rules, int row, double rowLo) {
  const CutLengths &cuts = rules.cuts;
  const double y1 = rules.ladder->ends[row];
  if (y1 - rowLo < 1e-6) return std::nullopt;
  double y0 = cuts.snapDown(std::min(rowLo, y1 - cuts.lmin));
  // With a wave the length is already whole waves plus the overlap.
  if (!(cuts.wave > 0) && cuts.rounding > 0) y0 = y1 - roundUpTo(y1 - y0, cuts.rounding);
  return Piece{row, clean(y0), clean(y1), false};
}

double lowestStart(const Stretch &stretch) {
  double lowest = std::numeric_limits<double>::infinity();
  for (const auto &piece : stretch.pieces) lowest = std::min(lowest, piece.y0);
  return lowest;
}

double highestEnd(const Stretch &stretch) {
  double highest = -std::numeric_limits<double>::infinity();
  for (const auto &piece : stretch.pieces) highest = std::max(highest, piece.y1);
  return highest;
}

} // namespace

Stretch buildStretch(const StretchRules &rules, double lo, double hi) {
  const RowLadder &ladder = *rules.ladder;
  const int rows = static_cast<int>(ladder.starts.size());
  const double vLo = std::abs(lo - rules.slopeFloor) < eaveReach ? rules.cuts.vBase : lo;
  Stretch stretch{lo, hi, {}};
  // Rows whose next row starts at or below the stretch are covered by that one; the
  // starts ascend, so they are found by halving rather than walked on every stretch.
  const double covered = vLo + 1e-9;
  const int first =
      static_cast<int>(std::upper_bound(ladder.starts.begin() + 1, ladder.starts.end(), covered) -
                       (ladder.starts.begin() + 1));
  for (int r = first; r < rows; ++r) {
    const bool hasNext = r + 1 < rows;
    const double rowLo = std::max(ladder.starts[r], vLo);
    const bool atTop = !hasNext || ladder.ends[r] >= hi - 1e-9;
    const auto piece = atTop ? topPiece(rules, r, rowLo, hi) : innerPiece(rules, r, rowLo);
    if (!piece) continue;
    stretch.pieces.push_back(*piece);
    if (piece->y1 >= hi - 1e-9) break;
  }
  return stretch;
}

std::vector<Stretch> layStretches(const StretchRules &rules, const std::vector<Interval> &spans) {
  std::vector<Stretch> stretches;
  stretches.reserve(spans.size());
  for (const auto &span : spans) {
    if (span.hi - span.lo < 1e-6) continue;
    Stretch next = buildStretch(rules, span.lo, span.hi);
    if (next.pieces.empty()) continue;
    // Stretches whose sheets would touch once laid are laid as one, so every lap in a
    // column is a regular row joint.
    for (int merges = 0; merges < maxMerges && !stretches.empty(); ++merges) {
      const Stretch &prev = stretches.back();
      if (lowestStart(next) > highestEnd(prev) + 1e-6) break;
      const double lo = prev.lo;
      const double hi = std::max(prev.hi, next.hi);
      stretches.pop_back();
      next = buildStretch(rules, lo, hi);
    }
    stretches.push_back(std::move(next));
  }
  return stretches;
}

} // namespace tarvex
