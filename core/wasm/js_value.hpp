#pragma once
// The one bridge between JS values and the core's JSON records. Numbers stay doubles
// (NaN and the infinities included), null stays null and a missing field stays missing,
// because the rules treat "not a finite number" and "missing" apart.
#include <emscripten/val.h>
#include <nlohmann/json.hpp>

namespace tarvex::wasm {

nlohmann::ordered_json toJson(const emscripten::val &value);
emscripten::val toJs(const nlohmann::ordered_json &value);

} // namespace tarvex::wasm
