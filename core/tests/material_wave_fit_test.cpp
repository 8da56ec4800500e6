// A metal tile passes the check exactly when its layout is sound: on a slope taller than
// the longest sheet every sheet fits that sheet and the columns reach the top. Swept over
// wave lengths from the shortest allowed to past the longest sheet, for two laps.
#include "tarvex/layout/recompute.hpp"
#include "tarvex/material/validate.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

using tarvex::Material;

constexpr double lmax = 8;
constexpr double slopeWidth = 5;
constexpr double slopeHeight = 20;

Material metalTile(double wave, double lap) {
  Material m;
  m.fullWidth = 1.18;
  m.usefulWidth = 1.1;
  m.lmax = lmax;
  m.lmin = 0.5;
  m.overlap = lap;
  m.eaveOverhang = 0.05;
  m.rounding = 0.05;
  m.direction = "left_to_right";
  m.waveLength = wave;
  return m;
}

// Whether every sheet fits the longest sheet and every column reaches the top.
bool laysSoundly(const Material &m) {
  const tarvex::Skat slope{
      1, {{0, 0}, {slopeWidth, 0}, {slopeWidth, slopeHeight}, {0, slopeHeight}}, "#d6a24c", {}};
  const auto built = tarvex::buildSheets(slope, m, "metallocherepitsa", {}, 0);
  if (built.sheets.empty()) return false;
  std::map<int, double> columnTops;
  for (const auto &sheet : built.sheets) {
    if (sheet.length > lmax + 1e-9) return false;
    double &top = columnTops[sheet.column];
    for (const auto &corner : sheet.corners) top = std::max(top, corner.y);
  }
  return std::ranges::all_of(
      columnTops, [](const auto &column) { return column.second >= slopeHeight - 1e-9; });
}

TEST(MetalTileWave, PassesExactlyWhenItsRowsFitTheLongestSheet) {
  for (const double lap : {0.1, 0.15}) {
    for (int cm = 10; cm <= 1000; ++cm) {
      const double wave = cm / 100.0;
      const Material m = metalTile(wave, lap);
      const bool passes = !tarvex::validateMaterial("metallocherepitsa", m);
      EXPECT_EQ(passes, laysSoundly(m)) << "wave " << wave << ", lap " << lap;
    }
  }
}

} // namespace
