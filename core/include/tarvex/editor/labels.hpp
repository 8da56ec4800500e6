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

// How many side names one ring carries on the canvas. A name is about 15 px high, so a
// ring P px around has room for some P / 15 names apart, and a ring drawn on a 1440 x 900
// canvas is at most some 4,600 px around: past the room, and past MAX_RING_NAMES, the names
// of a many-sided ring are thinned to every k-th side (sideNameStride). A ring of up to
// ALWAYS_NAMED_SIDES sides keeps every name however small it is drawn. The frame stays quick
// however many vertices a file brings (fifty openings of 4,000 sides, drawn small, carried
// 14,000 names piled on each other), and zooming in brings the names back.
inline constexpr std::size_t MAX_RING_NAMES = 300;
inline constexpr std::size_t ALWAYS_NAMED_SIDES = 50;
inline constexpr double NAME_ROOM_PX = 15;
// The step between named sides of a ring's first `sides` sides as `view` draws it.
std::size_t sideNameStride(const Ring &points, std::size_t sides, const View &view);

// The editor's side names: `letter`, the side's number, " = " and its length with three
// decimals, 13 px out from the side's middle (outside a closed ring, right of travel for
// an open one, whose pending edge has no name). Sides under 1e-6 m get none; of a
// many-sided ring only every sideNameStride-th side is named.
struct EdgeLabel {
  std::string text;
  double x = 0, y = 0;
};
std::vector<EdgeLabel> edgeLabels(const Ring &points, bool closed, const std::string &letter,
                                  const View &view);

void to_json(Json &json, const LabelNormal &normal);
void to_json(Json &json, const EdgeLabel &label);

} // namespace tarvex
