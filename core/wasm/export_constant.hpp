#pragma once
// Exposes a core constant to JS in one line, as a function without arguments that returns
// a fresh copy (so the page cannot change the core's value, and no constant is read
// before the core's own statics are set up):
//
//     exportConstant<&tarvex::PALETTE>("PALETTE");   // core.PALETTE()
#include "js_value.hpp"

#include "tarvex/json.hpp"

#include <emscripten/bind.h>

namespace tarvex::wasm {

template <const auto *Value> void exportConstant(const char *name) {
  emscripten::function(
      name, +[]() { return toJs(tarvex::Json(*Value)); });
}

} // namespace tarvex::wasm
