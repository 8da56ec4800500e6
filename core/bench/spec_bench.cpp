// The bill of materials and the workbook of a full set: 50 calculated slopes of 12 × 8 m.
#include "tarvex/spec/build_spec_data.hpp"
#include "tarvex/spec/spec_xlsx.hpp"

#include <benchmark/benchmark.h>

namespace {

tarvex::SpecInput fullSet() {
  tarvex::SpecInput in;
  in.material = tarvex::Material{};
  in.material->name = "Профнастил С-21";
  // With a useful width of 1.0 the 12 m slope divides into exactly 12 columns, and its 8 m height
  // exceeds lmax, so no single sheet can run from eave to top.
  in.material->usefulWidth = 1.0;
  in.material->fullWidth = 1.051;
  in.material->lmax = 6;
  in.material->lmin = 0.5;
  in.material->overlap = 0.2;
  in.material->eaveOverhang = 0.05;
  in.material->rounding = 0.05;
  in.groupKey = "profnastil";
  // The load follows MAX_POLYGONS, so raising that limit makes both benchmarks heavier and their
  // older figures incomparable.
  for (int id = 1; id <= tarvex::MAX_POLYGONS; ++id) {
    in.polygons.push_back({id, {{0, 0}, {12, 0}, {12, 8}, {0, 8}}, "#d6a24c", std::nullopt});
    in.computed.push_back(id);
  }
  return in;
}

const tarvex::ProjectMeta META{12, "2026-10-16", "ООО Заказчик", "ИП Поставщик", "Иванов"};

void BM_BuildSpecData(benchmark::State &state) {
  const auto in = fullSet();
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::buildSpecData(in));
}
BENCHMARK(BM_BuildSpecData)->Unit(benchmark::kMillisecond);

// The spec is computed once, ahead of the loop, so the time covers only writing the workbook.
// Dereferencing the material relies on fullSet having set it.
void BM_BuildSpecXlsx(benchmark::State &state) {
  const auto in = fullSet();
  const auto spec = tarvex::buildSpecData(in);
  for (auto _ : state)
    benchmark::DoNotOptimize(tarvex::buildSpecXlsx(spec, *in.material, in.groupKey, META,
                                                   "2026-10-17", {2026, 10, 17, 9, 5, 59}));
}
BENCHMARK(BM_BuildSpecXlsx)->Unit(benchmark::kMillisecond);

} // namespace
