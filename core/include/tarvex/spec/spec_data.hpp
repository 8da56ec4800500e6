#pragma once
// The bill of materials of one set: what its window, the printed page
// and the workbook show.
#include "tarvex/json.hpp"

#include <string>
#include <vector>

namespace tarvex {

// One calculated slope. Every measure but count is rounded to 0.001, so the totals are
// exactly the sums of the printed rows.
struct SpecRow {
  int id = 0;
  double len = 0;  // height of the outline, m
  double area = 0; // outline less openings, m²
  int count = 0;
  double run = 0;    // running metres of sheets
  double useful = 0; // run × usefulWidth, m²
  double full = 0;   // run × fullWidth, m²
};

// Sheets to order of one length (as shown with three decimals).
struct SpecLength {
  double len = 0;
  int n = 0;
};

struct SpecTotal {
  double area = 0;
  int count = 0;
  double run = 0;
  double useful = 0;
  double full = 0;
};

struct SpecData {
  std::vector<SpecRow> rows;       // calculated slopes, in list order
  std::vector<SpecLength> lengths; // ascending by length
  std::vector<int> missing;        // slopes without a layout, in list order
  std::vector<int> tooLarge;       // of `missing`: calculated slopes the size guard refused
  std::vector<std::string> eaves;  // "№1 — 0.070 м" for slopes with their own eave
  SpecTotal total;
};

void to_json(Json &json, const SpecRow &row);
void from_json(const Json &json, SpecRow &row);
void to_json(Json &json, const SpecLength &length);
void from_json(const Json &json, SpecLength &length);
void to_json(Json &json, const SpecTotal &total);
void from_json(const Json &json, SpecTotal &total);
void to_json(Json &json, const SpecData &data);
void from_json(const Json &json, SpecData &data);

} // namespace tarvex
