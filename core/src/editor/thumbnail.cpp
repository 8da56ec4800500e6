#include "tarvex/editor/thumbnail.hpp"

#include "tarvex/model/skat.hpp"
#include "tarvex/numeric_format.hpp"
#include "tarvex/to_fixed.hpp"

#include <algorithm>
#include <cctype>

namespace tarvex {
namespace {

constexpr double BOX_PX = 34;
constexpr double INNER_PX = 28;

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

std::string pathOf(const Fit &fit, const Ring &ring) {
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
    for (const auto &p : points) list += (list.empty() ? "" : " ") + pointText(fit, p);
    return "<polygon points=\"" + list + "\"";
  }
  std::string d = pathOf(fit, points);
  for (const auto *hole : openings) d += " " + pathOf(fit, *hole);
  return "<path fill-rule=\"evenodd\" d=\"" + d + "\"";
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
  if (!points.empty()) {
    svg += shapeOf(points, holes) + " fill=\"" + hexToRgba(stroke, 0.28) + "\" stroke=\"" + stroke +
           "\" stroke-width=\"1.6\"/>";
  }
  return svg + "</svg>";
}

} // namespace tarvex
