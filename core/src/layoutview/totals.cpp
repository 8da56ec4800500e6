/*
 * Gathers the figures shown for a laid-out slope: totals over its sheets, a one-line summary and
 * blocks of side lengths for the outline and its holes. layoutTotals fills the numbers first, then
 * formats them, and the JSON writers pass on the finished result.
 */
#include "tarvex/layoutview/totals.hpp"

#include "tarvex/model/names.hpp"
#include "tarvex/to_fixed.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace tarvex {
namespace {

// A middle dot with a no-break space and a plain space on either side.
constexpr const char *SEPARATOR = " \u00a0\u00b7\u00a0 ";

// One row per side, from each point to the next; the modulo closes the ring by joining the last
// point to the first. A side from (0, 0) to (3, 4) reads "5.000" after its name.
std::vector<std::string> sideRows(const Ring &ring,
                                  const std::function<std::string(int)> &sideName) {
  std::vector<std::string> rows;
  rows.reserve(ring.size());
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const auto &a = ring[i];
    const auto &b = ring[(i + 1) % ring.size()];
    rows.push_back(sideName(static_cast<int>(i) + 1) + " = " +
                   toFixed(std::hypot(b.x - a.x, b.y - a.y), 3));
  }
  return rows;
}

std::vector<DimBlock> dimensionBlocks(const Skat &skat) {
  std::vector<DimBlock> blocks{
      {"Скат №" + std::to_string(skat.id), sideRows(skat.points, skatSideName)}};
  for (const auto &hole : skat.holes.value_or(std::vector<Hole>{})) {
    // Fewer than three points enclose no area, so such a hole gets no block.
    if (hole.points.size() < 3) continue;
    const auto name = [&hole](int k) { return holeSideName(hole.label, k); };
    blocks.push_back(
        {"Вырез №" + std::to_string(holeNumber(Json(hole.label))), sideRows(hole.points, name)});
  }
  return blocks;
}

// The empty ring is handled first because minmax_element would return end iterators, which must
// not be dereferenced.
double verticalSpan(const Ring &ring) {
  if (ring.empty()) return 0;
  const auto [low, high] = std::minmax_element(
      ring.begin(), ring.end(), [](const Point &a, const Point &b) { return a.y < b.y; });
  return high->y - low->y;
}

std::string sumLine(const LayoutTotals &t, const std::string &groupKey) {
  const std::string span = groupKey == "siding" ? "h Фасада" : "Длина ската";
  const std::vector<std::string> items{
      span + ": " + toFixed(t.length, 3) + " м",
      "самый длинный лист: " + toFixed(t.longest, 3) + " м",
      "колонн: " + std::to_string(t.columns),
      "рядов: " + std::to_string(t.rows),
      "листов: " + std::to_string(t.count),
      "погонных метров: " + toFixed(t.metres, 3),
  };
  std::string line;
  for (const auto &item : items) line += (line.empty() ? "" : SEPARATOR) + item;
  return line;
}

} // namespace

LayoutTotals layoutTotals(const Skat &skat, const std::vector<Sheet> &sheets,
                          const std::string &groupKey) {
  LayoutTotals t;
  t.length = verticalSpan(skat.points);
  t.count = static_cast<int>(sheets.size());
  for (const auto &sheet : sheets) {
    t.longest = std::max(t.longest, sheet.length);
    // Columns and courses count from 0, so the highest index plus one is the count: a sheet in
    // column 4 makes 5 columns, even if a lower one is empty.
    t.columns = std::max(t.columns, sheet.column + 1);
    t.rows = std::max(t.rows, sheet.course + 1);
    // Full sheet lengths are added, laps included, so this exceeds the covered length where sheets
    // overlap.
    t.metres += sheet.length;
  }
  // Must follow the loop, since the text is made from the totals gathered there.
  t.sum = sumLine(t, groupKey);
  t.blocks = dimensionBlocks(skat);
  return t;
}

void to_json(Json &json, const DimBlock &block) {
  json = Json{{"title", block.title}, {"rows", block.rows}};
}

void to_json(Json &json, const LayoutTotals &t) {
  json = Json{{"length", t.length}, {"longest", t.longest}, {"columns", t.columns},
              {"rows", t.rows},     {"count", t.count},     {"metres", t.metres},
              {"sum", t.sum},       {"blocks", t.blocks}};
}

} // namespace tarvex
