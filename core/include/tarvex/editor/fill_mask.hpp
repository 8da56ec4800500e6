#pragma once
// The fill of a ring whose long sides crowd a picture's rows, as the coverage of each
// pixel. The web engine fills a path at a cost of about the square of the sides that
// cross a row: a star of 1,000 spikes 350 px long takes it a tenth of a second, of 3,000
// spikes over a second, of 20,000 ten, and a card's picture of that star as long. The
// mask costs the rows the sides cross.
#include "tarvex/editor/view.hpp"
#include "tarvex/json.hpp"
#include "tarvex/model/point.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace tarvex {

// Sides crowd a picture's rows when a row crosses this many of them on average (the rows
// the sides cross, each counted within the picture, over its height): the page then
// fills the ring from its mask and draws its sides a device pixel wide (the engine's
// wider lines cost as its fills do). Rings of fewer than CROWDED_MIN_SIDES sides never
// count as crowded, so the page asks only about larger ones.
inline constexpr double CROWDED_SIDES_PER_ROW = 300;
inline constexpr int CROWDED_MIN_SIDES = 1000;

struct FillMask {
  int x = 0; // the mask's place and size on the canvas, in pixels
  int y = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> alpha; // row after row: 0 outside, 255 wholly inside
};
void to_json(Json &json, const FillMask &mask);

// The sides of the rings, closing sides counted: what CROWDED_MIN_SIDES is measured against.
std::size_t sideCount(const std::vector<Ring> &rings);

// Whether the sides of the rings crowd the rows of a picture `height` pixels high seen
// through `view`.
bool sidesCrowdRows(const std::vector<Ring> &rings, const View &view, int height);

// The even-odd fill of the rings (an outline and its openings) on a canvas of width ×
// height pixels seen through `view`, from 4 × 2 samples a pixel. Nothing when the sides
// do not crowd the rows (the page fills the path itself), or when a coordinate is not
// finite or the rings miss the canvas.
std::optional<FillMask> crowdedFillMask(const std::vector<Ring> &rings, const View &view, int width,
                                        int height);

} // namespace tarvex
