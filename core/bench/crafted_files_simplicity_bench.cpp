// Whether an outline is simple, on the outlines whose sides the sweep once set aside all or
// by the thousand (steep, crowded, near-degenerate), at doubling sizes and beside the plain
// scan of every pair where that scan is affordable; their files read from the text; and
// the editor's check of a vertex move on the largest. Each must stay near n log n.
#include "../tests/ring_scans.hpp"
#include "bench_growth.hpp"
#include "crafted_files.hpp"

#include "tarvex/editor/contour_checks.hpp"
#include "tarvex/json_text.hpp"
#include "tarvex/model/ring_simplicity.hpp"
#include "tarvex/project/set_file.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using tarvex::Ring;
namespace bench = tarvex::bench;

using Kind = Ring (*)(long);

void isSimple(benchmark::State &state, Kind kind) {
  const Ring ring = kind(static_cast<long>(state.range(0)));
  state.counters["vertices"] = static_cast<double>(ring.size());
  if (!tarvex::isSimpleRing(ring)) state.SkipWithError("the outline is not taken as simple");
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::isSimpleRing(ring));
  state.SetComplexityN(static_cast<std::int64_t>(ring.size()));
}

void scan(benchmark::State &state, Kind kind) {
  const Ring ring = kind(static_cast<long>(state.range(0)));
  state.counters["vertices"] = static_cast<double>(ring.size());
  for (auto _ : state) benchmark::DoNotOptimize(scans::isSimple(ring));
}

void doubling(benchmark::internal::Benchmark *b, std::int64_t from, std::int64_t to) {
  b->RangeMultiplier(2)->Range(from, to)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(isSimple, SteepComb, &bench::steepComb)->Apply([](auto *b) {
  doubling(b, 1000, 8000);
});
BENCHMARK_CAPTURE(scan, SteepComb, &bench::steepComb)->Apply([](auto *b) {
  doubling(b, 1000, 2000);
});
BENCHMARK_CAPTURE(isSimple, StarOfNanometreNotches, &bench::starOfNanometreNotches)
    ->Apply([](auto *b) { doubling(b, 2000, 16000); });
BENCHMARK_CAPTURE(scan, StarOfNanometreNotches, &bench::starOfNanometreNotches)->Apply([](auto *b) {
  doubling(b, 2000, 4000);
});
BENCHMARK_CAPTURE(isSimple, StarOfMicrometreNotches, &bench::starOfMicrometreNotches)
    ->Apply([](auto *b) { doubling(b, 11000, 88000); });
BENCHMARK_CAPTURE(scan, StarOfMicrometreNotches, &bench::starOfMicrometreNotches)
    ->Apply([](auto *b) { doubling(b, 2000, 4000); });

void readOutline(benchmark::State &state, const Ring &ring) {
  const std::string text = bench::projectOfOutline(ring).dump();
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
  for (auto _ : state) {
    const auto parsed = tarvex::parseOutsideJson(text);
    benchmark::DoNotOptimize(tarvex::readProject(parsed, {}, "2026-12-18"));
  }
}

void BM_ReadSteepComb(benchmark::State &state) {
  readOutline(state, bench::steepComb(8000));
}
BENCHMARK(BM_ReadSteepComb)->Unit(benchmark::kMillisecond);

void BM_ReadStarOfNanometreNotches(benchmark::State &state) {
  readOutline(state, bench::starOfNanometreNotches(16000));
}
BENCHMARK(BM_ReadStarOfNanometreNotches)->Unit(benchmark::kMillisecond);

void BM_ReadStarOfMicrometreNotches(benchmark::State &state) {
  readOutline(state, bench::starOfMicrometreNotches(88000));
}
BENCHMARK(BM_ReadStarOfMicrometreNotches)->Unit(benchmark::kMillisecond);

// The editor's check on every move of a vertex of the largest star.
void BM_SelfCrossingsStarOfMicrometreNotches(benchmark::State &state) {
  const Ring ring = bench::starOfMicrometreNotches(88000);
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::contourSelfCrossings(ring, true));
}
BENCHMARK(BM_SelfCrossingsStarOfMicrometreNotches)->Unit(benchmark::kMillisecond);

} // namespace
