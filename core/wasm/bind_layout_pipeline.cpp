#include "export.hpp"
#include "sheet_list.hpp"

#include "tarvex/layout/edits.hpp"
#include "tarvex/layout/params.hpp"
#include "tarvex/layout/recompute.hpp"
#include "tarvex/layout/sheet_mods.hpp"
#include "tarvex/layout/wave.hpp"

using emscripten::val;
using tarvex::wasm::exportFunction;
using tarvex::wasm::toJson;

namespace {

template <typename T> T read(const val &value) {
  return toJson(value).get<T>();
}

tarvex::BuiltSheets build(const val &skat, const val &material, const val &groupKey,
                          const val &state, const val &prevWaveBase) {
  return tarvex::buildSheets(
      read<std::optional<tarvex::Skat>>(skat), read<tarvex::MaybeMaterial>(material),
      read<std::optional<std::string>>(groupKey).value_or(""), read<tarvex::SkatState>(state),
      read<std::optional<double>>(prevWaveBase).value_or(0));
}

// `sheets` holds the laid sheets as records (field) or as a pack (pack).
template <val (*Sheets)(const std::vector<tarvex::Sheet> &)>
val built(val skat, val material, val groupKey, val state, val prevWaveBase, const char *field) {
  try {
    const auto laid = build(skat, material, groupKey, state, prevWaveBase);
    val out = val::object();
    out.set(field, Sheets(laid.sheets));
    out.set("waveBase", laid.waveBase);
    return out;
  } catch (const std::exception &error) {
    val::global("Error").new_(std::string(error.what())).throw_();
  }
  return val::undefined();
}

// The sheets come back through the engine's fast list: this runs on every key press.
val buildSheets(val skat, val material, val groupKey, val state, val prevWaveBase) {
  return built<tarvex::wasm::sheetsToJs>(skat, material, groupKey, state, prevWaveBase, "sheets");
}

// The same sheets as one pack, which the layout screen reads without building records.
val buildSheetsPacked(val skat, val material, val groupKey, val state, val prevWaveBase) {
  return built<tarvex::wasm::sheetPack>(skat, material, groupKey, state, prevWaveBase, "pack");
}

val sheetsFromPack(val pack) {
  return tarvex::wasm::sheetsFromPack(pack);
}

} // namespace

EMSCRIPTEN_BINDINGS(layout_pipeline) {
  exportFunction<&tarvex::activeWave>("activeWave");
  exportFunction<&tarvex::rowStep>("rowStep");
  exportFunction<&tarvex::activeStagger>("activeStagger");
  exportFunction<&tarvex::rowHeightMin>("rowHeightMin");
  exportFunction<&tarvex::rowHeightMax>("rowHeightMax");
  exportFunction<&tarvex::activeRowHeight>("activeRowHeight");
  exportFunction<&tarvex::quantizeRowHeight>("quantizeRowHeight");
  exportFunction<&tarvex::rowHeightLimits>("rowHeightLimits");
  exportFunction<&tarvex::eaveMax>("eaveMax");
  exportFunction<&tarvex::activeEave>("activeEave");
  exportFunction<&tarvex::isEaveCustom>("isEaveCustom");
  exportFunction<&tarvex::activeOrient>("activeOrient");
  exportFunction<&tarvex::activeDirection>("activeDirection");
  exportFunction<&tarvex::stepToMultiple>("stepToMultiple");
  exportFunction<&tarvex::layoutParams>("layoutParams");

  emscripten::function("buildSheets", &buildSheets);
  emscripten::function("buildSheetsPacked", &buildSheetsPacked);
  emscripten::function("sheetsFromPack", &sheetsFromPack);
  exportFunction<&tarvex::applySheetMod>("applySheetMod");
  exportFunction<&tarvex::splitSheetInTwo>("splitSheetInTwo");
  exportFunction<&tarvex::canSplit>("canSplit");
  exportFunction<&tarvex::snapSheetToWave>("snapSheetToWave");

  exportFunction<&tarvex::changeEave>("changeEave");
  exportFunction<&tarvex::changeRowHeight>("changeRowHeight");
  exportFunction<&tarvex::nudgeWholeLayout>("nudgeWholeLayout");
  exportFunction<&tarvex::nudgeVertical>("nudgeVertical");
  exportFunction<&tarvex::nudgeHorizontal>("nudgeHorizontal");
  exportFunction<&tarvex::moveSelectedEdge>("moveSelectedEdge");
  exportFunction<&tarvex::setDirection>("setDirection");
  exportFunction<&tarvex::setOrient>("setOrient");
  exportFunction<&tarvex::flipStagger>("flipStagger");
  exportFunction<&tarvex::splitSelectedSheets>("splitSelectedSheets");
  exportFunction<&tarvex::deleteSelectedSheets>("deleteSelectedSheets");
  exportFunction<&tarvex::resetSkatEdits>("resetSkatEdits");
}
