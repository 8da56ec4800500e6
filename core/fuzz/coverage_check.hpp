#pragma once
// What an untouched layout on a sound material must never leave: a bare point of its slope.
// Points are sampled on a grid over the outline's box, inside the outline and outside the
// openings, each at least MARGIN from every side; every one must lie in some sheet's
// rectangle, except where a sheet was cut back (`cutBack`). A bare point stops the fuzzer
// as a crash.
#include "tarvex/layout/engine.hpp"
#include "tarvex/layout/sheet_box.hpp"
#include "tarvex/model/ring_measure.hpp"
#include "tarvex/model/ring_relations.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace fuzz {

// Farther from the sides than the engine's own tolerances (a column that would only hook
// the slope by a millimetre past its neighbour's side lap is not laid).
inline constexpr double MARGIN = 0.01;
inline constexpr int GRID = 40;

using tarvex::Box;

inline bool nearSide(const tarvex::Point &p, const tarvex::Ring &ring) {
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const auto &a = ring[i];
    const auto &b = ring[(i + 1) % ring.size()];
    if (tarvex::distToSegment(p.x, p.y, a.x, a.y, b.x, b.y) < MARGIN) return true;
  }
  return false;
}

// Inside the outline, outside the openings, and clear of every side by the margin.
inline bool sampled(const tarvex::Point &p, const tarvex::Ring &outline,
                    const std::vector<tarvex::Ring> &openings) {
  if (!tarvex::pointInRing(p, outline) || nearSide(p, outline)) return false;
  return std::none_of(openings.begin(), openings.end(), [&p](const tarvex::Ring &hole) {
    return tarvex::pointInRing(p, hole) || nearSide(p, hole);
  });
}

// The sheets by the grid cells their rectangles reach, so a point tries only its cell's.
class SheetCells {
public:
  SheetCells(const Box &box, const std::vector<tarvex::Sheet> &sheets) : box_(box) {
    cells_.resize(GRID * GRID);
    for (const auto &sheet : sheets) {
      const Box r = tarvex::boxOf(sheet);
      rects_.push_back(r);
      for (int i = cell(r.minX, box.minX, box.maxX); i <= cell(r.maxX, box.minX, box.maxX); ++i)
        for (int j = cell(r.minY, box.minY, box.maxY); j <= cell(r.maxY, box.minY, box.maxY); ++j)
          cells_[i * GRID + j].push_back(rects_.size() - 1);
    }
  }

  bool covered(const tarvex::Point &p) const {
    const auto &list =
        cells_[cell(p.x, box_.minX, box_.maxX) * GRID + cell(p.y, box_.minY, box_.maxY)];
    return std::any_of(list.begin(), list.end(), [&](std::size_t k) {
      const Box &r = rects_[k];
      return p.x >= r.minX - 1e-9 && p.x <= r.maxX + 1e-9 && p.y >= r.minY - 1e-9 &&
             p.y <= r.maxY + 1e-9;
    });
  }

private:
  Box box_;
  std::vector<Box> rects_;
  std::vector<std::vector<std::size_t>> cells_;

  static int cell(double v, double lo, double hi) {
    const double at = hi > lo ? (v - lo) / (hi - lo) * GRID : 0;
    return static_cast<int>(std::clamp(std::floor(at), 0.0, GRID - 1.0));
  }
};

// The wave re-cut of metal tile may shorten a sheet the engine laid: a row that is not a
// cuttable length on the wave grid within the shortest and longest sheet (its upper edge
// on a crest, or the row longer than the longest sheet or shorter than the shortest) is
// cut back by whole waves. Those rules leave bare what the sheet lost: its rectangle as
// laid, above the upper edge it was cut back to.
inline std::vector<Box> cutBack(const std::vector<tarvex::Sheet> &laid,
                                const std::vector<tarvex::Sheet> &shown) {
  std::vector<Box> lost;
  for (std::size_t k = 0; k < laid.size() && k < shown.size(); ++k) {
    if (laid[k].id != shown[k].id) continue;
    const Box before = tarvex::boxOf(laid[k]);
    const Box after = tarvex::boxOf(shown[k]);
    if (after.maxY < before.maxY - 1e-9)
      lost.push_back({before.minX, after.maxY, before.maxX, before.maxY});
  }
  return lost;
}

inline bool within(const tarvex::Point &p, const std::vector<Box> &boxes) {
  return std::any_of(boxes.begin(), boxes.end(), [&p](const Box &b) { return b.contains(p); });
}

inline void checkCoverage(const tarvex::Ring &outline, const std::vector<tarvex::Ring> &openings,
                          const std::vector<tarvex::Sheet> &sheets,
                          const std::vector<Box> &excused = {}) {
  const Box box = Box::of(outline).value(); // a drawn slope's outline has corners
  const SheetCells cells(box, sheets);
  for (int i = 0; i < GRID; ++i) {
    for (int j = 0; j < GRID; ++j) {
      const tarvex::Point p{box.minX + (box.maxX - box.minX) * (i + 0.5) / GRID,
                            box.minY + (box.maxY - box.minY) * (j + 0.5) / GRID};
      if (!sampled(p, outline, openings) || cells.covered(p) || within(p, excused)) continue;
      std::fprintf(stderr, "bare point of the slope: x %.17g, y %.17g\n", p.x, p.y);
      __builtin_trap();
    }
  }
}

} // namespace fuzz
