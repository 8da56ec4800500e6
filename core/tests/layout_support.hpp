#pragma once
// Shared pieces of the layout tests: the parameter records of the stock materials and
// a compact, orientation-free description of a laid sheet.
#include "tarvex/layout/engine.hpp"
#include "tarvex/layout/sheet_box.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace layout_support {

using tarvex::LayoutParams;
using tarvex::Point;
using tarvex::Ring;

// Profiled sheet: full width 1.18, useful 1.1, row height and longest sheet 8.0,
// shortest 0.5, overlap 0.15, eave 0.05, rounding 0.05, laid from the left.
inline LayoutParams profiled() {
  LayoutParams p;
  p.usefulWidth = 1.1;
  p.fullWidth = 1.18;
  p.lmax = 8.0;
  p.topCap = 8.0;
  p.lmin = 0.5;
  p.overlap = 0.15;
  p.eaveOverhang = 0.05;
  p.rounding = 0.05;
  p.waveStep = 0.0;
  p.offsetU = 0.0;
  p.offsetV = 0.0;
  p.staggerOffset = 0.0;
  return p;
}

// Metal tile: the profiled sheet on a wave grid of 0.35 with the row height 7.85.
inline LayoutParams metalTile() {
  LayoutParams p = profiled();
  p.waveStep = 0.35;
  p.lmax = 7.85;
  return p;
}

// Standing seam: stagger 0.4 with the row height 7.6 that leaves room for it.
inline LayoutParams standingSeam() {
  LayoutParams p = profiled();
  p.staggerOffset = 0.4;
  p.lmax = 7.6;
  return p;
}

// Horizontal siding panels: full width 0.2, useful 0.176, panel length 6.0, no overlap.
inline LayoutParams siding() {
  LayoutParams p = profiled();
  p.usefulWidth = 0.176;
  p.fullWidth = 0.2;
  p.lmax = 6.0;
  p.topCap = 6.0;
  p.overlap = 0.0;
  p.eaveOverhang = 0.0;
  p.orient = "h";
  p.direction = "bottom_to_top";
  return p;
}

// Names a parameterised case after its `name` field, so a failure reads as a situation.
struct CaseName {
  template <typename T> std::string operator()(const testing::TestParamInfo<T> &info) const {
    return info.param.name;
  }
};

inline LayoutParams with(LayoutParams p, const std::function<void(LayoutParams &)> &change) {
  change(p);
  return p;
}

inline Ring rect(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// A laid sheet as the tables give it: its id and the x and y spans of its corners.
struct LaidSheet {
  std::string id;
  double x0 = 0;
  double x1 = 0;
  double y0 = 0;
  double y1 = 0;
};

inline LaidSheet laidSheet(const tarvex::Sheet &sheet) {
  const tarvex::Box box = tarvex::boxOf(sheet);
  return {sheet.id, box.minX, box.maxX, box.minY, box.maxY};
}

inline bool sameSheet(const LaidSheet &a, const LaidSheet &b, double tolerance = 1e-9) {
  auto near = [tolerance](double p, double q) { return std::abs(p - q) <= tolerance; };
  return a.id == b.id && near(a.x0, b.x0) && near(a.x1, b.x1) && near(a.y0, b.y0) &&
         near(a.y1, b.y1);
}

inline std::ostream &operator<<(std::ostream &out, const LaidSheet &b) {
  return out << b.id << " x " << b.x0 << ".." << b.x1 << " y " << b.y0 << ".." << b.y1;
}

// Whether some sheet lies over the point, its edges included.
inline bool covered(const std::vector<tarvex::Sheet> &sheets, Point p) {
  return std::any_of(sheets.begin(), sheets.end(), [&](const tarvex::Sheet &sheet) {
    const tarvex::Box box = tarvex::boxOf(sheet);
    return p.x >= box.minX - 1e-9 && p.x <= box.maxX + 1e-9 && p.y >= box.minY - 1e-9 &&
           p.y <= box.maxY + 1e-9;
  });
}

} // namespace layout_support
