// Files of many-sided openings and outlines, read from their text as the page opens them,
// and the crossing check of many-sided outlines as the editor runs it on every move, also
// once a dragged vertex has made their sides meet: the reading and the check must stay
// near-linear in the file's size whatever the shapes.
#include "crafted_files.hpp"

#include "tarvex/editor/contour_checks.hpp"
#include "tarvex/editor/fill_mask.hpp"
#include "tarvex/editor/hole_session.hpp"
#include "tarvex/json_text.hpp"
#include "tarvex/model/ring_simplicity.hpp"
#include "tarvex/project/exchange.hpp"
#include "tarvex/project/set_file.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using tarvex::Json;
namespace bench = tarvex::bench;

// From the text, as the host's reader gives it; the page parses the text itself, and the
// reader's own share is the time of BM_ReadManySlopesOnCombsParsed against the text's.
void readProjectText(benchmark::State &state, const Json &doc) {
  const std::string text = doc.dump();
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
  for (auto _ : state) {
    const auto parsed = tarvex::parseOutsideJson(text);
    benchmark::DoNotOptimize(tarvex::readProject(parsed, {}, "2026-12-17"));
  }
}

void BM_ReadFiftyOpeningsOfAThousand(benchmark::State &state) {
  readProjectText(state, bench::fiftyOpeningsOfAThousand());
}
BENCHMARK(BM_ReadFiftyOpeningsOfAThousand)->Unit(benchmark::kMillisecond);

void BM_ReadTwoSlopesOfBigOpenings(benchmark::State &state) {
  readProjectText(state, bench::twoSlopesOfBigOpenings());
}
BENCHMARK(BM_ReadTwoSlopesOfBigOpenings)->Unit(benchmark::kMillisecond);

void BM_ReadManySlopesOnCombs(benchmark::State &state) {
  readProjectText(state, bench::manySlopesOnCombs());
}
BENCHMARK(BM_ReadManySlopesOnCombs)->Unit(benchmark::kMillisecond);

void BM_ReadManySlopesOnCombsParsed(benchmark::State &state) {
  const Json doc = bench::manySlopesOnCombs();
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::readProject(doc, {}, "2026-12-17"));
}
BENCHMARK(BM_ReadManySlopesOnCombsParsed)->Unit(benchmark::kMillisecond);

void BM_ReadStarWithOpeningsInItsSpikes(benchmark::State &state) {
  readProjectText(state, bench::starWithOpeningsInItsSpikes());
}
BENCHMARK(BM_ReadStarWithOpeningsInItsSpikes)->Unit(benchmark::kMillisecond);

void BM_ImportBigOpenings(benchmark::State &state) {
  const std::string text = bench::exchangeOfBigOpenings().dump();
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
  for (auto _ : state) {
    const auto parsed = tarvex::parseOutsideJson(text);
    benchmark::DoNotOptimize(tarvex::polysFromIncoming(parsed.at("polygons"), 1, 50));
  }
}
BENCHMARK(BM_ImportBigOpenings)->Unit(benchmark::kMillisecond);

void selfCrossings(benchmark::State &state, const tarvex::Ring &ring) {
  state.counters["vertices"] = static_cast<double>(ring.size());
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::contourSelfCrossings(ring, true));
}

void BM_SelfCrossingsCombUp(benchmark::State &state) {
  selfCrossings(state, tarvex::shapes::comb(0, 0, 10000, 10, 10, 100));
}
BENCHMARK(BM_SelfCrossingsCombUp)->Unit(benchmark::kMillisecond);

void BM_SelfCrossingsCombRight(benchmark::State &state) {
  selfCrossings(state, tarvex::shapes::turned(tarvex::shapes::comb(0, 0, 10000, 10, 10, 100)));
}
BENCHMARK(BM_SelfCrossingsCombRight)->Unit(benchmark::kMillisecond);

void BM_SelfCrossingsStar(benchmark::State &state) {
  selfCrossings(state, tarvex::shapes::star(20000, 100, 10));
}
BENCHMARK(BM_SelfCrossingsStar)->Unit(benchmark::kMillisecond);

// A star whose 40,000 notches crowd a circle of a millimetre: every side's end lies within
// a hair of thousands of others. Marked as the editor marks it, and read from its file.
const tarvex::Ring clusteredStar = tarvex::shapes::star(20000, 10, 0.001, 10, 10);

void BM_SelfCrossingsClusteredStar(benchmark::State &state) {
  selfCrossings(state, clusteredStar);
}
BENCHMARK(BM_SelfCrossingsClusteredStar)->Unit(benchmark::kMillisecond);

void BM_ReadClusteredStar(benchmark::State &state) {
  readProjectText(state, Json{{"format", "tarvex-project"},
                              {"sets", Json::array({Json{{"polygons", Json::array({Json{
                                                                          {"id", 1},
                                                                          {"points", clusteredStar},
                                                                      }})}}})}});
}
BENCHMARK(BM_ReadClusteredStar)->Unit(benchmark::kMillisecond);

// The star of the crafted files with its first tip dragged across it, 60 m past the centre:
// the tip's two sides pass the middle and cross spikes of the far side. The editor lists
// the sides that meet on every move of the drag, and the openings session checks such an
// opening as often.
tarvex::Ring starTipAcross() {
  auto ring = tarvex::shapes::star(20000, 100, 10, 110, 110);
  ring[0] = {50, 110.5};
  return ring;
}

// The rest of the star is simple, so the sides that meet are the tip's two and those
// that meet one of them.
std::vector<int> sidesMeetingTheTip(const tarvex::Ring &ring) {
  const tarvex::RingSides sides(ring, true);
  const std::size_t last = sides.count() - 1;
  std::vector<int> meeting;
  for (std::size_t j = 0; j < sides.count(); ++j)
    if (j == 0 || j == last || sides.meeting(0, j) != tarvex::SidesMeet::no ||
        sides.meeting(last, j) != tarvex::SidesMeet::no)
      meeting.push_back(static_cast<int>(j));
  return meeting;
}

void BM_SelfCrossingsStarTipAcross(benchmark::State &state) {
  const auto ring = starTipAcross();
  const auto sides = tarvex::contourSelfCrossings(ring, true);
  if (sides != sidesMeetingTheTip(ring)) state.SkipWithError("the sides that meet are not listed");
  state.counters["meeting"] = static_cast<double>(sides.size());
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::contourSelfCrossings(ring, true));
}
BENCHMARK(BM_SelfCrossingsStarTipAcross)->Unit(benchmark::kMillisecond);

void BM_SessionStarTipAcross(benchmark::State &state) {
  const tarvex::Ring outline{{0, 0}, {220, 0}, {220, 220}, {0, 220}};
  const std::vector<tarvex::Hole> holes{{"b", starTipAcross()}};
  if (tarvex::sessionHoleProblems(outline, holes)[0] != "пересекает сам себя")
    state.SkipWithError("the opening's sides are not found to meet");
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::sessionHoleProblems(outline, holes));
}
BENCHMARK(BM_SessionStarTipAcross)->Unit(benchmark::kMillisecond);

// The star filled from its mask on a canvas of 1,440 × 900 px, the star 760 px across.
void BM_CrowdedFillMaskStar(benchmark::State &state) {
  const tarvex::Ring star = tarvex::shapes::star(20000, 100, 10);
  for (auto _ : state)
    benchmark::DoNotOptimize(tarvex::crowdedFillMask({star}, {3.8, 720, 450}, 1440, 900));
}
BENCHMARK(BM_CrowdedFillMaskStar)->Unit(benchmark::kMillisecond);

void BM_SelfCrossingsSpiral(benchmark::State &state) {
  selfCrossings(state, tarvex::shapes::spiral(20, 1000));
}
BENCHMARK(BM_SelfCrossingsSpiral)->Unit(benchmark::kMillisecond);

} // namespace
