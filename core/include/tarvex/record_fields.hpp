#pragma once
// Reading the fields of stored records, which older versions wrote without some fields
// and files may carry junk in. For numbers a missing or null field is missing, a field
// that holds something else is NaN, so the rules can tell the two apart.
#include "tarvex/json.hpp"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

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

// The whole numbers that fit an int in an array field; any other entry is left out, since
// converting a number such as 3.9e66 to an int is undefined.
inline std::vector<int> wholeNumberList(const Json &json, const char *key) {
  std::vector<int> numbers;
  const auto it = json.find(key);
  if (it == json.end() || !it->is_array()) return numbers;
  for (const auto &entry : *it) {
    if (!entry.is_number()) continue;
    const double value = entry.get<double>();
    if (std::abs(value) < 1e9 && std::trunc(value) == value)
      numbers.push_back(static_cast<int>(value));
  }
  return numbers;
}

inline bool flagSet(const Json &json, const char *key) {
  const auto it = json.find(key);
  return it != json.end() && it->is_boolean() && it->get<bool>();
}

// A text field; anything that is not text counts as missing.
inline std::optional<std::string> optionalText(const Json &json, const char *key) {
  const auto it = json.find(key);
  if (it == json.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// A field of a record the core wrote itself; a missing or null one takes the fallback.
template <typename T> T fieldOr(const Json &json, const char *key, T fallback) {
  const auto it = json.find(key);
  return it == json.end() || it->is_null() ? fallback : it->get<T>();
}

} // namespace tarvex
