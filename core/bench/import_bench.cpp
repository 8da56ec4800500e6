// The readers on what a careless or crafted file may bring: a finely drawn circle cleaned
// by the import, a slope of 50 openings checked against each other, and a project of
// 10,000 slopes, which is refused.
#include "tarvex/project/exchange.hpp"
#include "tarvex/project/set_file.hpp"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using tarvex::Json;

// The centre sits at (radius, radius), so the outline spans 0 to 2 × radius on both axes. The
// angle stops one step short of a full turn, so the first point is not repeated at the end: a
// count of 4 gives quarter turns at 0, 1, 2 and 3 only.
Json circle(double radius, int count) {
  Json points = Json::array();
  for (int i = 0; i < count; ++i) {
    const double t = 2 * M_PI * i / count;
    points.push_back({{"x", radius + radius * std::cos(t)}, {"y", radius + radius * std::sin(t)}});
  }
  return points;
}

Json square(double x, double y, double s) {
  return Json::array({Json{{"x", x}, {"y", y}}, Json{{"x", x + s}, {"y", y}},
                      Json{{"x", x + s}, {"y", y + s}}, Json{{"x", x}, {"y", y + s}}});
}

void BM_ImportFineCircle(benchmark::State &state) {
  const Json list = Json::array({Json{{"points", circle(20, static_cast<int>(state.range(0)))}}});
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::polysFromIncoming(list, 1, 50));
}
BENCHMARK(BM_ImportFineCircle)->Arg(3600)->Arg(100000)->Unit(benchmark::kMillisecond);

// Openings are 0.5 wide at a pitch of 0.9, leaving gaps of 0.4. The last one, i = 49, starts at
// (8.6, 4.1) and ends at (9.1, 4.6), inside the 10 × 10 slope.
void BM_ImportFiftyOpenings(benchmark::State &state) {
  Json holes = Json::array();
  for (int i = 0; i < 50; ++i)
    holes.push_back(square(0.5 + (i % 10) * 0.9, 0.5 + (i / 10) * 0.9, 0.5));
  const Json list = Json::array({Json{{"points", square(0, 0, 10)}, {"holes", holes}}});
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::polysFromIncoming(list, 1, 50));
}
BENCHMARK(BM_ImportFiftyOpenings)->Unit(benchmark::kMillisecond);

void BM_ReadProjectOfTenThousandSlopes(benchmark::State &state) {
  Json slopes = Json::array();
  for (int i = 0; i < 10000; ++i) slopes.push_back({{"points", square(0, 0, 5)}});
  const Json doc{{"format", "tarvex-project"}, {"sets", Json::array({Json{{"polygons", slopes}}})}};
  // The document is already built as Json, so the time holds no parsing of text.
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::readProject(doc, {}, "2026-12-17"));
}
BENCHMARK(BM_ReadProjectOfTenThousandSlopes)->Unit(benchmark::kMillisecond);

} // namespace
