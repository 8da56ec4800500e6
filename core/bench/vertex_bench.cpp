// How the cost of laying and checking a slope grows with its vertex count: a 20 m circle
// drawn with 1,000 to 100,000 vertices, laid in profiled sheet, checked as an opening in
// a slightly larger circle, and cleaned of collinear points.
#include "bench_growth.hpp"
#include "bench_slopes.hpp"

#include "tarvex/layout/engine.hpp"
#include "tarvex/layout/params.hpp"
#include "tarvex/model/hole_check.hpp"
#include "tarvex/model/ring_cleanup.hpp"

#include <benchmark/benchmark.h>

namespace {

using tarvex::bench::circle;
using tarvex::bench::fromAThousand;
using tarvex::bench::sizeOf;

void LayCircle(benchmark::State &state) {
  const auto material = tarvex::bench::factoryMaterialById("profnastil", "gl-p-01");
  const auto params = tarvex::layoutParams(material, "profnastil", {});
  const auto outline = circle(sizeOf(state), 10);
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::layoutSkat(outline, params, {}));
  state.SetComplexityN(state.range(0));
}

void CheckCircleOpening(benchmark::State &state) {
  tarvex::Skat slope;
  slope.points = circle(sizeOf(state), 11);
  const auto opening = circle(sizeOf(state), 10);
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::validateHole(opening, slope));
  state.SetComplexityN(state.range(0));
}

void CleanCircle(benchmark::State &state) {
  const auto outline = circle(sizeOf(state), 10);
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::removeCollinearPoints(outline));
  state.SetComplexityN(state.range(0));
}

BENCHMARK(LayCircle)->Apply(fromAThousand);
BENCHMARK(CheckCircleOpening)->Apply(fromAThousand);
BENCHMARK(CleanCircle)->Apply(fromAThousand);

} // namespace
