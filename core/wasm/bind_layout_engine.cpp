#include "export.hpp"

#include "tarvex/layout/rounding.hpp"

using tarvex::wasm::exportFunction;

EMSCRIPTEN_BINDINGS(layout_engine) {
  exportFunction<&tarvex::roundUpTo>("roundUpTo");
}
