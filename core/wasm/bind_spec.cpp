/*
 * Publishes the specification functions to JS under their C++ names. All are bound directly
 * through exportFunction, which converts their arguments and results.
 */
#include "export.hpp"

#include "tarvex/spec/build_spec_data.hpp"
#include "tarvex/spec/crc32.hpp"
#include "tarvex/spec/ring_area.hpp"
#include "tarvex/spec/spec_xlsx.hpp"
#include "tarvex/spec/zip_store.hpp"

using tarvex::wasm::exportFunction;

EMSCRIPTEN_BINDINGS(spec) {
  exportFunction<&tarvex::buildSpecData>("buildSpecData");
  exportFunction<&tarvex::buildSpecXlsx>("buildSpecXlsx");
  exportFunction<&tarvex::crc32>("crc32");
  exportFunction<&tarvex::ringAreaAbs>("ringAreaAbs");
  exportFunction<&tarvex::zipStore>("zipStore");
}
