/*
 * Registers the rounding function under its C++ name for JavaScript.
 */
#include "export.hpp"

#include "tarvex/layout/rounding.hpp"

using tarvex::wasm::exportFunction;

EMSCRIPTEN_BINDINGS(layout) {
  exportFunction<&tarvex::roundUpTo>("roundUpTo");
}
