#include "export.hpp"

#include "tarvex/spec/crc32.hpp"
#include "tarvex/spec/spec_xlsx.hpp"
#include "tarvex/spec/zip_store.hpp"

using tarvex::wasm::exportFunction;

EMSCRIPTEN_BINDINGS(spec) {
  exportFunction<&tarvex::buildSpecXlsx>("buildSpecXlsx");
  exportFunction<&tarvex::crc32>("crc32");
  exportFunction<&tarvex::zipStore>("zipStore");
}
