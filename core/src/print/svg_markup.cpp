/*
 * Builds the SVG as one growing string, in the order of the calls, which is also the painting
 * order. Text content is escaped, while stroke, fill, anchor and extra go in as given and must
 * already be valid attribute text.
 */
#include "svg_markup.hpp"

#include "tarvex/spec/worksheet.hpp"
#include "tarvex/to_fixed.hpp"

namespace tarvex::print {

std::string mm(double value) {
  return toFixed(value, 2);
}

void SvgMarkup::line(double x1, double y1, double x2, double y2, std::string_view stroke,
                     double width, std::string_view extra) {
  out_ += "<line x1=\"" + mm(x1) + "\" y1=\"" + mm(y1) + "\" x2=\"" + mm(x2) + "\" y2=\"" + mm(y2) +
          "\" stroke=\"";
  out_ += stroke;
  out_ += "\" stroke-width=\"" + mm(width) + "\"";
  if (!extra.empty()) {
    out_ += ' ';
    out_ += extra;
  }
  out_ += "/>";
}

void SvgMarkup::text(double x, double y, std::string_view content, const TextStyle &style) {
  out_ +=
      "<text x=\"" + mm(x) + "\" y=\"" + mm(y) + "\" font-size=\"" + mm(style.size) + "\" fill=\"";
  out_ += style.fill;
  out_ += "\" text-anchor=\"";
  out_ += style.anchor;
  out_ += "\" dominant-baseline=\"central\"";
  if (style.bold) out_ += " font-weight=\"bold\"";
  // With paint-order the white stroke lies beneath the fill; by default it would cover the edges
  // of the glyphs.
  if (style.halo)
    out_ +=
        " stroke=\"#fff\" stroke-width=\"0.80\" stroke-linejoin=\"round\" paint-order=\"stroke\"";
  if (style.turn != 0)
    out_ += " transform=\"rotate(" + mm(style.turn) + " " + mm(x) + " " + mm(y) + ")\"";
  out_ += '>' + xmlText(content) + "</text>";
}

} // namespace tarvex::print
