#pragma once
// A narrow wall of horizontal siding, 12 m wide and 900 m tall, whose stored layout state
// splits every panel: untouched it takes two panels in each of 5,114 rows, within the
// sheets the engine lays; with the halves the count passes that bound.
#include "layout_materials.hpp"

#include "tarvex/layout/recompute.hpp"

namespace split_wall {

inline const tarvex::Material siding = fixtures::groupDefaults("siding");

inline tarvex::Skat wall(int id) {
  tarvex::Skat skat;
  skat.id = id;
  skat.points = {{0, 0}, {12, 0}, {12, 900}, {0, 900}};
  return skat;
}

inline tarvex::SkatState everyPanelSplit() {
  tarvex::SkatState state;
  for (const auto &sheet : tarvex::buildSheets(wall(1), siding, "siding", {}, 0).sheets)
    state.mods[sheet.id].split = true;
  return state;
}

} // namespace split_wall
