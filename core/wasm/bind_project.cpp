#include "export.hpp"

#include "tarvex/project/meta.hpp"

using tarvex::wasm::exportFunction;

EMSCRIPTEN_BINDINGS(project) {
  exportFunction<&tarvex::fmtDate>("fmtDate");
  exportFunction<&tarvex::orderTitle>("orderTitle");
}
