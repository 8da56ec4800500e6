#pragma once
// Outlines moved onto the axes with their openings: on closing, on storing a drawn or
// edited outline, and by the list's mirrors and turns.
#include "tarvex/editor/axes_shift.hpp"
#include "tarvex/json.hpp"
#include "tarvex/model/skat.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tarvex {

// The outline moved onto the axes, every opening by the same amount, letters kept (see
// settleOnAxes): what closing a contour does.
MovedSlope moveSlopeToAxes(const Ring &points, const std::optional<std::vector<Hole>> &holes);

// The slope mirrored ("flipH": x to -x, "flipV": y to -y) or turned a quarter clockwise
// ("rot": (x, y) to (y, -x)), outline and openings alike, then moved onto the axes.
// Vertex order is kept. An unknown kind leaves the slope as it is. When no move onto the
// axes gives a slope that may be stored (see storeFault), the slope comes back as it was
// with `refusal` saying why.
struct TransformedSlope {
  Ring points;
  std::optional<std::vector<Hole>> holes;
  std::string refusal;
};
TransformedSlope transformPolygon(const Skat &skat, const std::string &kind);

// What storing the contour comes to. `holes` and `outline` are the edited slope's
// openings and stored outline (nothing for a new outline), `id` its id for the refusal.
struct ContourCommit {
  Ring points;                            // collinear vertices dropped, moved onto the axes
  std::optional<std::vector<Hole>> holes; // moved with it
  bool degenerate = false;                // no area: nothing is stored
  bool changed = false;                   // differs from `outline`: the layout is dropped
  std::string refusal;                    // an opening left outside: the edit is refused
  std::string unstored; // the reader would leave it out (see storeFault): nothing is stored
};
ContourCommit commitContour(const Ring &contour, const std::optional<std::vector<Hole>> &holes,
                            const std::optional<Ring> &outline, int id);

void to_json(Json &json, const MovedSlope &moved);
void to_json(Json &json, const TransformedSlope &moved);
void to_json(Json &json, const ContourCommit &commit);

} // namespace tarvex
