#include "tarvex/layout/edits.hpp"

#include "tarvex/layout/sheet_box.hpp"
#include "tarvex/layout/sheet_mods.hpp"
#include "tarvex/layout/size_guard.hpp"
#include "tarvex/layout/wave.hpp"
#include "tarvex/numeric.hpp"

#include <cmath>
#include <limits>
#include <unordered_map>

namespace tarvex {
namespace {

double round6(double value) {
  return roundScaled(value, 1e6);
}

// What one press needs to know besides the sheet itself.
struct EdgeMove {
  bool top = true; // moving the upper end; else the lower one
  double delta = 0;
  double rounding = 0; // 0: none
  double wave = 0;     // 0: no wave grid
  double waveBase = 0;
  double lo = 0; // shortest and longest sheet on the rounding grid
  double hi = 0;
};

// The laid sheets by id, built once per edit: a pick may hold every sheet of the slope.
class SheetIndex {
public:
  explicit SheetIndex(const std::vector<Sheet> &sheets) {
    byId_.reserve(sheets.size());
    for (const Sheet &sheet : sheets) byId_.try_emplace(sheet.id, &sheet);
  }
  const Sheet *find(const std::string &id) const {
    const auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
  }

private:
  std::unordered_map<std::string, const Sheet *> byId_;
};

EdgeMove edgeMoveFor(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st,
                     double waveBase, const std::string &edge, double delta) {
  EdgeMove move{edge == "top", delta, roundingStep(m), activeWave(m, groupKey, st), waveBase};
  move.lo = m->lmin.value_or(0);
  move.hi = m->lmax.value_or(std::numeric_limits<double>::infinity());
  if (move.rounding > 0) {
    move.lo = round6(std::ceil(move.lo / move.rounding - 1e-6) * move.rounding);
    move.hi = round6(std::floor(move.hi / move.rounding + 1e-6) * move.rounding);
  }
  return move;
}

// Every press lands the length on whole rounding steps and moves by at least one step.
double stepOnGrid(const EdgeMove &move, double length) {
  const double r = move.rounding;
  const bool growing = move.top ? move.delta > 0 : move.delta < 0;
  double target = 0;
  if (growing) {
    target = std::ceil((length + std::abs(move.delta)) / r - 1e-6) * r;
    if (target <= length + 1e-9) target += r;
  } else {
    target = std::floor((length - std::abs(move.delta)) / r + 1e-6) * r;
    if (target >= length - 1e-9) target -= r;
  }
  target = round6(target);
  return move.top ? target - length : length - target;
}

// Walks a metal-tile upper edge off the crest band by `by` at a time: a landing in the
// band would be cut back to where it started, and the press would seem dead.
double clearEdgeStep(const EdgeMove &move, double upper, double step, double by) {
  double target = upper + step;
  for (int i = 0; i < 59 && !clearOfCrest(target, move.waveBase, move.wave); ++i) target += by;
  return target - upper;
}

double crestWalk(const EdgeMove &move) {
  return move.rounding > 0 ? move.rounding : 0.005;
}

// The step that stops exactly at the limit, or none when the sheet is already there.
std::optional<double> stepToLimit(const EdgeMove &move, const Sheet &sheet, double newLength) {
  const bool metalTile = move.wave > 0;
  if (metalTile && !move.top) return std::nullopt; // the lower end moves by whole waves
  const bool below = newLength < move.lo - 1e-9;
  const double limit = below ? move.lo : move.hi;
  if (std::abs(sheet.length - limit) <= 1e-9) return std::nullopt;
  double step = move.top ? limit - sheet.length : sheet.length - limit;
  if (metalTile)
    step = clearEdgeStep(move, boxOf(sheet).maxY, step, below ? crestWalk(move) : -crestWalk(move));
  const double length = move.top ? sheet.length + step : sheet.length - step;
  if (length < move.lo - 1e-9 || length > move.hi + 1e-9) return std::nullopt;
  if (std::abs(length - sheet.length) < 1e-9) return std::nullopt;
  return step;
}

// The signed move of the picked end, or none when this sheet cannot move.
std::optional<double> edgeStep(const EdgeMove &move, const Sheet &sheet) {
  if (sheet.corners.empty()) return std::nullopt; // no edge to move
  const bool metalTile = move.wave > 0;
  double step = move.delta;
  if (move.rounding > 0 && !(metalTile && !move.top)) step = stepOnGrid(move, sheet.length);
  if (metalTile && move.top) {
    const double walk = move.delta > 0 ? crestWalk(move) : -crestWalk(move);
    step = clearEdgeStep(move, boxOf(sheet).maxY, step, walk);
  }
  const double length = move.top ? sheet.length + step : sheet.length - step;
  if (length < move.lo - 1e-9 || length > move.hi + 1e-9) return stepToLimit(move, sheet, length);
  return step;
}

} // namespace

StateChange moveSelectedEdge(const MaybeMaterial &m, const std::string &groupKey,
                             const SkatState &st, const std::vector<Sheet> &sheets,
                             const SheetIds &picked, double waveBase, const std::string &edge,
                             double delta) {
  if (picked.empty() || !m) return {st, false};
  const EdgeMove move = edgeMoveFor(m, groupKey, st, waveBase, edge, delta);
  const SheetIndex index(sheets);
  StateChange change{st, false};
  for (const std::string &id : picked) {
    const Sheet *sheet = index.find(id);
    if (!sheet) continue;
    const auto step = edgeStep(move, *sheet);
    if (!step) continue;
    if (!change.state.mods.count(id)) change.state.mods[id] = SheetMod{0.0, 0.0};
    SheetMod &mod = change.state.mods[id];
    auto &end = move.top ? mod.dTop : mod.dBottom;
    end = end.value_or(0) + *step;
    change.moved = true;
  }
  return change;
}

StateChange splitSelectedSheets(const MaybeMaterial &m, const std::string &, const SkatState &st,
                                const std::vector<Sheet> &sheets, const SheetIds &picked) {
  if (!m) return {st, false};
  const SheetIndex index(sheets);
  StateChange change{st, false};
  std::size_t count = sheets.size();
  for (const std::string &id : picked) {
    const Sheet *sheet = index.find(id);
    if (!sheet || !canSplit(*sheet, m->lmin.value_or(0), m->overlap.value_or(0))) continue;
    SheetMod &mod = change.state.mods[id];
    if (!mod.split) ++count; // each split adds its upper half
    mod.split = true;
    change.moved = true;
  }
  if (count > MAX_SHEETS) return {st, false, true};
  return change;
}

StateChange deleteSelectedSheets(const SkatState &st, const SheetIds &picked) {
  StateChange change{st, !picked.empty()};
  for (const std::string &id : picked) change.state.mods[id].deleted = true;
  return change;
}

} // namespace tarvex
