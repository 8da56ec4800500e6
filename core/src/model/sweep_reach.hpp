#pragma once
// How far from its line the pair check of two sides takes a point as on a side, and what
// the sweep over a ring's sides leaves to be checked one by one for it.
#include "tarvex/model/ring_relations.hpp"
#include "tarvex/model/ring_simplicity.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvex::sweep {

// The pair check takes a point as on a side's line when their orientation is within
// SIGN_TOLERANCE: within SIGN_TOLERANCE / length of the line, and what rounding adds
// (onLine). The sweep compares sides where the line crosses both, and such a point may lie
// - between sides nearly in line with that side, which take it as off theirs: each side
//   that comes in or leaves is also compared with the sides past its neighbours that pass
//   within `walk` of its end along y (a side that is not steep takes no point farther than
//   `level` along y as on its line);
// - past the side's stretch of x: within `ends` of the end of a side that is not steep, or
//   beside a steep side;
// - far off the line of a short side.
// So the sweep leaves to be checked one by one:
// - sides no longer than a few thousand units in the last place of the coordinates, whose
//   orientations against far points are all rounding;
// - sides with more than a few vertices of other sides on their line within `ends` of an
//   end (a side with a few is instead tried at once against the sides at them; the order
//   of the sides at a crowd is that of the sides as drawn, or in doubt);
// - steep sides with a vertex within `beside` of their box. Every side shorter than `fine`
//   is steep, and `beside` holds every point its pair check takes as on it: a short side
//   with no vertex there takes no end as on it and goes on the line like any other.
// Each side has its own reach, so that a crowd of vertices (a star's notches on a circle of
// a millimetre) sets aside only what lies within the reach of the long sides there.
struct Reach {
  double near; // a quarter of it is the most that a side of at least `fine` takes as on it
  double fine;
  double rounding; // added to every reach: a few units in the last place of the coordinates
  double tiny;     // no side this short goes on the line

  static constexpr double level = 1e-11;
  static constexpr double orientationRounding = 16 * std::numeric_limits<double>::epsilon();

  // How far from the line of a side of this length a point lies at most that the pair check
  // takes as on it: the tolerance, and the rounding of an orientation against the side, a
  // few units in the last place of the length squared.
  static double onLine(double length) {
    return SIGN_TOLERANCE / length + orientationRounding * length;
  }

  // The same along y at the side's x, for a side of that width across x.
  static double alongY(double length, double width) { return onLine(length) * length / width; }

  // Narrower across x than `fine`, or taking points farther than `level` along y as on its
  // line: a point on its line past its stretch of x, or where the line passes, lies within
  // `beside` of its box.
  bool steep(double length, double width) const {
    return width < fine || alongY(length, width) > level;
  }

  double beside(double length) const { return 2 * onLine(length) + rounding; }

  // A point on the line of a side that is not steep, past its stretch of x, lies within
  // onLine + alongY of its end: twice that.
  double ends(double length, double width) const {
    if (steep(length, width)) return beside(length);
    return 2 * (onLine(length) + alongY(length, width)) + rounding;
  }

  // A side between a point and a side that takes it as on its line passes within this of the
  // point along y, rounding included.
  double walk() const { return 2 * level + rounding; }
};

inline Reach reachOf(const RingSides &sides) {
  double size = 0;
  for (std::size_t i = 0; i < sides.count(); ++i)
    for (const Point &p : {sides.start(i), sides.end(i)})
      size = std::max({size, std::abs(p.x), std::abs(p.y)});
  const double near = 1e-6 + 1e-12 * size;
  constexpr double eps = std::numeric_limits<double>::epsilon();
  return {near, 4 * SIGN_TOLERANCE / near, 64 * eps * size, 1024 * eps * size};
}

} // namespace tarvex::sweep
