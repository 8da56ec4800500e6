#pragma once
// The plain answers that the indexed ring checks must give: every side tried against every
// side, every vertex walked against every side. Slow and plainly right; the tests hold the
// indexed checks to them.
#include "tarvex/model/ring_relations.hpp"
#include "tarvex/model/ring_simplicity.hpp"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace scans {

using tarvex::Point;
using tarvex::Ring;

inline const Point &after(const Ring &ring, std::size_t i) {
  return ring[(i + 1) % ring.size()];
}

// Some side of a properly crosses some side of b.
inline bool crosses(const Ring &a, const Ring &b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j)
      if (tarvex::segmentsCross(a[i], after(a, i), b[j], after(b, j))) return true;
  return false;
}

// Some vertex of `points` is inside `ring` (inside = true) or not inside it (false).
inline bool anyVertex(const Ring &points, const Ring &ring, bool inside) {
  return std::any_of(points.begin(), points.end(),
                     [&](const Point &p) { return tarvex::pointInRing(p, ring) == inside; });
}

inline bool leaves(const Ring &ring, const Ring &outline) {
  return crosses(ring, outline) || anyVertex(ring, outline, false);
}

inline bool overlap(const Ring &a, const Ring &b) {
  return crosses(a, b) || anyVertex(a, b, true) || anyVertex(b, a, true);
}

// validateHole's answer by the scans: the ring against the outline and the openings given.
inline std::optional<std::string> holeProblem(const Ring &ring, const Ring &outline,
                                              const std::vector<Ring> &others) {
  if (leaves(ring, outline)) return "Вырез должен целиком находиться внутри ската.";
  for (const auto &other : others)
    if (overlap(ring, other)) return "Вырезы не должны пересекаться друг с другом.";
  return std::nullopt;
}

// Every pair of sides judged one by one.
inline tarvex::SelfMeetings selfMeetings(const Ring &points, bool closed) {
  const tarvex::RingSides sides(points, closed);
  std::set<int> found;
  tarvex::SelfMeetings result;
  for (std::size_t i = 0; i < sides.count(); ++i)
    for (std::size_t j = i + 1; j < sides.count(); ++j) {
      const tarvex::SidesMeet how = sides.meeting(i, j);
      if (how == tarvex::SidesMeet::no) continue;
      found.insert(static_cast<int>(i));
      found.insert(static_cast<int>(j));
      result.crossing = result.crossing || how == tarvex::SidesMeet::cross;
    }
  result.sides.assign(found.begin(), found.end());
  return result;
}

inline bool isSimple(const Ring &ring) {
  return scans::selfMeetings(ring, true).sides.empty();
}

} // namespace scans
