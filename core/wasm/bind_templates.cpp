/*
 * Publishes the template tables and the functions that build, check and draw templates. Everything
 * goes through exportFunction; the tables do so by way of small local functions that return them
 * by value.
 */
#include "export.hpp"

#include "tarvex/templates.hpp"

using tarvex::wasm::exportFunction;

namespace {
// The tables are built on first use, so they cross as functions rather than constants.
std::vector<tarvex::Template> templates() { return tarvex::TEMPLATES(); }
std::vector<tarvex::Template> holeTemplates() { return tarvex::HOLE_TEMPLATES(); }
std::vector<tarvex::TplGroup> templateGroups() { return tarvex::TEMPLATE_GROUPS(); }
} // namespace

EMSCRIPTEN_BINDINGS(templates) {
  // The page calls TEMPLATES() just as it calls an exported constant, though a function stands
  // behind it.
  exportFunction<&templates>("TEMPLATES");
  exportFunction<&holeTemplates>("HOLE_TEMPLATES");
  exportFunction<&templateGroups>("TEMPLATE_GROUPS");
  // The JS name is shorter than the C++ one.
  exportFunction<&tarvex::buildTemplateById>("buildTemplate");
  exportFunction<&tarvex::templateSelfIntersects>("templateSelfIntersects");
  exportFunction<&tarvex::placeHoleTemplate>("placeHoleTemplate");
  exportFunction<&tarvex::tplIconSvg>("tplIconSvg");
  exportFunction<&tarvex::tplSchemeSvg>("tplSchemeSvg");
}
