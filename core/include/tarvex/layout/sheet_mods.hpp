#pragma once
// Manual edits of single sheets laid over the engine's result: end moves and splits.
#include "tarvex/layout/engine.hpp"
#include "tarvex/layout/skat_state.hpp"

#include <array>
#include <optional>
#include <string>

namespace tarvex {

// The sheet with the edit's end moves applied and marked edited; the sheet itself when
// the edit moves no end, or would leave it inverted or shorter than `lmin`, or the sheet
// has no corners. The ends are up and down the slope, or right and left when `orient` is
// "h" (horizontal siding).
Sheet applySheetMod(const Sheet &sheet, const std::optional<SheetMod> &mod, double lmin,
                    const std::string &orient);

// The two halves that replace a split sheet, lower (id + "_b") first. The lower half is
// the shortest sheet; the upper laps back over it by the overlap and is never shorter,
// so on a short sheet the pair runs past the old upper edge. Both are whole steps of
// `rounding` (none when not greater than 0), since both go to the order list.
std::array<Sheet, 2> splitSheetInTwo(const Sheet &sheet, double lmin, double overlap,
                                     double rounding, const std::string &orient);

// A sheet of exactly the shortest length can still be split: its upper half is then a
// new shortest sheet laid over its top.
bool canSplit(const Sheet &sheet, double lmin, double overlap);

} // namespace tarvex
