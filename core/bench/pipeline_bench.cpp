// The recompute of one slope as a held key repeats it: the engine with five manual edits
// laid over it, on the three slopes of the engine's benchmark with their factory materials.
#include "tarvex/layout/recompute.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using tarvex::Material;
using tarvex::Skat;
using tarvex::SkatState;

Material factory(const std::string &id, double fullWidth, double usefulWidth) {
  Material m;
  m.id = id;
  m.factoryId = id;
  m.fullWidth = fullWidth;
  m.usefulWidth = usefulWidth;
  m.lmax = 8.0;
  m.lmin = 0.5;
  m.overlap = 0.15;
  m.eaveOverhang = 0.05;
  m.rounding = 0.05;
  m.direction = "left_to_right";
  return m;
}

Material metalTileAgat() { // "gl-mt-01"
  Material m = factory("gl-mt-01", 1.180, 1.085);
  m.waveLength = 0.35;
  return m;
}

Material profiledC8() { // "gl-p-01"
  Material m = factory("gl-p-01", 1.200, 1.150);
  m.eaveOverhang = 0.0;
  return m;
}

Material sidingShipBoard() { // "gl-s-01", laid horizontally
  Material m = factory("gl-s-01", 0.265, 0.240);
  m.lmax = 6.0;
  m.overlap = 0.0;
  m.direction = "bottom_to_top";
  m.orientation = "horizontal";
  m.staggerOffset = 0.0;
  return m;
}

Skat slope(tarvex::Ring points, std::vector<tarvex::Ring> openings = {}) {
  Skat skat;
  skat.id = 1;
  skat.points = std::move(points);
  if (openings.empty()) return skat;
  skat.holes.emplace();
  std::string label = "b";
  for (auto &ring : openings) {
    skat.holes->push_back({label, std::move(ring)});
    ++label[0];
  }
  return skat;
}

// One split, one deletion, one end moved each way and one split half lengthened, on
// sheets spread over the slope.
SkatState fiveEdits(const Skat &skat, const Material &m, const std::string &groupKey) {
  const auto sheets = tarvex::buildSheets(skat, m, groupKey, {}, 0).sheets;
  const auto id = [&](double share) {
    return sheets.at(static_cast<std::size_t>(share * static_cast<double>(sheets.size() - 1))).id;
  };
  SkatState st;
  st.mods[id(0.1)].split = true;
  st.mods[id(0.1) + "_t"].dTop = 0.2;
  st.mods[id(0.3)].deleted = true;
  st.mods[id(0.5)].dTop = 0.1;
  st.mods[id(0.7)].dBottom = -0.2;
  return st;
}

void recompute(benchmark::State &state, const Skat &skat, const Material &m,
               const std::string &groupKey) {
  const SkatState st = fiveEdits(skat, m, groupKey);
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::buildSheets(skat, m, groupKey, st, 0));
  state.counters["sheets"] =
      static_cast<double>(tarvex::buildSheets(skat, m, groupKey, st, 0).sheets.size());
}

void RecomputeRoofTrapezoidWithTwoOpenings(benchmark::State &state) {
  recompute(state,
            slope({{0, 0}, {12, 0}, {9, 8}, {3, 8}},
                  {{{2, 2}, {3, 2}, {3, 3}, {2, 3}}, {{7, 4}, {8.2, 4}, {8.2, 5.5}, {7, 5.5}}}),
            metalTileAgat(), "metallocherepitsa");
}

void RecomputeGableTriangle(benchmark::State &state) {
  recompute(state, slope({{0, 0}, {30, 0}, {15, 12}}), profiledC8(), "profnastil");
}

void RecomputeFacade60x9(benchmark::State &state) {
  recompute(state, slope({{0, 0}, {60, 0}, {60, 9}, {0, 9}}), sidingShipBoard(), "siding");
}

BENCHMARK(RecomputeRoofTrapezoidWithTwoOpenings)->Unit(benchmark::kMicrosecond);
BENCHMARK(RecomputeGableTriangle)->Unit(benchmark::kMicrosecond);
BENCHMARK(RecomputeFacade60x9)->Unit(benchmark::kMicrosecond);

} // namespace
