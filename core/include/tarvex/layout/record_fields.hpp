#pragma once
// Reading the number fields of the layout records: a missing or null field is missing,
// a field that holds something else is NaN, so the rules can tell the two apart.
#include "tarvex/json.hpp"

#include <cmath>
#include <limits>
#include <optional>

namespace tarvex {

inline std::optional<double> optionalNumber(const Json &json, const char *key) {
  const auto it = json.find(key);
  if (it == json.end() || it->is_null()) return std::nullopt;
  if (!it->is_number()) return std::numeric_limits<double>::quiet_NaN();
  return it->get<double>();
}

inline double numberOrNaN(const Json &json, const char *key) {
  if (!json.is_object()) return std::numeric_limits<double>::quiet_NaN();
  return optionalNumber(json, key).value_or(std::numeric_limits<double>::quiet_NaN());
}

// A whole number that fits an int; anything else gives the fallback.
inline int wholeNumberOr(const Json &json, const char *key, int fallback) {
  const auto value = optionalNumber(json, key);
  if (!value || !(std::abs(*value) < 1e9) || std::trunc(*value) != *value) return fallback;
  return static_cast<int>(*value);
}

inline bool flagSet(const Json &json, const char *key) {
  const auto it = json.find(key);
  return it != json.end() && it->is_boolean() && it->get<bool>();
}

} // namespace tarvex
