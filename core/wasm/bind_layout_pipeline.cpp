/*
 * Registers the layout functions that the page calls. Most go through exportFunction, which turns
 * arguments and result into JSON records and back. The sheet builders and sheetsFromPack take and
 * return raw JS values instead, so they are registered directly and check or convert their own
 * arguments. Both builders run the same core call and differ in the form in which the sheets
 * leave: as records, or as a pack that sheetsFromPack can turn into records later.
 */
#include "export.hpp"
#include "sheet_list.hpp"

#include "tarvex/layout/edits.hpp"
#include "tarvex/layout/params.hpp"
#include "tarvex/layout/recompute.hpp"
#include "tarvex/layout/sheet_mods.hpp"
#include "tarvex/layout/size_guard.hpp"
#include "tarvex/layout/wave.hpp"

using emscripten::val;
using tarvex::wasm::exportFunction;

namespace {

using tarvex::wasm::argument;

// `sheets` holds the laid sheets as records (field) or as a pack (pack).
template <val (*Sheets)(const std::vector<tarvex::Sheet> &)>
val built(const std::string &name, val skat, val material, val groupKey, val state,
          val prevWaveBase, const char *field) {
  // Exports registered directly have no Exported::call around them, so the exceptions of the
  // conversion and of the core must be turned into a JS Error here.
  try {
    // The numbers 1 to 5 are the positions that an error message gives for a wrong argument. An
    // absent group key becomes an empty text and an absent previous wave base becomes 0.
    const auto laid =
        tarvex::buildSheets(argument<std::optional<tarvex::Skat>>(name, 1, skat),
                            argument<tarvex::MaybeMaterial>(name, 2, material),
                            argument<std::optional<std::string>>(name, 3, groupKey).value_or(""),
                            argument<tarvex::SkatState>(name, 4, state),
                            argument<std::optional<double>>(name, 5, prevWaveBase).value_or(0));
    val out = val::object();
    // Only the sheets take the form chosen by the template argument; waveBase is set the same way
    // for both builders.
    out.set(field, Sheets(laid.sheets));
    out.set("waveBase", laid.waveBase);
    // The field is present only when true: otherwise the page reads undefined, not false.
    if (laid.tooLarge) out.set("tooLarge", true);
    return out;
  } catch (const std::exception &error) {
    tarvex::wasm::throwJsError(tarvex::wasm::callMessage(name, error));
  }
}

// The sheets come back through the engine's fast list: this runs on every key press.
val buildSheets(val skat, val material, val groupKey, val state, val prevWaveBase) {
  // The page gets {sheets: [...], waveBase}.
  return built<tarvex::wasm::sheetsToJs>("buildSheets", skat, material, groupKey, state,
                                         prevWaveBase, "sheets");
}

// The same sheets as one pack, which the layout screen reads without building records.
val buildSheetsPacked(val skat, val material, val groupKey, val state, val prevWaveBase) {
  // The page gets {pack: {numbers, ids}, waveBase}.
  return built<tarvex::wasm::sheetPack>("buildSheetsPacked", skat, material, groupKey, state,
                                        prevWaveBase, "pack");
}

val sheetsFromPack(val pack) {
  // The reader indexes the numbers without checking their length, so the shape is tested first and
  // a wrong value ends in a JS Error.
  if (!tarvex::wasm::isSheetPack(pack))
    tarvex::wasm::throwJsError(tarvex::wasm::argumentMessage(
        "sheetsFromPack", 1, "нужен набор листов, как его даёт buildSheetsPacked"));
  // The full qualification matters: the bare name would find this function again and recurse
  // without end.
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

  // These three take and return val, which embind passes through untouched, so no JSON record is
  // built for the sheets.
  emscripten::function("buildSheets", &buildSheets);
  emscripten::function("buildSheetsPacked", &buildSheetsPacked);
  emscripten::function("sheetsFromPack", &sheetsFromPack);
  exportFunction<&tarvex::tooLargeMessage>("tooLargeMessage");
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
