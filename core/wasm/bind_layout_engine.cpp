#include "export.hpp"
#include "sheet_list.hpp"

#include "tarvex/layout/clipping.hpp"
#include "tarvex/layout/column_spans.hpp"
#include "tarvex/layout/engine.hpp"
#include "tarvex/layout/rounding.hpp"

using emscripten::val;
using tarvex::wasm::exportFunction;

namespace {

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
// reads it; an array without it says that nothing could be laid at all.
val layoutSkat(val points, val params, val holes) {
  try {
    const auto ring =
        points.isArray() ? tarvex::wasm::toJson(points).get<tarvex::Ring>() : tarvex::Ring{};
    const auto record = tarvex::wasm::toJson(params).get<std::optional<tarvex::LayoutParams>>();
    const auto layout = tarvex::layoutSkat(ring, record, openingRings(holes));
    val sheets = tarvex::wasm::sheetsToJs(layout.sheets);
    if (layout.waveBase) sheets.set("waveBase", *layout.waveBase);
    return sheets;
  } catch (const std::exception &error) {
    val::global("Error").new_(std::string(error.what())).throw_();
  }
  return val::undefined();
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
