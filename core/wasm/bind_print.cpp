/*
 * Publishes the functions that print a slope page, all through exportFunction. Only drawingExtent
 * gets another name in JS: slopePageExtent.
 */
#include "export.hpp"

#include "tarvex/print/page_geometry.hpp"
#include "tarvex/print/slope_page.hpp"

using tarvex::wasm::exportFunction;

EMSCRIPTEN_BINDINGS(print) {
  exportFunction<&tarvex::slopePageGeometry>("slopePageGeometry");
  exportFunction<&tarvex::drawingExtent>("slopePageExtent");
  exportFunction<&tarvex::slopePageSvg>("slopePageSvg");
  exportFunction<&tarvex::slopePageFooter>("slopePageFooter");
}
