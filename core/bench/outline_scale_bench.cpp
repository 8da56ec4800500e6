// What a file can make large besides the layout: the side names of a many-sided outline on
// the canvas, on the layout screen and on paper, its crossing check, the openings
// session's checks over many openings, and the remembered names of the stored settings.
#include "bench_growth.hpp"
#include "bench_slopes.hpp"

#include "tarvex/editor/contour_checks.hpp"
#include "tarvex/editor/hole_session.hpp"
#include "tarvex/editor/labels.hpp"
#include "tarvex/layout/engine.hpp"
#include "tarvex/layout/params.hpp"
#include "tarvex/layoutview/edge_names.hpp"
#include "tarvex/print/slope_page.hpp"
#include "tarvex/project/settings.hpp"

#include <benchmark/benchmark.h>

namespace {

using tarvex::bench::circle;
using tarvex::bench::fromAThousand;
using tarvex::bench::sizeOf;

// Shared by both naming benchmarks, so their times are taken at the same scale and position.
const tarvex::View view{20, 100, 800};

void EdgeLabelsCircle(benchmark::State &state) {
  const auto outline = circle(sizeOf(state), 10);
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::edgeLabels(outline, true, "a", view));
  // The size handed over here is what the growth fit requested at registration is computed
  // against; without it the fit has no N to work with.
  state.SetComplexityN(state.range(0));
}

void RingEdgeNamesCircle(benchmark::State &state) {
  const auto outline = circle(sizeOf(state), 10);
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::ringEdgeNames(outline, "a", false, view));
  state.SetComplexityN(state.range(0));
}

// The circle is convex, so no two sides cross and the time is that of a check which finds nothing.
void SelfCrossingsCircle(benchmark::State &state) {
  const auto outline = circle(sizeOf(state), 10);
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::contourSelfCrossings(outline, true));
  state.SetComplexityN(state.range(0));
}

// The sheets are laid once before the loop, so the timed part is only the drawing of the page, not
// the layout.
void SlopePageCircle(benchmark::State &state) {
  const auto material = tarvex::bench::factoryMaterialById("profnastil", "gl-p-01");
  tarvex::SlopePage page;
  page.skat = tarvex::bench::slope(circle(sizeOf(state), 10));
  page.sheets =
      tarvex::layoutSkat(page.skat.points, tarvex::layoutParams(material, "profnastil", {}), {})
          .sheets;
  page.material = material;
  page.groupKey = "profnastil";
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto svg = tarvex::slopePageSvg(page);
    // Each pass destroys its page text, so the length is saved here for the counter set after the
    // loop.
    bytes = svg.size();
    benchmark::DoNotOptimize(svg.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetComplexityN(state.range(0));
}

// Square openings of 0.5 m on a 1 m grid inside one large rectangle: none faulty, so every
// opening is checked against the outline and its neighbours in full.
void SessionOpenings(benchmark::State &state) {
  const std::size_t count = sizeOf(state);
  const std::size_t perRow = 40;
  std::vector<tarvex::Hole> holes;
  for (std::size_t i = 0; i < count; ++i) {
    // The remainder picks the column and the whole quotient the row: i = 41 gives column 1, row 1,
    // so the opening starts at (2, 2).
    const double x = 1 + static_cast<double>(i % perRow);
    const double y = 1 + static_cast<double>(i / perRow);
    holes.push_back({"b", {{x, y}, {x + 0.5, y}, {x + 0.5, y + 0.5}, {x, y + 0.5}}});
  }
  // The outline has to clear the last row. For 100 openings the rows are 0 to 2, the last ending
  // at 3.5, and the top is 2 + 3 = 5. A count that divides evenly by 40 only leaves one more empty
  // row.
  const double top = 2 + static_cast<double>(count / perRow + 1);
  const tarvex::Ring outline{{0, 0}, {perRow + 2.0, 0}, {perRow + 2.0, top}, {0, top}};
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::sessionHoleProblems(outline, holes));
  state.SetComplexityN(state.range(0));
}

// The running number keeps every name different, so the list holds no duplicates at any size.
tarvex::Json manyNames(std::size_t count) {
  tarvex::Json names = tarvex::Json::array();
  for (std::size_t i = 0; i < count; ++i) names.push_back("Заказчик " + std::to_string(i));
  return names;
}

// Takes the settings as text, so parsing is part of the time, whereas CleanListNames starts from a
// list already in Json.
void ReadSettingsNames(benchmark::State &state) {
  const std::string text = tarvex::Json{{"customers", manyNames(sizeOf(state))}}.dump();
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::readSettings(text));
  state.SetComplexityN(state.range(0));
}

void CleanListNames(benchmark::State &state) {
  const auto names = manyNames(sizeOf(state));
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::cleanList(names));
  state.SetComplexityN(state.range(0));
}

BENCHMARK(EdgeLabelsCircle)->Apply(fromAThousand);
BENCHMARK(RingEdgeNamesCircle)->Apply(fromAThousand);
BENCHMARK(SelfCrossingsCircle)->Apply(fromAThousand);
BENCHMARK(SlopePageCircle)->Apply(fromAThousand);
// Starts at 100 instead of 1,000, giving sizes of 100, 1,000 and 10,000 openings. The lambda is
// needed because Apply passes only the benchmark, with no place for the starting size.
BENCHMARK(SessionOpenings)->Apply([](benchmark::internal::Benchmark *b) {
  tarvex::bench::overTwoDecades(b, 100);
});
BENCHMARK(ReadSettingsNames)->Apply(fromAThousand);
BENCHMARK(CleanListNames)->Apply(fromAThousand);

} // namespace
