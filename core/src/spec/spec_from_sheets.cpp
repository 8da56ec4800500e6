#include "tarvex/spec/spec_from_sheets.hpp"

#include "tarvex/model/holes.hpp"
#include "tarvex/numeric_format.hpp"
#include "tarvex/spec/ring_area.hpp"
#include "tarvex/to_fixed.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

namespace tarvex {
namespace {

double outlineHeight(const Ring &pts) {
  const auto [low, high] = std::minmax_element(
      pts.begin(), pts.end(), [](const Point &a, const Point &b) { return a.y < b.y; });
  return low == pts.end() ? 0 : high->y - low->y;
}

double netArea(const Skat &skat) {
  double area = ringAreaAbs(skat.points);
  for (const Ring &hole : holeRings(skat)) area -= ringAreaAbs(hole);
  return area;
}

SpecRow specRow(const Skat &skat, const Material &m, const std::vector<Sheet> &sheets) {
  double run = 0; // unrounded, so both areas come from the true running metres
  for (const Sheet &s : sheets) run += s.length;
  return {skat.id,
          r3(outlineHeight(skat.points)),
          r3(netArea(skat)),
          static_cast<int>(sheets.size()),
          r3(run),
          r3(run * m.usefulWidth.value_or(0)),
          r3(run * m.fullWidth.value_or(0))};
}

bool hasOwnEave(const std::optional<double> &eave, const Material &m) {
  return eave && std::abs(*eave - m.eaveOverhang.value_or(0)) > 1e-9;
}

SpecTotal totalOf(const std::vector<SpecRow> &rows) {
  SpecTotal t;
  for (const SpecRow &r : rows) {
    t.area += r.area;
    t.count += r.count;
    t.run += r.run;
    t.useful += r.useful;
    t.full += r.full;
  }
  return {r3(t.area), t.count, r3(t.run), r3(t.useful), r3(t.full)};
}

// Sheets are counted under their length as shown, so 2.3504 and 2.3496 are one length.
std::vector<SpecLength> lengthsOf(const std::map<std::string, int> &counts) {
  std::vector<SpecLength> out;
  for (const auto &[key, n] : counts) out.push_back({std::strtod(key.c_str(), nullptr), n});
  std::sort(out.begin(), out.end(),
            [](const SpecLength &a, const SpecLength &b) { return a.len < b.len; });
  return out;
}

} // namespace

SpecData specFromSheets(const std::vector<Skat> &polygons, const std::optional<Material> &material,
                        const LaySlope &laid) {
  SpecData d;
  std::map<std::string, int> counts;
  for (const Skat &skat : polygons) {
    const auto layout = material ? laid(skat) : std::nullopt;
    // A refused slope has no sheets; a row of 0 sheets over its whole area would be a
    // plainly wrong bill, so it is listed with the slopes not laid, and why.
    if (!layout || layout->tooLarge) {
      d.missing.push_back(skat.id);
      if (layout) d.tooLarge.push_back(skat.id);
      continue;
    }
    d.rows.push_back(specRow(skat, *material, layout->sheets));
    for (const Sheet &s : layout->sheets) ++counts[toFixed(s.length, 3)];
    if (hasOwnEave(layout->eave, *material))
      d.eaves.push_back("№" + std::to_string(skat.id) + " — " + toFixed(*layout->eave, 3) + " м");
  }
  d.total = totalOf(d.rows);
  d.lengths = lengthsOf(counts);
  return d;
}

} // namespace tarvex
