#pragma once
// The layers of the printed drawing, each written in turn into one SVG element.
#include "svg_markup.hpp"

#include "tarvex/print/page_geometry.hpp"
#include "tarvex/print/slope_page.hpp"

namespace tarvex::print {

// World metres to paper millimetres inside the drawing box (world Y up, paper Y down).
struct PaperFrame {
  Extent extent;
  PageGeometry geometry;
  double X(double x) const { return geometry.left + (x - extent.minX) * geometry.k; }
  double Y(double y) const { return geometry.top + (extent.maxY - y) * geometry.k; }
};

void sheetLayer(SvgMarkup &svg, const SlopePage &page, const PaperFrame &frame);
void outlineLayer(SvgMarkup &svg, const Skat &skat, const PaperFrame &frame);
void lengthLayer(SvgMarkup &svg, const SlopePage &page, const PaperFrame &frame);
void sideNameLayer(SvgMarkup &svg, const Skat &skat, const PaperFrame &frame);
void rulerLayer(SvgMarkup &svg, const PaperFrame &frame);
void arrowLayer(SvgMarkup &svg, const std::string &direction, const PaperFrame &frame);

} // namespace tarvex::print
