/*
 * Turns the record of one slope into a finished SVG drawing. The extent of outline and sheets
 * decides orientation and scale, and the layers share the frame built from them to place points on
 * paper. The layers run from the sheets up to the arrow because SVG paints later elements over
 * earlier ones.
 */
#include "tarvex/print/slope_page.hpp"

#include "layers.hpp"

#include "tarvex/record_fields.hpp"

#include <optional>

namespace tarvex {

void from_json(const Json &json, SlopePage &page) {
  page.skat = json.at("skat").get<Skat>();
  page.sheets = fieldOr(json, "sheets", std::vector<Sheet>{});
  page.waveBase = optionalNumber(json, "waveBase").value_or(0);
  page.material = fieldOr(json, "material", std::optional<Material>{});
  page.groupKey = optionalText(json, "groupKey").value_or("");
  page.direction = optionalText(json, "direction").value_or("left_to_right");
}

Extent drawingExtent(const SlopePage &page) {
  // Sheets may reach past the outline, so their corners widen the box too.
  std::optional<Box> box = Box::of(page.skat.points);
  for (const auto &sheet : page.sheets)
    for (const auto &corner : sheet.corners) extend(box, corner);
  return box.value_or(Box{});
}

std::string slopePageSvg(const SlopePage &page) {
  const Extent extent = drawingExtent(page);
  const print::PaperFrame frame{extent, slopePageGeometry(extent, page.direction)};
  const bool land = frame.geometry.orientation == "land";
  const double w = land ? LAND_BOX_W : PORT_BOX_W;
  const double h = land ? LAND_BOX_H : PORT_BOX_H;
  print::SvgMarkup svg;
  // The viewBox repeats the size in mm, so one drawing unit is one millimetre and the layers'
  // offsets, strokes and font sizes need no conversion.
  svg.raw("<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"pp-draw\" width=\"" + print::mm(w) +
          "mm\" height=\"" + print::mm(h) + "mm\" viewBox=\"0 0 " + print::mm(w) + " " +
          print::mm(h) + "\" font-family=\"" + std::string(print::FONT_STACK) + "\">");
  print::sheetLayer(svg, page, frame);
  print::outlineLayer(svg, page.skat, frame);
  print::lengthLayer(svg, page, frame);
  print::sideNameLayer(svg, page.skat, frame);
  print::rulerLayer(svg, frame);
  print::arrowLayer(svg, page.direction, frame);
  svg.raw("</svg>");
  return svg.take();
}

} // namespace tarvex
