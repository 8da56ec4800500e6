#pragma once
// The sheet layout engine: one slope, one parameter record, the sheets that cover it.
#include "tarvex/json.hpp"
#include "tarvex/model/point.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tarvex {

// The engine's parameter record: the material with the slope's values in force.
// Only these fields are read; a missing number takes the engine's stated default.
struct LayoutParams {
  std::optional<double> usefulWidth;
  std::optional<double> fullWidth;
  std::string direction = "left_to_right";
  std::string orient = "v";
  std::optional<double> eaveOverhang;
  std::optional<double> overlap;
  std::optional<double> lmax;
  std::optional<double> topCap;
  std::optional<double> lmin;
  std::optional<double> rounding;
  std::optional<double> waveStep;
  std::optional<double> offsetU;
  std::optional<double> offsetV;
  std::optional<double> staggerOffset;
  int staggerTier = 0;
};

// One laid sheet: an axis-aligned rectangle of the local frame, mapped to world.
struct Sheet {
  std::string id; // "s_<column>_<stretch>_<course>", split halves add "_b" / "_t"
  int column = 0;
  int course = 0;
  double length = 0;
  double width = 0;
  std::vector<Point> corners; // lower-left, lower-right, upper-right, upper-left (local)
  bool atTop = false;
  bool edited = false; // changed by hand; written only when true
};

// The sheets of one slope and the world Y of the eave gridline. waveBase is missing
// only when the call could not lay anything at all (an outline of fewer than 3 points or
// with a coordinate that is not a finite number, bad parameters, or a slope too large).
// tooLarge says the slope is wider or taller than MAX_SLOPE_EXTENT or would take more
// than MAX_SHEETS sheets (size_guard.hpp): nothing is laid, and callers say why.
struct SheetLayout {
  std::vector<Sheet> sheets;
  std::optional<double> waveBase;
  bool tooLarge = false;
};

void to_json(Json &json, const LayoutParams &params);
void from_json(const Json &json, LayoutParams &params);
void to_json(Json &json, const Sheet &sheet);
void from_json(const Json &json, Sheet &sheet);

SheetLayout layoutSkat(const std::vector<Point> &points, const std::optional<LayoutParams> &params,
                       const std::vector<Ring> &holes);

} // namespace tarvex
