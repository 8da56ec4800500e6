/*
 * Publishes the material tables and the two functions that work on materials. The tables are
 * registered as functions too, so the page calls GROUPS() and gets its own copy on each call.
 */
#include "export.hpp"
#include "export_constant.hpp"

#include "tarvex/material.hpp"

using tarvex::wasm::exportConstant;
using tarvex::wasm::exportFunction;

EMSCRIPTEN_BINDINGS(material) {
  exportConstant<&tarvex::GROUPS>("GROUPS");
  exportConstant<&tarvex::COMMON_DEFAULTS>("COMMON_DEFAULTS");
  exportConstant<&tarvex::GROUP_EXTRA_DEFAULTS>("GROUP_EXTRA_DEFAULTS");
  exportConstant<&tarvex::GROUP_LIMITS>("GROUP_LIMITS");
  exportConstant<&tarvex::DIRECTION_OPTIONS>("DIRECTION_OPTIONS");
  exportFunction<&tarvex::validateMaterial>("validateMaterial");
  exportFunction<&tarvex::withMaterialDefaults>("withMaterialDefaults");
}
