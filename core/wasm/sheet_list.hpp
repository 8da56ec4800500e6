#pragma once
// The engine's sheets as JS records, built in one call.
#include "tarvex/layout/engine.hpp"

#include <emscripten/val.h>

#include <vector>

namespace tarvex::wasm {

// The same records as the sheets' JSON form (to_json), which the shared layout fixtures
// hold both builds to. The generic converter assembles objects field by field, which
// V8 makes about ten times slower than object literals: a few hundred sheets took
// longer to hand over than to lay.
emscripten::val sheetsToJs(const std::vector<Sheet> &sheets);

} // namespace tarvex::wasm
