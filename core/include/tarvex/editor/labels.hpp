#pragma once
// Where names and numbers stand on the canvas: side names beside their sides, slope and
// opening numbers at the vertex average.
#include "tarvex/editor/view.hpp"
#include "tarvex/json.hpp"
#include "tarvex/model/point.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tarvex {

// Side i's unit normal on screen (its direction turned a quarter: right of travel as seen
// on screen) and its screen midpoint. With `wantInside` and three or more points, the
// normal is reversed when a probe 6 px along it is not on the wanted side of the ring.
struct LabelNormal {
  double ndx = 0, ndy = 0, mx = 0, my = 0;
};
LabelNormal labelNormal(const Ring &points, int i, std::optional<bool> wantInside,
                        const View &view);
// labelNormal of each of the sides (indices below the ring's size), the probes answered in
// one walk of the ring (pointsInRing): a ring named at hundreds of sides was walked whole
// for each of them.
std::vector<LabelNormal> labelNormals(const Ring &points, const std::vector<std::size_t> &sides,
                                      std::optional<bool> wantInside, const View &view);

// The average of the vertices (not the area centroid); (0, 0) for none.
Point centroid(const Ring &points);

// The most side names one ring carries on the canvas. A ring drawn on a 1440 x 900 canvas
// is at most some 4,600 px around and a name about 15 px high, so past this the names of
// a many-sided ring are thinned to every k-th side (sideNameStride): the frame stays
// quick however many vertices a file brings, and the names drawn stay apart.
inline constexpr std::size_t MAX_RING_NAMES = 300;
std::size_t sideNameStride(std::size_t sides);

// The editor's side names: `letter`, the side's number, " = " and its length with three
// decimals, 13 px out from the side's middle (outside a closed ring, right of travel for
// an open one, whose pending edge has no name). Sides under 1e-6 m get none; of a ring
// with more than MAX_RING_NAMES sides only every sideNameStride-th side is named.
struct EdgeLabel {
  std::string text;
  double x = 0, y = 0;
};
std::vector<EdgeLabel> edgeLabels(const Ring &points, bool closed, const std::string &letter,
                                  const View &view);

void to_json(Json &json, const LabelNormal &normal);
void to_json(Json &json, const EdgeLabel &label);

} // namespace tarvex
