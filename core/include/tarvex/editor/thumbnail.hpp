#pragma once
// The small picture of a slope on its card, and the colours it is painted in.
#include "tarvex/json.hpp"
#include "tarvex/model/point.hpp"

#include <string>
#include <vector>

namespace tarvex {

// "#" and six hex digits.
bool isSlopeColor(const Json &color);

// The colour a slope is shown in: its own when it passes, else its palette colour,
// entry (id - 1) mod 8. The record itself is left alone.
std::string displayColor(const Json &color, int id);

// "rgba(r,g,b,a)" of six hex digits with or without "#"; anything else is read as the
// first palette colour, so a damaged record never stops a redraw.
std::string hexToRgba(const Json &hex, double alpha);

// A 34 x 34 px SVG of the outline (openings as an even-odd path), fitted into 28 x 28 px
// and centred, Y up. A ring of more vertices than the picture has pixels is thinned to
// the vertices a pixel or more apart, its box kept. Only formatted numbers and a colour that passes
// (else the first palette colour) reach the markup.
std::string svgThumbnail(const Ring &points, const Json &color, const std::vector<Ring> &holes);

// The thumbnail of a slope record as the page holds it: its outline and the openings
// that holeRings gives, in one call.
std::string svgSlopeThumbnail(const Json &slope, const Json &color);

} // namespace tarvex
