// What a file, an import or a stored material can ask for at its worst, bounded: every
// split of a wall just under the sheet bound, asked for or stored, stored edits far off the
// slope, the wave lines of a frame with the shortest wave, and the printed page of a sheet
// left far off.
#include "tarvex/layout/edits.hpp"
#include "tarvex/layout/recompute.hpp"
#include "tarvex/layoutview/hit_test.hpp"
#include "tarvex/layoutview/labels.hpp"
#include "tarvex/material/defaults.hpp"
#include "tarvex/print/slope_page.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using tarvex::Material;
using tarvex::Skat;

Skat rectangle(double width, double height) {
  Skat skat;
  skat.id = 1;
  skat.points = {{0, 0}, {width, 0}, {width, height}, {0, height}};
  return skat;
}

Material groupMaterial(const std::string &groupKey) {
  Material own;
  own.id = "m_" + groupKey;
  own.name = groupKey;
  return tarvex::withMaterialDefaults(groupKey, own);
}

// A siding wall 1,000 m long of 19,539 panels, every one picked.
struct PickedWall {
  Material m = groupMaterial("siding");
  std::vector<tarvex::Sheet> sheets;
  std::vector<std::string> picked;
  PickedWall() {
    sheets = tarvex::buildSheets(rectangle(1000, 20.5), m, "siding", {}, 0).sheets;
    for (const auto &sheet : sheets) picked.push_back(sheet.id);
  }
};

void SplitEveryPanelOfAWall(benchmark::State &state) {
  const PickedWall wall;
  for (auto _ : state)
    benchmark::DoNotOptimize(
        tarvex::splitSelectedSheets(wall.m, "siding", {}, wall.sheets, wall.picked));
  state.counters["sheets"] = static_cast<double>(wall.sheets.size());
}

void MoveEveryPanelEndOfAWall(benchmark::State &state) {
  const PickedWall wall;
  for (auto _ : state)
    benchmark::DoNotOptimize(
        tarvex::moveSelectedEdge(wall.m, "siding", {}, wall.sheets, wall.picked, 0, "top", 0.1));
  state.counters["sheets"] = static_cast<double>(wall.sheets.size());
}

// The same splits stored in a file: the pipeline refuses the wall as past the sheets the
// engine lays, and the state crosses to the page and back whole.
struct StoredSplits {
  PickedWall wall;
  tarvex::SkatState state;
  StoredSplits() {
    for (const auto &id : wall.picked) state.mods[id].split = true;
  }
};

void StoredSplitsOfEveryPanelLaid(benchmark::State &state) {
  const StoredSplits stored;
  for (auto _ : state)
    benchmark::DoNotOptimize(
        tarvex::buildSheets(rectangle(1000, 20.5), stored.wall.m, "siding", stored.state, 0));
  state.counters["edits"] = static_cast<double>(stored.state.mods.size());
}

void StoredSplitsOfEveryPanelAsJson(benchmark::State &state) {
  const StoredSplits stored;
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::Json(stored.state));
  state.counters["edits"] = static_cast<double>(stored.state.mods.size());
}

// A metal-tile slope whose stored edits move sheets 10^16 m up and a million km down:
// laid, one frame's wave lines and the printed drawing.
void FarOffEditsLaidDrawnAndPrinted(benchmark::State &state) {
  const Skat skat = rectangle(5, 5);
  const Material m = groupMaterial("metallocherepitsa");
  tarvex::SkatState st;
  st.mods["s_0_0_0"].dTop = st.mods["s_0_0_0"].dBottom = 1e16;
  st.mods["s_1_0_0"].dTop = st.mods["s_1_0_0"].dBottom = -1e9;
  for (auto _ : state) {
    const auto built = tarvex::buildSheets(skat, m, "metallocherepitsa", st, 0);
    benchmark::DoNotOptimize(tarvex::waveLinesInView(tarvex::sheetBoundsAll(built.sheets),
                                                     built.waveBase, 0.35, 400, {0, 5, 0, 2.5}));
    const tarvex::SlopePage page{skat, built.sheets, built.waveBase, m, "metallocherepitsa"};
    benchmark::DoNotOptimize(tarvex::slopePageSvg(page));
  }
}

// The shortest wave a material may have over a 1,000 m tall column of sheets, at a zoom
// that shows it: one frame asks for the lines on screen only.
void WaveLinesOfAFrameWithTheShortestWave(benchmark::State &state) {
  const Skat skat = rectangle(30, 999);
  Material m = groupMaterial("metallocherepitsa");
  m.waveLength = 0.1;
  const auto built = tarvex::buildSheets(skat, m, "metallocherepitsa", {}, 0);
  const auto bounds = tarvex::sheetBoundsAll(built.sheets);
  for (auto _ : state)
    benchmark::DoNotOptimize(
        tarvex::waveLinesInView(bounds, built.waveBase, 0.1, 30, {0, 64, 400, 436}));
  state.counters["sheets"] = static_cast<double>(built.sheets.size());
}

// A sheet ten thousand kilometres below its slope, as a file read before edits were
// bounded could have left it: the rulers still fit the page.
void PrintedPageOfASheetFarOff(benchmark::State &state) {
  tarvex::SlopePage page{
      rectangle(5, 5), {}, 0, groupMaterial("metallocherepitsa"), "metallocherepitsa"};
  page.sheets = tarvex::buildSheets(page.skat, page.material, page.groupKey, {}, 0).sheets;
  page.sheets.front().corners = {{0, -1e7}, {1.18, -1e7}, {1.18, -1e7 + 5}, {0, -1e7 + 5}};
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::slopePageSvg(page));
}

BENCHMARK(SplitEveryPanelOfAWall)->Unit(benchmark::kMillisecond);
BENCHMARK(StoredSplitsOfEveryPanelLaid)->Unit(benchmark::kMillisecond);
BENCHMARK(StoredSplitsOfEveryPanelAsJson)->Unit(benchmark::kMillisecond);
BENCHMARK(MoveEveryPanelEndOfAWall)->Unit(benchmark::kMillisecond);
BENCHMARK(FarOffEditsLaidDrawnAndPrinted)->Unit(benchmark::kMillisecond);
BENCHMARK(WaveLinesOfAFrameWithTheShortestWave)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintedPageOfASheetFarOff)->Unit(benchmark::kMillisecond);

} // namespace
