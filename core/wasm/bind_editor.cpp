#include "export.hpp"

#include "tarvex/editor/view.hpp"

using tarvex::wasm::exportFunction;

EMSCRIPTEN_BINDINGS(editor) {
  exportFunction<&tarvex::frameView>("frameView");
  exportFunction<&tarvex::overviewView>("overviewView");
  exportFunction<&tarvex::zoomAt>("zoomAt");
  exportFunction<&tarvex::viewGrid>("viewGrid");
}
