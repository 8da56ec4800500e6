#include "export.hpp"
#include "sheet_list.hpp"

#include "tarvex/layout/clipping.hpp"
#include "tarvex/layout/column_spans.hpp"
#include "tarvex/layout/engine.hpp"
#include "tarvex/layout/rounding.hpp"

using emscripten::val;
using tarvex::wasm::exportFunction;

namespace {

using tarvex::wasm::argument;

// The page passes the slope's opening rings as holeRings gives them; an entry that is
// not a ring is no opening.
std::vector<tarvex::Ring> openingRings(const val &holes) {
  std::vector<tarvex::Ring> rings;
  if (!holes.isArray()) return rings;
  for (const auto &entry : tarvex::wasm::toJson(holes))
    if (entry.is_array()) rings.push_back(entry.get<tarvex::Ring>());
  return rings;
}

// The sheets come back as an array that carries waveBase as a property, as the page
// reads it; an array without it says that nothing could be laid at all, and one with
// tooLarge true that the slope is too large to lay.
val layoutSkat(val points, val params, val holes) {
  const std::string name = "layoutSkat";
  try {
    const auto ring = points.isArray() ? argument<tarvex::Ring>(name, 1, points) : tarvex::Ring{};
    const auto record = argument<std::optional<tarvex::LayoutParams>>(name, 2, params);
    std::vector<tarvex::Ring> openings;
    try {
      openings = openingRings(holes);
    } catch (const tarvex::Json::exception &error) {
      throw tarvex::wasm::ArgumentError(tarvex::wasm::argumentMessage(name, 3, error));
    } catch (const tarvex::wasm::ValueError &error) {
      throw tarvex::wasm::ArgumentError(tarvex::wasm::argumentMessage(name, 3, error.what()));
    }
    const auto layout = tarvex::layoutSkat(ring, record, openings);
    val sheets = tarvex::wasm::sheetsToJs(layout.sheets);
    if (layout.waveBase) sheets.set("waveBase", *layout.waveBase);
    if (layout.tooLarge) sheets.set("tooLarge", true);
    return sheets;
  } catch (const std::exception &error) {
    tarvex::wasm::throwJsError(tarvex::wasm::callMessage(name, error));
  }
}

} // namespace

EMSCRIPTEN_BINDINGS(layout_engine) {
  emscripten::function("layoutSkat", &layoutSkat);
  exportFunction<&tarvex::roundUpTo>("roundUpTo");
  exportFunction<&tarvex::bandEdgeIntersection>("bandEdgeIntersection");
  exportFunction<&tarvex::clipToBand>("clipToBand");
  exportFunction<&tarvex::verticalSpansAt>("verticalSpansAt");
  exportFunction<&tarvex::columnSpans>("columnSpans");
}
