/*
 * Publishes the layoutview functions to JS under their C++ names. All go through exportFunction,
 * so arguments and results cross as JSON records and a C++ exception reaches the page as a JS
 * Error.
 */
#include "export.hpp"

#include "tarvex/layoutview.hpp"

using tarvex::wasm::exportFunction;

EMSCRIPTEN_BINDINGS(layoutview) {
  exportFunction<&tarvex::sheetBounds>("sheetBounds");
  exportFunction<&tarvex::sheetBoundsAll>("sheetBoundsAll");
  exportFunction<&tarvex::sheetAtScreen>("sheetAtScreen");
  exportFunction<&tarvex::sheetsInMarquee>("sheetsInMarquee");
  exportFunction<&tarvex::labelFit>("labelFit");
  exportFunction<&tarvex::labelFits>("labelFits");
  exportFunction<&tarvex::waveLines>("waveLines");
  exportFunction<&tarvex::waveLinesInView>("waveLinesInView");
  exportFunction<&tarvex::ringEdgeNames>("ringEdgeNames");
  exportFunction<&tarvex::layoutTotals>("layoutTotals");
}
