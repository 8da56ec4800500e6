// Every template's demo outline through the common build, as the palette does at load.
#include "tarvex/templates/build.hpp"
#include "tarvex/templates/svg.hpp"
#include "tarvex/templates/tables.hpp"

#include <benchmark/benchmark.h>

namespace {

// Takes the tables by address, so neither is copied inside the timed loops; both functions must
// return references to the same type.
template <typename Each> void forAllTemplates(Each each) {
  for (const auto *table : {&tarvex::TEMPLATES(), &tarvex::HOLE_TEMPLATES()})
    for (const auto &tpl : *table) each(tpl);
}

// One iteration builds both tables in full, so the reported time is for the whole set and grows
// with each template added.
void BM_BuildAllDemos(benchmark::State &state) {
  for (auto _ : state)
    forAllTemplates([](const tarvex::Template &tpl) {
      benchmark::DoNotOptimize(tarvex::buildTemplate(tpl, tpl.demo.mode, tpl.demo.v));
    });
}
BENCHMARK(BM_BuildAllDemos)->Unit(benchmark::kMicrosecond);

void BM_AllIcons(benchmark::State &state) {
  for (auto _ : state)
    forAllTemplates(
        [](const tarvex::Template &tpl) { benchmark::DoNotOptimize(tarvex::tplIconSvg(tpl.id)); });
}
BENCHMARK(BM_AllIcons)->Unit(benchmark::kMicrosecond);

// Needs v_hex to exist with at least one mode, since the lookup is dereferenced and modes[0] read
// directly. The lookup itself is not timed.
void BM_OneScheme(benchmark::State &state) {
  const auto &tpl = *tarvex::findTemplate("v_hex");
  for (auto _ : state)
    benchmark::DoNotOptimize(tarvex::tplSchemeSvg(tpl.id, tpl.modes[0].inputs, "a5", std::nullopt));
}
BENCHMARK(BM_OneScheme)->Unit(benchmark::kMicrosecond);

} // namespace
