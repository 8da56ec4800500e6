#pragma once
// The engine's sheets for the page: as one packed typed array with their ids, which the
// drawing and the hit tests read directly, and as records, built from that pack in one call.
#include "tarvex/layout/engine.hpp"

#include <emscripten/val.h>

#include <vector>

namespace tarvex::wasm {

// Numbers per sheet in the pack: column, course, length, width, the four corners' x and y,
// atTop, edited, and the bounds x0, x1, y0, y1.
inline constexpr unsigned PACK_STRIDE = 18;

// {numbers: Float64Array, ids: [string]}.
emscripten::val sheetPack(const std::vector<Sheet> &sheets);

// The same records as the sheets' JSON form (to_json), which the shared layout fixtures
// hold both builds to. The generic converter assembles objects field by field, which
// V8 makes about ten times slower than object literals: a few hundred sheets took
// longer to hand over than to lay.
emscripten::val sheetsFromPack(const emscripten::val &pack);
// Whether the value is such a pack (sheetsFromPack reads nothing else).
bool isSheetPack(const emscripten::val &pack);
emscripten::val sheetsToJs(const std::vector<Sheet> &sheets);

} // namespace tarvex::wasm
