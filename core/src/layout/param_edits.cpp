#include "tarvex/layout/edits.hpp"

#include "tarvex/numeric.hpp"

#include <algorithm>
#include <cmath>

namespace tarvex {
namespace {

double round6(double value) {
  return roundScaled(value, 1e6);
}

StateChange unchanged(const SkatState &st) {
  return {st, false};
}

StateChange moved(SkatState st) {
  st.mods.clear();
  return {std::move(st), true};
}

// Row heights with a wave grid move by whole waves and stay on achievable heights (whole
// waves plus the overlap). Past a limit the height goes straight to the nearest achievable
// one inside it: stepping back a wave at a time from a height read from a file far above
// the limit would drift off the grid, or never end.
double nextWaveRowHeight(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st,
                         int dir) {
  const double step = rowStep(m, groupKey, st);
  const double overlap = m->overlap.value_or(0);
  const double lo = rowHeightMin(m, groupKey, st);
  const double hi = rowHeightMax(m, groupKey, st);
  double next = quantizeRowHeight(m, groupKey, st, activeRowHeight(m, groupKey, st) + dir * step);
  if (next > hi + 1e-9) next = std::floor((hi + 1e-9 - overlap) / step) * step + overlap;
  if (next < lo - 1e-9) next = std::ceil((lo - 1e-9 - overlap) / step) * step + overlap;
  return next;
}

// Without a wave a press lands on the rounding grid and stops exactly at a limit.
double nextPlainRowHeight(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st,
                          int dir, double stepAll) {
  const auto limits = rowHeightLimits(m, groupKey, st);
  const double next =
      stepToMultiple(activeRowHeight(m, groupKey, st), dir * stepAll, roundingStep(m));
  return std::min(std::max(next, limits.lo), limits.hi);
}

bool isHorizontalSiding(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st) {
  return activeOrient(m, groupKey, st) == "h";
}

} // namespace

void to_json(Json &json, const StateChange &change) {
  json = Json{{"state", change.state}, {"moved", change.moved}};
  if (change.tooLarge) json["tooLarge"] = true;
}

StateChange changeEave(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st,
                       int dir) {
  if (!m) return unchanged(st);
  const double current = activeEave(m, groupKey, st);
  const double next =
      std::min(eaveMax(m, groupKey, st), std::max(0.0, round6(current + dir * EAVE_STEP)));
  if (std::abs(next - current) < 1e-9) return unchanged(st);
  SkatState out = st;
  out.eave = next; // the eave line is the origin of the wave grid: every joint re-seats
  return moved(std::move(out));
}

StateChange changeRowHeight(const MaybeMaterial &m, const std::string &groupKey,
                            const SkatState &st, int dir, double stepAll) {
  if (!m) return unchanged(st);
  const double next =
      round6(activeWave(m, groupKey, st) > 0 ? nextWaveRowHeight(m, groupKey, st, dir)
                                             : nextPlainRowHeight(m, groupKey, st, dir, stepAll));
  if (std::abs(next - activeRowHeight(m, groupKey, st)) < 1e-9) return unchanged(st);
  SkatState out = st;
  out.rowHeight = next;
  return moved(std::move(out));
}

StateChange nudgeWholeLayout(const SkatState &st, double dx, double dy) {
  SkatState out = st;
  out.gdx += dx;
  out.gdy += dy;
  return moved(std::move(out));
}

// A metal-tile row joint can only sit on a gridline, so the rows move by whole waves;
// other roofs land on whole rounding steps, so the filler row at the eave is whole steps.
StateChange nudgeVertical(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st,
                          int dir, double stepAll) {
  if (isHorizontalSiding(m, groupKey, st)) return nudgeWholeLayout(st, 0, dir * stepAll);
  if (activeWave(m, groupKey, st) > 0)
    return nudgeWholeLayout(st, 0, dir * rowStep(m, groupKey, st));
  return nudgeWholeLayout(st, 0, stepToMultiple(st.gdy, dir * stepAll, roundingStep(m)) - st.gdy);
}

// Columns move by exactly the chosen step; for horizontal siding this shift moves the
// joints along the wall, so it lands on whole rounding steps.
StateChange nudgeHorizontal(const MaybeMaterial &m, const std::string &groupKey,
                            const SkatState &st, int dir, double stepAll) {
  if (!isHorizontalSiding(m, groupKey, st)) return nudgeWholeLayout(st, dir * stepAll, 0);
  return nudgeWholeLayout(st, stepToMultiple(st.gdx, dir * stepAll, roundingStep(m)) - st.gdx, 0);
}

StateChange setDirection(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st,
                         bool toFirstSide) {
  const std::string wanted = isHorizontalSiding(m, groupKey, st)
                                 ? (toFirstSide ? "bottom_to_top" : "top_to_bottom")
                                 : (toFirstSide ? "left_to_right" : "right_to_left");
  if (activeDirection(m, groupKey, st) == wanted) return unchanged(st);
  SkatState out = st;
  out.direction = wanted;
  out.gdx = out.gdy = 0; // mirroring moves every position
  return moved(std::move(out));
}

// Everything positional starts over in the new orientation; the stored direction stays
// and reads there as the first or the other side.
StateChange setOrient(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st,
                      const std::string &orient) {
  if (!m || groupKey != "siding" || activeOrient(m, groupKey, st) == orient) return unchanged(st);
  SkatState out = st;
  out.orient = orient;
  out.gdx = out.gdy = 0;
  out.rowHeight.reset();
  out.staggerTier = 0;
  return moved(std::move(out));
}

StateChange flipStagger(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st) {
  if (activeStagger(m, groupKey, st) <= 0) return unchanged(st);
  SkatState out = st;
  out.staggerTier = st.staggerTier == 0 ? 1 : 0;
  return moved(std::move(out));
}

StateChange resetSkatEdits() {
  return {SkatState{}, true};
}

} // namespace tarvex
