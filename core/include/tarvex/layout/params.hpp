#pragma once
// The layout parameters in force for one slope: the set's material and group with the
// slope's own layout state. Without a material every accessor gives its neutral value.
#include "tarvex/json.hpp"
#include "tarvex/layout/engine.hpp"
#include "tarvex/layout/skat_state.hpp"
#include "tarvex/material/material.hpp"

#include <optional>
#include <string>

namespace tarvex {

using MaybeMaterial = std::optional<Material>;

inline constexpr double EAVE_STEP = 0.01;      // one press of the eave keys
inline constexpr double EAVE_MAX_PLAIN = 0.30; // largest eave overhang without a wave grid

struct RowHeightLimits {
  double lo = 0;
  double hi = 0;
};
void to_json(Json &json, const RowHeightLimits &limits);

double activeWave(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st);
double rowStep(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st);
double activeStagger(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st);
double rowHeightMin(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st);
double rowHeightMax(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st);
double activeRowHeight(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st);
double quantizeRowHeight(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st,
                         double value);
RowHeightLimits rowHeightLimits(const MaybeMaterial &m, const std::string &groupKey,
                                const SkatState &st);
double eaveMax(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st);

// The slope's own row height and eave as stored, when set and sound. States come from
// local storage, the recovery copy and files: a value that is not finite, or a row height
// outside rowHeightLimits, or an eave outside 0 to eaveMax, counts as not set.
std::optional<double> soundRowHeight(const MaybeMaterial &m, const std::string &groupKey,
                                     const SkatState &st);
std::optional<double> soundEave(const MaybeMaterial &m, const std::string &groupKey,
                                const SkatState &st);
double activeEave(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st);
bool isEaveCustom(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st);
std::string activeOrient(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st);
std::string activeDirection(const MaybeMaterial &m, const std::string &groupKey,
                            const SkatState &st);

// value moved by delta onto a whole multiple of step in the direction of travel, by at
// least one step, so a 1 mm press under a 5 cm rounding still moves; step <= 0: plain sum.
double stepToMultiple(double value, double delta, double step);

// The material's rounding step when greater than 0, else 0.
double roundingStep(const MaybeMaterial &m);

// The engine's parameter record for the slope; missing without a material.
std::optional<LayoutParams> layoutParams(const MaybeMaterial &m, const std::string &groupKey,
                                         const SkatState &st);

} // namespace tarvex
