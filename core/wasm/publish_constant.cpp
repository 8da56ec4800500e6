/*
 * Sets a property of the module to the value parsed from a JSON text.
 */
#include "export.hpp"

#include <emscripten/emscripten.h>

EM_JS(void, publishConstant, (const char *name, const char *json),
      { Module[UTF8ToString(name)] = JSON.parse(UTF8ToString(json)); });
