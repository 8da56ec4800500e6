/*
 * Publishes the functions for project files, settings and order data, all through exportFunction.
 * The nesting check is the one with a local wrapper; the rest are core functions bound directly.
 */
#include "export.hpp"

#include "tarvex/json_text.hpp"
#include "tarvex/project/exchange.hpp"
#include "tarvex/project/meta.hpp"
#include "tarvex/project/set_file.hpp"
#include "tarvex/project/settings.hpp"

using tarvex::wasm::exportFunction;

namespace {
// The page checks a file's nesting before JSON.parse builds it.
bool jsonDepthOk(const std::string &text) {
  // The text crosses as a single string, so the wire's own limit of 256 levels does not apply to
  // the nesting written inside it.
  return tarvex::jsonDepthWithin(text);
}
} // namespace

EMSCRIPTEN_BINDINGS(project) {
  exportFunction<&tarvex::fmtDate>("fmtDate");
  exportFunction<&tarvex::orderTitle>("orderTitle");
  exportFunction<&jsonDepthOk>("jsonDepthOk");
  exportFunction<&tarvex::setFromFile>("setFromFile");
  exportFunction<&tarvex::readProject>("readProject");
  exportFunction<&tarvex::readSettings>("readSettings");
  exportFunction<&tarvex::cleanList>("cleanList");
  exportFunction<&tarvex::mergeSettings>("mergeSettings");
  exportFunction<&tarvex::normalizeMeta>("normalizeMeta");
  exportFunction<&tarvex::freshMeta>("freshMeta");
  exportFunction<&tarvex::classifyImport>("classifyImport");
  exportFunction<&tarvex::polysFromIncoming>("polysFromIncoming");
  exportFunction<&tarvex::skatsWord>("skatsWord");
}
