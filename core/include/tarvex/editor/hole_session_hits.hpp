#pragma once
// Where the pointer meets the working openings of the openings session, and where a
// dragged opening vertex snaps to.
#include "tarvex/editor/view.hpp"
#include "tarvex/json.hpp"
#include "tarvex/model/skat.hpp"

#include <optional>
#include <vector>

namespace tarvex {

struct HoleVertexRef {
  int h = 0; // index of the opening in the working copy
  int v = 0; // index of the vertex in the opening
  friend bool operator==(const HoleVertexRef &, const HoleVertexRef &) = default;
};

// The opening vertex within VERTEX_HIT_PX of the screen point (sx, sy), searching from
// the last opening and its last vertex backwards, so the topmost wins.
std::optional<HoleVertexRef> findSessionHoleVertexNear(const std::vector<Hole> &holes,
                                                       const View &view, double sx, double sy);

// Index of the last (topmost) opening that holds the point, -1 when none does.
int sessionHoleAt(const std::vector<Hole> &holes, const Point &point);

// Where vertex v of `ring`, dragged to `point`, lands: x takes the x of the candidate
// nearest horizontally and y the y of the one nearest vertically, each only within
// 6 px on screen (`scale` in px per metre). Candidates are the ring's other
// vertices, then the outline's; the first one wins a tie.
Point alignHoleVertex(const Point &point, const Ring &ring, int v, const Ring &outline,
                      double scale);

void to_json(Json &json, const HoleVertexRef &ref);

} // namespace tarvex
