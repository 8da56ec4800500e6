#include "tarvex/editor/thumbnail.hpp"

#include "tarvex/editor/fill_mask.hpp"

#include "tarvex/model/holes.hpp"
#include "tarvex/model/skat.hpp"
#include "tarvex/numeric_format.hpp"
#include "tarvex/to_fixed.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace tarvex {
namespace {

constexpr double BOX_PX = 34;
constexpr double INNER_PX = 28;
// A ring of more vertices than the picture has pixels cannot show them apart.
constexpr std::size_t BOX_PIXELS = 34 * 34;

bool isHexDigits(const std::string &text) {
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string firstPaletteColor() {
  return std::string(PALETTE[0]);
}

// Six hex digits with or without "#", else the first palette colour's.
std::string hexDigitsOf(const Json &hex) {
  if (hex.is_string()) {
    std::string text = hex.get<std::string>();
    if (!text.empty() && text.front() == '#') text.erase(0, 1);
    if (text.size() == 6 && isHexDigits(text)) return text;
  }
  return firstPaletteColor().substr(1);
}

struct Fit {
  double minX = 0, maxY = 0, scale = 1, offX = 0, offY = 0;
};

Fit fitOf(const Ring &points) {
  auto [minX, maxX] = std::minmax_element(points.begin(), points.end(),
                                          [](const Point &a, const Point &b) { return a.x < b.x; });
  auto [minY, maxY] = std::minmax_element(points.begin(), points.end(),
                                          [](const Point &a, const Point &b) { return a.y < b.y; });
  const double w = maxX->x - minX->x;
  const double h = maxY->y - minY->y;
  const double scale = std::min(INNER_PX / (w > 0 ? w : 1), INNER_PX / (h > 0 ? h : 1));
  return {minX->x, maxY->y, scale, (BOX_PX - w * scale) / 2, (BOX_PX - h * scale) / 2};
}

std::string pointText(const Fit &fit, const Point &p) {
  return toFixed(fit.offX + (p.x - fit.minX) * fit.scale, 1) + "," +
         toFixed(fit.offY + (fit.maxY - p.y) * fit.scale, 1);
}

Point pixelOf(const Fit &fit, const Point &p) {
  return {fit.offX + (p.x - fit.minX) * fit.scale, fit.offY + (fit.maxY - p.y) * fit.scale};
}

// The first vertex of the ring's least and greatest x and y: kept, so the thinned ring
// spans the same box.
std::vector<bool> boxCorners(const Ring &ring) {
  std::vector<bool> corner(ring.size(), false);
  const auto byX = [](const Point &a, const Point &b) { return a.x < b.x; };
  const auto byY = [](const Point &a, const Point &b) { return a.y < b.y; };
  for (const auto &[low, high] : {std::minmax_element(ring.begin(), ring.end(), byX),
                                  std::minmax_element(ring.begin(), ring.end(), byY)}) {
    corner[static_cast<std::size_t>(low - ring.begin())] = true;
    corner[static_cast<std::size_t>(high - ring.begin())] = true;
  }
  return corner;
}

bool withinPixel(const Point &a, const Point &b) {
  return std::abs(a.x - b.x) < 1 && std::abs(a.y - b.y) < 1;
}

// The vertices the picture shows. A ring of more vertices than the picture has pixels
// loses each vertex within a pixel of the last one kept (all but its box's corners): the
// markup of a ring of tens of thousands of vertices would cost the list more than it
// shows. An ordinary ring is written whole.
Ring shownPoints(const Fit &fit, const Ring &ring) {
  if (ring.size() <= BOX_PIXELS) return ring;
  const std::vector<bool> corner = boxCorners(ring);
  Ring kept{ring.front()};
  Point last = pixelOf(fit, ring.front());
  for (std::size_t i = 1; i < ring.size(); ++i) {
    const Point pixel = pixelOf(fit, ring[i]);
    if (!corner[i] && withinPixel(pixel, last)) continue;
    kept.push_back(ring[i]);
    last = pixel;
  }
  return kept;
}

std::string pathOf(const Fit &fit, const Ring &whole) {
  const Ring ring = shownPoints(fit, whole);
  std::string d = "M";
  for (std::size_t i = 0; i < ring.size(); ++i) d += (i ? " L" : "") + pointText(fit, ring[i]);
  return d + " Z";
}

std::string shapeOf(const Ring &points, const std::vector<Ring> &holes) {
  const Fit fit = fitOf(points);
  std::vector<const Ring *> openings;
  for (const auto &hole : holes) {
    if (hole.size() >= 3) openings.push_back(&hole);
  }
  if (openings.empty()) {
    std::string list;
    for (const auto &p : shownPoints(fit, points))
      list += (list.empty() ? "" : " ") + pointText(fit, p);
    return "<polygon points=\"" + list + "\"";
  }
  std::string d = pathOf(fit, points);
  for (const auto *hole : openings) d += " " + pathOf(fit, *hole);
  return "<path fill-rule=\"evenodd\" d=\"" + d + "\"";
}

// The picture's view of the world: Y up, the fit's scale and offsets.
View viewOf(const Fit &fit) {
  return {fit.scale, fit.offX - fit.minX * fit.scale, fit.offY + fit.maxY * fit.scale};
}

// A ring whose sides crowd the picture's rows (fill_mask.hpp) is drawn as its pixels, each
// run of equally covered pixels in a row one rectangle in the outline's colour: the
// engine would take seconds to fill its path, even this small.
std::optional<std::string> crowdedCells(const Ring &points, const std::vector<Ring> &holes,
                                        const std::string &stroke) {
  // Counted before anything is copied: almost every ring has too few sides to crowd.
  if (points.size() + sideCount(holes) < CROWDED_MIN_SIDES) return std::nullopt;
  std::vector<Ring> rings{points};
  rings.insert(rings.end(), holes.begin(), holes.end());
  const auto size = static_cast<int>(BOX_PX);
  const auto mask = crowdedFillMask(rings, viewOf(fitOf(points)), size, size);
  if (!mask) return std::nullopt;
  std::string cells = "<g fill=\"" + stroke + "\">";
  for (int y = 0; y < mask->height; ++y)
    for (int x = 0; x < mask->width;) {
      const auto alpha = mask->alpha[static_cast<std::size_t>(y * mask->width + x)];
      int run = 1;
      while (x + run < mask->width &&
             mask->alpha[static_cast<std::size_t>(y * mask->width + x + run)] == alpha)
        ++run;
      if (alpha > 0)
        cells += "<rect x=\"" + std::to_string(mask->x + x) + "\" y=\"" +
                 std::to_string(mask->y + y) + "\" width=\"" + std::to_string(run) +
                 "\" height=\"1\" fill-opacity=\"" + toFixed(alpha / 255.0, 2) + "\"/>";
      x += run;
    }
  return cells + "</g>";
}

} // namespace

bool isSlopeColor(const Json &color) {
  if (!color.is_string()) return false;
  const auto &text = color.get_ref<const std::string &>();
  return text.size() == 7 && text.front() == '#' && isHexDigits(text.substr(1));
}

std::string displayColor(const Json &color, int id) {
  if (isSlopeColor(color)) return color.get<std::string>();
  const int n = static_cast<int>(PALETTE.size());
  return std::string(PALETTE[static_cast<std::size_t>((((id - 1) % n) + n) % n)]);
}

std::string hexToRgba(const Json &hex, double alpha) {
  const std::string digits = hexDigitsOf(hex);
  std::string text = "rgba(";
  for (std::size_t i = 0; i < 6; i += 2) {
    text += std::to_string(std::stoi(digits.substr(i, 2), nullptr, 16)) + ",";
  }
  return text + jsNumberText(alpha) + ")";
}

std::string svgThumbnail(const Ring &points, const Json &color, const std::vector<Ring> &holes) {
  const std::string stroke = isSlopeColor(color) ? color.get<std::string>() : firstPaletteColor();
  std::string svg = R"(<svg width="34" height="34" viewBox="0 0 34 34">)";
  if (const auto cells = points.empty() ? std::nullopt : crowdedCells(points, holes, stroke)) {
    svg += *cells;
  } else if (!points.empty()) {
    svg += shapeOf(points, holes) + " fill=\"" + hexToRgba(stroke, 0.28) + "\" stroke=\"" + stroke +
           "\" stroke-width=\"1.6\"/>";
  }
  return svg + "</svg>";
}

std::string svgSlopeThumbnail(const Json &slope, const Json &color) {
  const auto points = slope.is_object() ? slope.find("points") : slope.end();
  const Ring outline = points != slope.end() && points->is_array() ? points->get<Ring>() : Ring{};
  return svgThumbnail(outline, color, holeRings(slope));
}

} // namespace tarvex
