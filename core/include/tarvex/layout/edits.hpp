#pragma once
// The edits of one slope's layout state behind the sheet panel's keys. Each takes the
// state in and gives the state out with whether anything moved: a held key stops
// repeating on false, and the page records an undo step only when something moved.
// Any change of shift, row height, eave, direction, orientation or stagger tier empties
// the sheet edits, because sheet ids are positions and would name other sheets.
#include "tarvex/layout/engine.hpp"
#include "tarvex/layout/params.hpp"

#include <string>
#include <vector>

namespace tarvex {

struct StateChange {
  SkatState state;
  bool moved = false;
  bool tooLarge = false; // refused: the slope would hold more sheets than the engine lays
};
void to_json(Json &json, const StateChange &change);

using SheetIds = std::vector<std::string>;

// dir is +1 or -1.
StateChange changeEave(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st,
                       int dir);
// stepAll: the whole-layout step chosen on the panel, used without a wave grid.
StateChange changeRowHeight(const MaybeMaterial &m, const std::string &groupKey,
                            const SkatState &st, int dir, double stepAll);

StateChange nudgeWholeLayout(const SkatState &st, double dx, double dy);
StateChange nudgeVertical(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st,
                          int dir, double stepAll);
StateChange nudgeHorizontal(const MaybeMaterial &m, const std::string &groupKey,
                            const SkatState &st, int dir, double stepAll);

StateChange setDirection(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st,
                         bool toFirstSide);
StateChange setOrient(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st,
                      const std::string &orient);
StateChange flipStagger(const MaybeMaterial &m, const std::string &groupKey, const SkatState &st);
StateChange resetSkatEdits();

// Moves one end ("top" or "bottom") of every picked sheet of `sheets` by delta (positive:
// up, or right for horizontal siding); the other end stays, so the sheet changes length.
// `waveBase` is the eave gridline of the metal-tile wave grid.
StateChange moveSelectedEdge(const MaybeMaterial &m, const std::string &groupKey,
                             const SkatState &st, const std::vector<Sheet> &sheets,
                             const SheetIds &picked, double waveBase, const std::string &edge,
                             double delta);
// Refused with `tooLarge` when the halves would take the slope past MAX_SHEETS sheets.
StateChange splitSelectedSheets(const MaybeMaterial &m, const std::string &groupKey,
                                const SkatState &st, const std::vector<Sheet> &sheets,
                                const SheetIds &picked);
StateChange deleteSelectedSheets(const SkatState &st, const SheetIds &picked);

} // namespace tarvex
