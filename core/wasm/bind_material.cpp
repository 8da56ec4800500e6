#include "export.hpp"

#include "tarvex/material/defaults.hpp"
#include "tarvex/material/groups.hpp"
#include "tarvex/material/validate.hpp"

using tarvex::wasm::exportConstant;
using tarvex::wasm::exportFunction;

EMSCRIPTEN_BINDINGS(material) {
  exportConstant<[] { return tarvex::GROUPS; }>("GROUPS");
  exportConstant<[] { return tarvex::COMMON_DEFAULTS; }>("COMMON_DEFAULTS");
  exportConstant<[] { return tarvex::GROUP_EXTRA_DEFAULTS; }>("GROUP_EXTRA_DEFAULTS");
  exportConstant<[] { return tarvex::GROUP_LIMITS; }>("GROUP_LIMITS");
  exportConstant<[] { return tarvex::DIRECTION_OPTIONS; }>("DIRECTION_OPTIONS");
  exportFunction<&tarvex::validateMaterial>("validateMaterial");
  exportFunction<&tarvex::withMaterialDefaults>("withMaterialDefaults");
}
