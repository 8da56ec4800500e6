// Reading a full project: two sets of 50 slopes, each with an opening, a layout state and
// eight manual sheet edits (tests/fixtures/project/two_full_sets.tvp), from text and from
// the parsed document as the page hands it over.
#include "tarvex/json_text.hpp"
#include "tarvex/project/set_file.hpp"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

namespace {

std::string fullProjectText() {
  std::ifstream file(TARVEX_BENCH_FIXTURES "/project/two_full_sets.tvp");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void BM_ReadProjectFromText(benchmark::State &state) {
  const std::string text = fullProjectText();
  for (auto _ : state) {
    const auto doc = tarvex::parseOutsideJson(text);
    benchmark::DoNotOptimize(tarvex::readProject(doc, {}, "2026-12-17"));
  }
}
BENCHMARK(BM_ReadProjectFromText)->Unit(benchmark::kMillisecond);

void BM_ReadProject(benchmark::State &state) {
  const auto doc = tarvex::parseOutsideJson(fullProjectText());
  for (auto _ : state) benchmark::DoNotOptimize(tarvex::readProject(doc, {}, "2026-12-17"));
}
BENCHMARK(BM_ReadProject)->Unit(benchmark::kMillisecond);

} // namespace
