/*
 * Draws a template's demo shape as a small SVG icon. The demo values go through the same
 * buildTemplate as typed ones, and the result is scaled by fitToBox into a 30 by 24 picture. An
 * unknown id or a demo that does not build yields an empty string.
 */
#include "tarvex/templates/build.hpp"
#include "tarvex/templates/svg.hpp"
#include "tarvex/templates/tables.hpp"

#include "svg_text.hpp"

namespace tarvex {

namespace templates {

std::optional<BuiltTemplate> demoBuild(const Template &tpl) {
  auto build = buildTemplate(tpl, tpl.demo.mode, tpl.demo.v);
  if (auto *built = std::get_if<BuiltTemplate>(&build)) return std::move(*built);
  return std::nullopt;
}

} // namespace templates

std::string tplIconSvg(const std::string &id) {
  const Template *tpl = findTemplate(id);
  // Hole templates are searched second, so an id present in both tables gives the first table's
  // icon.
  if (!tpl) tpl = findHoleTemplate(id);
  if (!tpl) return "";
  const auto built = templates::demoBuild(*tpl);
  if (!built) return "";
  const BoxMap map = fitToBox(built->pts, 30, 24, {2.5, 2.5, 2.5});
  return templates::svgOpen(30, 24) + "<path d=\"" + templates::closedPath(built->pts, map) +
         "\" fill=\"#fff\" stroke=\"#2b2620\" stroke-width=\"1.6\" stroke-linejoin=\"round\"/>"
         "</svg>";
}

} // namespace tarvex
