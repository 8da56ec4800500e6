// The layout engine on three slopes of a typical order, each with its factory material
// and the default layout state of a slope (no shift, no hand-set row height or eave).
#include "tarvex/layout/engine.hpp"

#include <benchmark/benchmark.h>

namespace {

using tarvex::LayoutParams;
using tarvex::Ring;

LayoutParams layoutParams(double fullWidth, double usefulWidth) {
  LayoutParams p;
  p.fullWidth = fullWidth;
  p.usefulWidth = usefulWidth;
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

// "gl-mt-01", metal tile Агат (Север): wave 0.35, so the default row height is
// 22 waves plus the overlap, 7.85; the top piece may use the longest sheet, 8.0.
LayoutParams metalTileAgat() {
  LayoutParams p = layoutParams(1.180, 1.085);
  p.lmax = 7.85;
  p.topCap = 8.0;
  p.waveStep = 0.35;
  return p;
}

// "gl-p-01", profiled sheet С8: no eave overhang; row height the longest sheet, 8.0.
LayoutParams profiledC8() {
  LayoutParams p = layoutParams(1.200, 1.150);
  p.lmax = 8.0;
  p.topCap = 8.0;
  p.eaveOverhang = 0.0;
  return p;
}

// "gl-s-01", siding Корабельная Доска (Север), laid horizontally from the bottom:
// panels of 6.0 without overlap, no eave on a wall.
LayoutParams sidingShipBoard() {
  LayoutParams p = layoutParams(0.265, 0.240);
  p.lmax = 6.0;
  p.topCap = 6.0;
  p.overlap = 0.0;
  p.eaveOverhang = 0.0;
  p.direction = "bottom_to_top";
  p.orient = "h";
  return p;
}

void lay(benchmark::State &state, const Ring &outline, const LayoutParams &params,
         const std::vector<Ring> &openings) {
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::layoutSkat(outline, params, openings));
  state.counters["sheets"] =
      static_cast<double>(tarvex::layoutSkat(outline, params, openings).sheets.size());
}

void RoofTrapezoidWithTwoOpenings(benchmark::State &state) {
  const Ring roof{{0, 0}, {12, 0}, {9, 8}, {3, 8}};
  const std::vector<Ring> openings{{{2, 2}, {3, 2}, {3, 3}, {2, 3}},
                                   {{7, 4}, {8.2, 4}, {8.2, 5.5}, {7, 5.5}}};
  lay(state, roof, metalTileAgat(), openings);
}

void GableTriangle(benchmark::State &state) {
  lay(state, {{0, 0}, {30, 0}, {15, 12}}, profiledC8(), {});
}

void Facade60x9(benchmark::State &state) {
  lay(state, {{0, 0}, {60, 0}, {60, 9}, {0, 9}}, sidingShipBoard(), {});
}

BENCHMARK(RoofTrapezoidWithTwoOpenings)->Unit(benchmark::kMicrosecond);
BENCHMARK(GableTriangle)->Unit(benchmark::kMicrosecond);
BENCHMARK(Facade60x9)->Unit(benchmark::kMicrosecond);

} // namespace
