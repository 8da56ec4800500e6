#pragma once
// Where the side names of a ring stand on the layout screen's canvas.
#include "tarvex/editor/view.hpp"
#include "tarvex/json.hpp"
#include "tarvex/model/point.hpp"

#include <string>
#include <vector>

namespace tarvex {

struct PlacedText {
  std::string text;
  double x = 0; // canvas pixels, the text's centre
  double y = 0;
};

// One name per side ("a1", "a2"... for the outline, the opening's letter and the number for
// an opening), 14 px from the side's midpoint along its normal: outside the ring, or inside
// it with `inward`, whichever way the ring runs. None for a ring of fewer than 3 points;
// a many-sided ring names every sideNameStride-th side only (editor/labels.hpp).
std::vector<PlacedText> ringEdgeNames(const Ring &points, const std::string &letter, bool inward,
                                      const View &view);

void to_json(Json &json, const PlacedText &placed);

} // namespace tarvex
