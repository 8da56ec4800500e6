#include "layers.hpp"

#include <string>

namespace tarvex::print {
namespace {

constexpr std::string_view CAPTION = "Направление укладки";
constexpr double CAPTION_CHARS = 19;
// The caption's estimated width and 9 mm more: 35.79 mm.
constexpr double ARROW_LEN = CAPTION_CHARS * 0.47 * 3 + 9;
constexpr double HEAD_LEN = 3, HEAD_HALF = 1.3, SHAFT_SHORT = 2.6;

// An arrow along one axis ending at its tip; (ux, uy) is the unit vector towards the tip.
void arrow(SvgMarkup &svg, double tipX, double tipY, double ux, double uy) {
  const double tailX = tipX - ux * ARROW_LEN, tailY = tipY - uy * ARROW_LEN;
  svg.line(tailX, tailY, tipX - ux * SHAFT_SHORT, tipY - uy * SHAFT_SHORT, "#1f1f1f", 0.55);
  const double baseX = tipX - ux * HEAD_LEN, baseY = tipY - uy * HEAD_LEN;
  // The head's base runs across the shaft.
  const double px = -uy * HEAD_HALF, py = ux * HEAD_HALF;
  svg.raw("<path d=\"M" + mm(tipX) + " " + mm(tipY) + " L" + mm(baseX + px) + " " + mm(baseY + py) +
          " L" + mm(baseX - px) + " " + mm(baseY - py) + " Z\" fill=\"#1f1f1f\"/>");
}

} // namespace

void arrowLayer(SvgMarkup &svg, const std::string &direction, const PaperFrame &frame) {
  const Extent &e = frame.extent;
  const double midX = (frame.X(e.minX) + frame.X(e.maxX)) / 2;
  const double midY = (frame.Y(e.maxY) + frame.Y(e.minY)) / 2;
  if (laysAcross(direction)) {
    const double y = frame.Y(e.minY) + 16;
    const double sense = direction == "right_to_left" ? -1 : 1;
    arrow(svg, midX + sense * ARROW_LEN / 2, y, sense, 0);
    svg.text(midX, y - 2.4, CAPTION, {.halo = true, .bold = true});
    return;
  }
  const double x = frame.X(e.maxX) + 9;
  const double sense = direction == "top_to_bottom" ? 1 : -1; // paper Y grows downwards
  arrow(svg, x, midY + sense * ARROW_LEN / 2, 0, sense);
  svg.text(x + 2.6, midY, CAPTION, {.halo = true, .bold = true, .turn = -90});
}

} // namespace tarvex::print
