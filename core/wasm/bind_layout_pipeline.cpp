#include "export.hpp"

#include "tarvex/layout/edits.hpp"
#include "tarvex/layout/params.hpp"

using tarvex::wasm::exportFunction;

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

  exportFunction<&tarvex::changeEave>("changeEave");
  exportFunction<&tarvex::changeRowHeight>("changeRowHeight");
  exportFunction<&tarvex::nudgeWholeLayout>("nudgeWholeLayout");
  exportFunction<&tarvex::nudgeVertical>("nudgeVertical");
  exportFunction<&tarvex::nudgeHorizontal>("nudgeHorizontal");
  exportFunction<&tarvex::setDirection>("setDirection");
  exportFunction<&tarvex::setOrient>("setOrient");
  exportFunction<&tarvex::flipStagger>("flipStagger");
  exportFunction<&tarvex::resetSkatEdits>("resetSkatEdits");
  exportFunction<&tarvex::deleteSelectedSheets>("deleteSelectedSheets");
}
