/*
 * Reads a SpecInput from JSON and turns it into specification data. buildSpecData hands
 * specFromSheets a callback that lays out one slope on demand, so sheets are built from the stored
 * layout state and are not read from the input.
 */
#include "tarvex/spec/build_spec_data.hpp"

#include "tarvex/layout/recompute.hpp"
#include "tarvex/record_fields.hpp"
#include "tarvex/spec/spec_from_sheets.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

namespace tarvex {
namespace {

bool isId(const std::string &key) {
  // At most nine digits are accepted, so the largest key, 999999999, fits a 32-bit int and
  // std::stoi cannot go out of range. Keys that fail this test are skipped.
  return !key.empty() && key.size() < 10 &&
         std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isdigit(c); });
}

} // namespace

void from_json(const Json &json, SpecInput &in) {
  in.polygons = fieldOr(json, "polygons", std::vector<Skat>{});
  in.material = fieldOr(json, "material", std::optional<Material>{});
  in.groupKey = fieldOr(json, "groupKey", std::string{});
  in.computed = wholeNumberList(json, "computed");
  in.layoutState.clear();
  const auto states = json.find("layoutState");
  if (states == json.end() || !states->is_object()) return;
  for (const auto &[key, state] : states->items())
    if (isId(key)) in.layoutState[std::stoi(key)] = state.get<SkatState>();
}

SpecData buildSpecData(const SpecInput &in) {
  return specFromSheets(
      in.polygons, in.material, [&in](const Skat &skat) -> std::optional<SlopeSheets> {
        // A slope that is not listed as computed returns nothing, which specFromSheets records as
        // missing.
        if (std::find(in.computed.begin(), in.computed.end(), skat.id) == in.computed.end())
          return std::nullopt;
        // A calculated slope without a state is laid with the default one.
        const auto it = in.layoutState.find(skat.id);
        const bool hasState = it != in.layoutState.end();
        const SkatState state = hasState ? it->second : SkatState{};
        BuiltSheets built = buildSheets(skat, in.material, in.groupKey, state, 0);
        // An eave is passed on only for a slope with its own state; a slope laid with defaults has
        // none to report.
        return SlopeSheets{std::move(built.sheets),
                           hasState ? soundEave(in.material, in.groupKey, state) : std::nullopt,
                           built.tooLarge};
      });
}

} // namespace tarvex
