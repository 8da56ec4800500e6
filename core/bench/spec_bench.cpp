// The workbook of a full set: 50 calculated slopes of 12 × 8 m with the sheets the engine
// lays on them.
#include "tarvex/layout/engine.hpp"
#include "tarvex/spec/spec_from_sheets.hpp"
#include "tarvex/spec/spec_xlsx.hpp"

#include <benchmark/benchmark.h>

namespace {

tarvex::Material profiled() {
  tarvex::Material m;
  m.name = "Профнастил С-21";
  m.usefulWidth = 1.0;
  m.fullWidth = 1.051;
  m.lmax = 6;
  m.lmin = 0.5;
  m.overlap = 0.2;
  m.eaveOverhang = 0.05;
  m.rounding = 0.05;
  return m;
}

tarvex::SpecData fullSet() {
  const auto m = profiled();
  tarvex::LayoutParams params;
  params.usefulWidth = m.usefulWidth;
  params.fullWidth = m.fullWidth;
  params.lmax = m.lmax;
  params.lmin = m.lmin;
  params.overlap = m.overlap;
  params.eaveOverhang = m.eaveOverhang;
  params.rounding = m.rounding;
  std::vector<tarvex::Skat> polygons;
  for (int id = 1; id <= tarvex::MAX_POLYGONS; ++id)
    polygons.push_back({id, {{0, 0}, {12, 0}, {12, 8}, {0, 8}}, "#d6a24c", std::nullopt});
  return tarvex::specFromSheets(polygons, m, [&params](const tarvex::Skat &s) {
    return std::optional<tarvex::SlopeSheets>(
        {tarvex::layoutSkat(s.points, params, {}).sheets, {}});
  });
}

void BM_BuildSpecXlsx(benchmark::State &state) {
  const auto spec = fullSet();
  const tarvex::ProjectMeta meta{12, "2026-10-16", "ООО Заказчик", "ИП Поставщик", "Иванов"};
  for (auto _ : state)
    benchmark::DoNotOptimize(tarvex::buildSpecXlsx(spec, profiled(), "profnastil", meta,
                                                   "2026-10-17", {2026, 10, 17, 9, 5, 59}));
}
BENCHMARK(BM_BuildSpecXlsx)->Unit(benchmark::kMillisecond);

} // namespace
