#include "tarvex/material/validate.hpp"

#include "tarvex/layout/params.hpp"
#include "tarvex/layout/wave.hpp"
#include "tarvex/material/groups.hpp"
#include "tarvex/numeric.hpp"
#include "tarvex/to_fixed.hpp"

#include <algorithm>
#include <cmath>

namespace tarvex {
namespace {

using Message = std::optional<std::string>;

constexpr double lengthTolerance = 1e-9;
constexpr double multipleTolerance = 1e-6;
// The shortest row a stagger may leave above the lap.
constexpr double minRowAboveLap = 0.05;
// Narrower columns would make a slope take millions of sheets and freeze the page.
constexpr double minUsefulWidth = 0.01;
// A wave shorter than the crest band above its gridline could be cut nowhere but on the
// gridline, and a 1 cm wave draws millions of wave lines. The eave's limit derives from it.
constexpr double minWaveLength = WAVE_MIN_CUT;
// The least a row may climb the slope: a row only a hair longer than its lap would lay
// millions of sheets on an ordinary roof.
constexpr double minLengthStep = 0.05;
// A finer step rounds nothing a sheet can be cut to, and one of a few denormals turns every
// length into infinity.
constexpr double minRounding = 0.001;

using NumberField = std::optional<double> Material::*;

struct LabelledNumber {
  const char *label; // as the material's form names the field
  NumberField field;
};

constexpr LabelledNumber labelledNumbers[] = {
    {"Полная ширина", &Material::fullWidth},
    {"Полезная ширина", &Material::usefulWidth},
    {"Lmax", &Material::lmax},
    {"Lmin", &Material::lmin},
    {"Нахлёст между листами по длине", &Material::overlap},
    {"Карнизный свес", &Material::eaveOverhang},
    {"Округление длины листа", &Material::rounding},
    {"Длина волны", &Material::waveLength},
    {"Разбежка", &Material::staggerOffset}};

// The material's numbers with a missing or non-numeric value read as 0.
struct Numbers {
  double fullWidth, usefulWidth, lmax, lmin, overlap, rounding, waveLength, staggerOffset;
};

double orZero(const std::optional<double> &value) {
  return value && !std::isnan(*value) ? *value : 0.0;
}

Numbers numbersOf(const Material &m) {
  return {orZero(m.fullWidth),  orZero(m.usefulWidth),  orZero(m.lmax),
          orZero(m.lmin),       orZero(m.overlap),      orZero(m.rounding),
          orZero(m.waveLength), orZero(m.staggerOffset)};
}

bool positiveNumber(const std::optional<double> &value) {
  return value && *value > 0;
}

// A missing number counts as 0; one that is present must be finite: a text such as
// "0,05" would otherwise lay sheets of length NaN.
Message checkFinite(const Material &m) {
  for (const auto &[label, field] : labelledNumbers) {
    const auto &value = m.*field;
    if (value && !std::isfinite(*value))
      return std::string("Значение поля «") + label + "» должно быть конечным числом.";
  }
  return std::nullopt;
}

Message checkWidths(const Material &m) {
  if (positiveNumber(m.fullWidth) && positiveNumber(m.usefulWidth)) return std::nullopt;
  return "Укажите положительную полную и полезную ширину листа.";
}

Message checkSmallestLap(const std::string &group, const Numbers &n) {
  const auto limits = GROUP_LIMITS.find(group);
  if (limits == GROUP_LIMITS.end() || !limits->contains("overlapMin")) return std::nullopt;
  const double overlapMin = limits->at("overlapMin").get<double>();
  if (!(n.overlap < overlapMin - lengthTolerance)) return std::nullopt;
  return "Нахлёст между листами по длине для этой группы — не менее " + toFixed(overlapMin, 2) +
         " м.";
}

bool usesStagger(const std::string &group) {
  return group == "falts" || group == "siding";
}

Message checkStagger(const std::string &group, const Numbers &n) {
  if (!usesStagger(group)) return std::nullopt;
  const double sg = n.staggerOffset;
  if (sg < 0) return "Разбежка листов не может быть отрицательной.";
  if (!(sg > 0)) return std::nullopt;
  // The lifted columns' bottom sheet is a row plus the stagger and must fit within lmax.
  if (n.lmax - sg < std::max(n.lmin, n.overlap + minRowAboveLap) - lengthTolerance)
    return "Разбежка слишком велика: Lmax минус разбежка должна быть не меньше Lmin.";
  const double r = n.rounding;
  if (!(r > 0)) return std::nullopt;
  const double steps = sg / r;
  if (!(std::abs(steps - jsRound(steps)) > multipleTolerance)) return std::nullopt;
  return "Разбежка должна быть кратна шагу округления длины листа (" + toFixed(r, 3) +
         " м): иначе удлинённые листы получатся некратной длины.";
}

Message checkUsefulWidth(const Numbers &n) {
  if (n.usefulWidth > n.fullWidth + lengthTolerance)
    return "Полезная ширина листа не может быть больше полной.";
  if (n.usefulWidth < minUsefulWidth - lengthTolerance)
    return "Полезная ширина листа — не менее " + toFixed(minUsefulWidth, 2) + " м.";
  return std::nullopt;
}

Message checkLengths(const Numbers &n) {
  if (!(n.lmin > 0)) return "Укажите положительную минимальную длину листа Lmin.";
  if (n.lmin > n.lmax + lengthTolerance) return "Lmin не может быть больше Lmax.";
  if (!(n.lmax > n.overlap + lengthTolerance))
    return "Lmax должна быть больше нахлёста между листами по длине.";
  return std::nullopt;
}

Message checkSteps(const Numbers &n) {
  if (n.overlap < 0) return "Нахлёст между листами по длине не может быть отрицательным.";
  if (n.rounding < 0) return "Шаг округления длины листа не может быть отрицательным.";
  if (n.rounding > 0 && n.rounding < minRounding - lengthTolerance)
    return "Шаг округления длины листа — 0 (без округления) или не менее " +
           toFixed(minRounding, 3) + " м.";
  return std::nullopt;
}

// Every row of metal tile is whole waves plus the lap, so a row of one wave must fit the
// longest sheet: a longer wave lays sheets past it, or leaves the top of the slope bare.
Message checkWave(const std::string &group, const Numbers &n) {
  if (group != "metallocherepitsa") return std::nullopt;
  if (!(n.waveLength > 0)) return "Укажите положительную длину волны металлочерепицы.";
  if (n.waveLength < minWaveLength - lengthTolerance)
    return "Длина волны металлочерепицы — не менее " + toFixed(minWaveLength, 2) + " м.";
  if (n.waveLength > n.lmax + lengthTolerance)
    return "Длина волны металлочерепицы не может быть больше Lmax.";
  if (n.waveLength + n.overlap > n.lmax + lengthTolerance)
    return "Длина волны вместе с нахлёстом между листами по длине не может быть больше Lmax.";
  return std::nullopt;
}

Message checkLengthStep(const Numbers &n) {
  if (n.lmax - n.overlap >= minLengthStep - lengthTolerance) return std::nullopt;
  return "Lmax минус нахлёст между листами по длине — не менее " + toFixed(minLengthStep, 2) +
         " м.";
}

// A wall has no eave, so a siding record's overhang is never used.
Message checkEave(const std::string &group, const Material &m, double eaveOverhang) {
  if (group == "siding") return std::nullopt;
  const double limit = eaveMax(m, group, {});
  if (eaveOverhang >= 0 && eaveOverhang <= limit + lengthTolerance) return std::nullopt;
  return "Карнизный свес — от 0 до " + toFixed(limit, 2) + " м.";
}

Message checkRounding(const Numbers &n) {
  if (n.rounding <= n.lmax + lengthTolerance) return std::nullopt;
  return "Шаг округления длины листа не может быть больше Lmax.";
}

} // namespace

std::optional<std::string> validateMaterial(const std::string &group, const Material &m) {
  if (auto message = checkWidths(m)) return message;
  const Numbers n = numbersOf(m);
  if (auto message = checkSmallestLap(group, n)) return message;
  if (auto message = checkStagger(group, n)) return message;
  // These refuse materials that would lay plainly wrong sheets or freeze the page.
  if (auto message = checkUsefulWidth(n)) return message;
  if (auto message = checkLengths(n)) return message;
  if (auto message = checkSteps(n)) return message;
  if (auto message = checkWave(group, n)) return message;
  // The rules above read a number that is not one as 0 and name the rule it breaks.
  if (auto message = checkFinite(m)) return message;
  if (auto message = checkLengthStep(n)) return message;
  if (auto message = checkEave(group, m, orZero(m.eaveOverhang))) return message;
  return checkRounding(n);
}

} // namespace tarvex
