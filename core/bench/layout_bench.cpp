// The layout engine on three slopes of a typical order, each with its factory material
// and the default layout state of a slope (no shift, no hand-set row height or eave), and
// on crowded slopes whose columns are crossed by thousands of sides: a star whose notches
// lie on a circle of a millimetre, and a 40 × 40 m slope with 50 such stars as openings.
#include "bench_growth.hpp"
#include "bench_slopes.hpp"

#include "../tests/ring_shapes.hpp"

#include "tarvex/layout/engine.hpp"
#include "tarvex/layout/params.hpp"
#include "tarvex/model/holes.hpp"

#include <benchmark/benchmark.h>

namespace {

using tarvex::bench::BenchSlope;

void lay(benchmark::State &state, const BenchSlope &slope) {
  const auto params = tarvex::layoutParams(slope.material, slope.groupKey, {});
  const auto openings = tarvex::holeRings(slope.skat);
  const auto &outline = slope.skat.points;
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::layoutSkat(outline, params, openings));
  state.counters["sheets"] =
      static_cast<double>(tarvex::layoutSkat(outline, params, openings).sheets.size());
}

void RoofTrapezoidWithTwoOpenings(benchmark::State &state) {
  lay(state, tarvex::bench::roofTrapezoid());
}

void GableTriangle(benchmark::State &state) {
  lay(state, tarvex::bench::gableTriangle());
}

void Facade60x9(benchmark::State &state) {
  lay(state, tarvex::bench::facade60x9());
}

tarvex::Material profiledSheet() {
  return tarvex::bench::factoryMaterialById("profnastil", "gl-p-01");
}

// A star of `spikes` spikes 10 m long whose notches lie a millimetre from its centre: every
// side runs the length of a spike through the middle column.
void CrowdedStar(benchmark::State &state) {
  const auto spikes = static_cast<long>(tarvex::bench::sizeOf(state));
  lay(state, {tarvex::bench::slope(tarvex::shapes::star(spikes, 10, 0.001, 10, 10)),
              profiledSheet(), "profnastil"});
  state.SetComplexityN(state.range(0));
}

// A 40 × 40 m slope with 50 openings, each a star of 1,000 spikes 1.5 m long with notches a
// millimetre from its centre, in ten columns and five rows.
void FiftyStarOpenings(benchmark::State &state) {
  std::vector<tarvex::Ring> openings;
  for (int k = 0; k < 50; ++k)
    openings.push_back(tarvex::shapes::star(1000, 1.5, 0.001, 2 + 4 * (k % 10), 4 + 8 * (k / 10)));
  lay(state, {tarvex::bench::slope({{0, 0}, {40, 0}, {40, 40}, {0, 40}}, std::move(openings)),
              profiledSheet(), "profnastil"});
}

BENCHMARK(RoofTrapezoidWithTwoOpenings)->Unit(benchmark::kMicrosecond);
BENCHMARK(GableTriangle)->Unit(benchmark::kMicrosecond);
BENCHMARK(Facade60x9)->Unit(benchmark::kMicrosecond);
BENCHMARK(CrowdedStar)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(FiftyStarOpenings)->Unit(benchmark::kMillisecond);

} // namespace
