/*
 * Sample values that fit together: the metal tile and the siding are copies of the profiled sheet
 * with their own name and widths, so an edit to its lmax, overlap or eave changes them too.
 */
#pragma once
// Small bills of materials and materials for the workbook tests.
#include "tarvex/material/material.hpp"
#include "tarvex/project/meta.hpp"
#include "tarvex/spec/spec_data.hpp"

namespace specsamples {

inline tarvex::Material profiledSheet() {
  tarvex::Material m;
  m.name = "Профнастил С-21";
  m.usefulWidth = 1.0;
  m.fullWidth = 1.051;
  m.lmax = 8;
  m.overlap = 0.2;
  m.eaveOverhang = 0.05;
  return m;
}

inline tarvex::Material metalTile(double wave) {
  tarvex::Material m = profiledSheet();
  m.name = "Металлочерепица";
  m.usefulWidth = 1.1;
  m.fullWidth = 1.18;
  m.waveLength = wave;
  return m;
}

inline tarvex::Material siding() {
  tarvex::Material m = profiledSheet();
  m.name = "Сайдинг";
  m.usefulWidth = 0.226;
  m.fullWidth = 0.25;
  return m;
}

// Two calculated slopes, three distinct sheet lengths.
inline tarvex::SpecData twoSlopes() {
  tarvex::SpecData d;
  // Each full area is the run times the 1.051 full width of profiledSheet: 28.5 × 1.051 = 29.9535,
  // kept as 29.954.
  d.rows = {{1, 4.5, 30.25, 9, 28.5, 28.5, 29.954}, {2, 3.2, 12.8, 4, 12.1, 12.1, 12.717}};
  d.lengths = {{2.35, 3}, {3.25, 6}, {4.55, 4}};
  d.total = {43.05, 13, 40.6, 40.6, 42.671};
  return d;
}

inline tarvex::ProjectMeta meta() {
  return {12, "2026-10-16", "ООО «Заказчик»", "ИП Поставщик", "Иванов И. И."};
}

} // namespace specsamples
