#pragma once
// The layout state of one slope: how the user has tuned its layout.
#include "tarvex/json.hpp"

#include <map>
#include <optional>
#include <string>

namespace tarvex {

// A manual edit of one sheet, stored under the sheet's id. Edits read from files are
// taken only when they make sense: an end move that is not a finite number counts as 0,
// and `deleted` / `split` count only when they are exactly true.
struct SheetMod {
  std::optional<double> dTop;    // move of the upper end; positive lengthens
  std::optional<double> dBottom; // move of the lower end; negative lengthens
  bool deleted = false;
  bool split = false;
};

struct SkatState {
  std::optional<std::string> direction; // missing takes the material's
  std::map<std::string, SheetMod> mods; // sheet id -> its manual edit
  double gdx = 0;                       // shift of the whole layout along screen X
  double gdy = 0;                       // shift of the whole layout along screen Y
  std::optional<double> rowHeight;      // missing or 0 takes the default
  std::optional<double> eave;           // missing takes the material's
  int staggerTier = 0;                  // 1 puts the first laid column on the lifted tier
  std::optional<std::string> orient;    // siding only: "v" or "h"; missing takes the material's
};

// The row height set by hand, when there is one (0 counts as none).
std::optional<double> handRowHeight(const SkatState &state);

void to_json(Json &json, const SheetMod &mod);
void from_json(const Json &json, SheetMod &mod);
void to_json(Json &json, const SkatState &state);
void from_json(const Json &json, SkatState &state);

} // namespace tarvex
