#pragma once
// Names of openings and sides, the same on the canvas, the drawings and the printed pages.
#include "tarvex/json.hpp"
#include "tarvex/model/skat.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tarvex {

// The letter of the opening with 0-based index i: "b".."z", then "ab".."az", then again
// from "ab" ("a" belongs to the slope's own outline). Throws for a negative index.
std::string holeLetter(int index);

// The number shown as "№" and the number: "b" is 1, "z" 25, "ab" 26, "az" 50. A label
// that is not a string, or is empty, is 1.
int holeNumber(const Json &label);

// The first letter no opening of the list uses; nothing when all 50 letters are taken,
// so that a caller refuses one more opening instead of handing out a letter twice.
std::optional<std::string> nextHoleLabel(const std::optional<std::vector<Hole>> &holes);

// "a1".."aN": side k of the slope runs from its k-th point to the next.
std::string skatSideName(int k);

// "b1", "b2"...: side k of an opening carries the opening's letter.
std::string holeSideName(const std::string &label, int k);

// "№" followed by the opening's number.
std::string holeTitle(const Json &label);

} // namespace tarvex
