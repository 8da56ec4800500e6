// How the cost of laying and checking a slope grows with its vertex count: a 20 m circle
// drawn with 1,000 to 100,000 vertices, laid in profiled sheet, checked as an opening in
// a slightly larger circle, and cleaned of collinear points.
#include "bench_slopes.hpp"

#include "tarvex/layout/engine.hpp"
#include "tarvex/layout/params.hpp"
#include "tarvex/model/hole_check.hpp"
#include "tarvex/model/ring_cleanup.hpp"

#include <benchmark/benchmark.h>

namespace {

using tarvex::bench::circle;

std::size_t vertexCount(const benchmark::State &state) {
  return static_cast<std::size_t>(state.range(0));
}

void LayCircle(benchmark::State &state) {
  const auto material = tarvex::bench::factoryMaterialById("profnastil", "gl-p-01");
  const auto params = tarvex::layoutParams(material, "profnastil", {});
  const auto outline = circle(vertexCount(state), 10);
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::layoutSkat(outline, params, {}));
  state.SetComplexityN(state.range(0));
}

void CheckCircleOpening(benchmark::State &state) {
  tarvex::Skat slope;
  slope.points = circle(vertexCount(state), 11);
  const auto opening = circle(vertexCount(state), 10);
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::validateHole(opening, slope));
  state.SetComplexityN(state.range(0));
}

void CleanCircle(benchmark::State &state) {
  const auto outline = circle(vertexCount(state), 10);
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::removeCollinearPoints(outline));
  state.SetComplexityN(state.range(0));
}

BENCHMARK(LayCircle)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(CheckCircleOpening)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(CleanCircle)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
