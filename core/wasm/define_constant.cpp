#include "export.hpp"

#include <emscripten/emscripten.h>

// The getter is looked up on access: embind puts the real function in place only once every
// type it uses is bound. A fresh value each time, so a page that changes what it read cannot
// change the constant.
// clang-format off
EM_JS(void, defineConstant, (const char* name, const char* getter), {
  const read = UTF8ToString(getter);
  Object.defineProperty(Module, UTF8ToString(name), { get: function() { return Module[read](); }, enumerable: true });
});
// clang-format on
