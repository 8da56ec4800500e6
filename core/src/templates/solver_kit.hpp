#pragma once
// What the solvers of every group share: reading values, refusals and scheme guides.
#include "tarvex/templates/shared.hpp"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tarvex::templates {

// A required value. A missing key reads as NaN, which ends in the non-finite check of the
// common build instead of a figure made of made-up numbers.
inline double val(const TplValues &v, const char *key) {
  const auto it = v.find(key);
  return it == v.end() ? std::numeric_limits<double>::quiet_NaN() : it->second;
}

inline std::optional<double> given(const TplValues &v, const char *key) {
  const auto it = v.find(key);
  if (it == v.end()) return std::nullopt;
  return it->second;
}

inline const TplRefusal *refused(const std::variant<double, TplRefusal> &result) {
  return std::get_if<TplRefusal>(&result);
}

// Key k at X: from (X, k) down to the bottom line.
inline TplGuide heightAt(double x, double value, const char *label = "h") {
  return {{x, value}, {x, 0}, label};
}

inline TplGuide belowFrom(double x1, double x2, const char *label = "x", int lvl = 1) {
  return {{x1, 0}, {x2, 0}, label, true, false, lvl};
}

inline TplGuide aboveFrom(double x1, double x2, double h, const char *label = "x") {
  return {{x1, h}, {x2, h}, label, false, true};
}

// The only mode of a template that has no mode buttons.
inline TplMode single(std::vector<std::string> inputs, std::string hint) {
  return {"s", "", std::move(inputs), std::move(hint)};
}

} // namespace tarvex::templates
