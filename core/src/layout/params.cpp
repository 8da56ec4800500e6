#include "tarvex/layout/params.hpp"

#include "tarvex/numeric.hpp"

#include <algorithm>
#include <cmath>

namespace tarvex {
namespace {

constexpr double DEFAULT_ROW_STEP = 0.05;

double positive(const std::optional<double> &value) {
  return value && *value > 0 ? *value : 0;
}
double orZero(const std::optional<double> &value) {
  return value.value_or(0);
}
double round6(double value) {
  return roundScaled(value, 1e6);
}

bool isSiding(const std::string &groupKey) {
  return groupKey == "siding";
}

} // namespace

void to_json(Json &json, const RowHeightLimits &limits) {
  json = Json{{"lo", limits.lo}, {"hi", limits.hi}};
}

double roundingStep(const MaybeMaterial &m) {
  return m ? positive(m->rounding) : 0;
}

double activeWave(const MaybeMaterial &m, const std::string &groupKey, const SkatState &) {
  if (!m || groupKey != "metallocherepitsa") return 0;
  return positive(m->waveLength);
}

double rowStep(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st) {
  if (!m) return DEFAULT_ROW_STEP;
  if (const double wave = activeWave(m, groupKey, st); wave > 0) return wave;
  if (const double rounding = roundingStep(m); rounding > 0) return rounding;
  return DEFAULT_ROW_STEP;
}

double activeStagger(const MaybeMaterial &m, const std::string &groupKey, const SkatState &) {
  if (!m || (groupKey != "falts" && !isSiding(groupKey))) return 0;
  return positive(m->staggerOffset);
}

// A row at or below the overlap would never advance up the slope, so the floor keeps one
// full step of travel above it.
double rowHeightMin(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st) {
  if (!m) return 0;
  return std::max(orZero(m->lmin), orZero(m->overlap) + rowStep(m, groupKey, st));
}

// A lifted column's bottom sheet is a row height plus the stagger and must still fit
// the longest sheet.
double rowHeightMax(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st) {
  if (!m) return 0;
  const double stagger = activeStagger(m, groupKey, st);
  if (stagger <= 0) return orZero(m->lmax);
  const double step = rowStep(m, groupKey, st);
  const double fitted = round6(std::floor((orZero(m->lmax) - stagger) / step + 1e-6) * step);
  return std::max(rowHeightMin(m, groupKey, st), fitted);
}

// With a wave grid every row joint sits on a gridline, so a row is a whole number of
// waves plus the overlap; the default is the tallest such row that fits the longest sheet.
double activeRowHeight(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st) {
  if (const auto hand = soundRowHeight(m, groupKey, st)) return *hand;
  if (!m) return 0;
  const double wave = activeWave(m, groupKey, st);
  if (wave <= 0)
    return activeStagger(m, groupKey, st) > 0 ? rowHeightMax(m, groupKey, st) : orZero(m->lmax);
  const double overlap = orZero(m->overlap);
  const double waves = std::max(1.0, std::floor((orZero(m->lmax) - overlap) / wave + 1e-9));
  return waves * wave + overlap;
}

double quantizeRowHeight(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st,
                         double value) {
  const double wave = activeWave(m, groupKey, st);
  if (wave <= 0) return value;
  const double overlap = orZero(m->overlap);
  return std::max(1.0, jsRound((value - overlap) / wave)) * wave + overlap;
}

RowHeightLimits rowHeightLimits(const MaybeMaterial &m, const std::string &groupKey,
                                const SkatState &st) {
  RowHeightLimits limits{rowHeightMin(m, groupKey, st), rowHeightMax(m, groupKey, st)};
  const double rounding = roundingStep(m);
  if (rounding > 0 && activeWave(m, groupKey, st) <= 0) {
    limits.lo = round6(std::ceil(limits.lo / rounding - 1e-6) * rounding);
    limits.hi = round6(std::floor(limits.hi / rounding + 1e-6) * rounding);
  }
  limits.hi = std::max(limits.hi, limits.lo);
  return limits;
}

// One full wave of overhang is just the row shifted down one step, which belongs to the
// row controls.
double eaveMax(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st) {
  const double wave = activeWave(m, groupKey, st);
  return wave > 0 ? round6(wave - EAVE_STEP) : EAVE_MAX_PLAIN;
}

// Within a millionth of the limits, as the row and eave keys round their results so.
constexpr double limitTolerance = 1e-6;

std::optional<double> soundRowHeight(const MaybeMaterial &m, const std::string &groupKey,
                                     const SkatState &st) {
  const auto hand = handRowHeight(st);
  if (!hand || !m || !std::isfinite(*hand)) return std::nullopt;
  const RowHeightLimits limits = rowHeightLimits(m, groupKey, st);
  if (*hand < limits.lo - limitTolerance || *hand > limits.hi + limitTolerance) return std::nullopt;
  return hand;
}

std::optional<double> soundEave(const MaybeMaterial &m, const std::string &groupKey,
                                const SkatState &st) {
  if (!st.eave || !std::isfinite(*st.eave)) return std::nullopt;
  if (*st.eave < 0 || *st.eave > eaveMax(m, groupKey, st) + limitTolerance) return std::nullopt;
  return st.eave;
}

double activeEave(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st) {
  if (isSiding(groupKey)) return 0; // a wall has no eave
  if (const auto eave = soundEave(m, groupKey, st)) return *eave;
  return m && m->eaveOverhang && std::isfinite(*m->eaveOverhang) ? *m->eaveOverhang : 0;
}

bool isEaveCustom(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st) {
  return !isSiding(groupKey) && soundEave(m, groupKey, st).has_value();
}

std::string activeOrient(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st) {
  if (!m || !isSiding(groupKey)) return "v";
  if (st.orient && !st.orient->empty()) return *st.orient == "v" ? "v" : "h";
  return m->orientation == "vertical" ? "v" : "h";
}

// For siding the stored value says only whether laying starts from the first side or
// from the other; the orientation turns that into rows from the bottom or columns from
// the left.
std::string activeDirection(const MaybeMaterial &m, const std::string &groupKey,
                            const SkatState &st) {
  std::string direction = "left_to_right";
  if (st.direction && !st.direction->empty())
    direction = *st.direction;
  else if (m && m->direction && !m->direction->empty())
    direction = *m->direction;
  if (!m || !isSiding(groupKey)) return direction;
  const bool first = direction == "left_to_right" || direction == "bottom_to_top";
  if (activeOrient(m, groupKey, st) == "h") return first ? "bottom_to_top" : "top_to_bottom";
  return first ? "left_to_right" : "right_to_left";
}

double stepToMultiple(double value, double delta, double step) {
  if (!(step > 0)) return round6(value + delta);
  const double target = value + delta;
  double moved = 0;
  if (delta > 0) {
    moved = std::ceil(target / step - 1e-6) * step;
    if (moved <= value + 1e-9) moved += step;
  } else {
    moved = std::floor(target / step + 1e-6) * step;
    if (moved >= value - 1e-9) moved -= step;
  }
  return round6(moved);
}

} // namespace tarvex
