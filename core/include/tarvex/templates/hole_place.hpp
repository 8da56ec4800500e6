#pragma once
// An opening built from a template and placed on its slope by the typed offsets.
#include "tarvex/model/skat.hpp"
#include "tarvex/templates/template.hpp"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tarvex {

// The ring comes back even when it breaks a rule, so that it can be shown in red.
struct HolePlacement {
  Ring ring{};
  std::optional<std::string> problem{}; // why it may not be cut, or nothing
};

using HolePlace = std::variant<TplRefusal, HolePlacement>;

// The side keys of a text as an opening's dialog shows them: "a3" becomes "c3" for the
// letter "c" and "ab3" for "ab"; nothing else of the text changes.
std::string renameSideKeys(const std::string &text, const std::string &letter);

// Builds the opening template `id`, moves the shape by the offsets `x` and `y` and checks
// it against the slope and the working openings `holes` (the slope's own when none are
// given). A refusal's text names sides by `letter`; its `bad` keeps the internal keys.
HolePlace placeHoleTemplate(const std::string &id, const std::string &modeId,
                            const TplValues &values, const std::optional<Skat> &skat,
                            const std::optional<std::vector<Hole>> &holes,
                            const std::string &letter);

void to_json(Json &json, const HolePlacement &placement);
void to_json(Json &json, const HolePlace &place);

} // namespace tarvex
