#include "layers.hpp"

#include "tarvex/model/indexed_ring.hpp"
#include "tarvex/model/names.hpp"

#include <algorithm>
#include <cmath>

namespace tarvex::print {
namespace {

constexpr double NAME_OFFSET = 3.3; // mm from the side's midpoint
constexpr TextStyle NAME_STYLE{.size = 3.2, .fill = "#c0392b", .halo = true};
constexpr TextStyle NUMBER_STYLE{.size = 3.6, .fill = "#c0392b", .halo = true};
// About as many names as can stand apart on the drawing box (some 275 x 148 mm, a name
// 3.2 mm high and twice that wide): past it the names of a many-sided ring are thinned to
// every k-th side, so the page stays a page however many vertices the outline has.
constexpr std::size_t MAX_SIDE_NAMES = 2000;

std::size_t sideCount(const Skat &skat) {
  std::size_t sides = skat.points.size();
  if (skat.holes)
    for (const auto &hole : *skat.holes) sides += hole.points.size();
  return sides;
}

// Names stand outside the slope's outline and inside an opening, so they never sit on the
// sheets of the other side of the line.
void ringNames(SvgMarkup &svg, const Ring &ring, bool wantInside, const PaperFrame &frame,
               std::size_t stride, const auto &nameOf) {
  const double k = frame.geometry.k;
  const std::size_t n = ring.size();
  const IndexedRing indexed(ring);
  for (std::size_t i = 0; i < n; i += stride) {
    const Point &a = ring[i];
    const Point &b = ring[(i + 1) % n];
    const Point mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    // A side of no length has no normal: its name stays on the point.
    double nx = len > 0 ? -(b.y - a.y) / len : 0;
    double ny = len > 0 ? (b.x - a.x) / len : 0;
    const Point probe{mid.x + nx * (NAME_OFFSET / 2) / k, mid.y + ny * (NAME_OFFSET / 2) / k};
    if (indexed.holds(probe) != wantInside) {
      nx = -nx;
      ny = -ny;
    }
    svg.text(frame.X(mid.x) + nx * NAME_OFFSET, frame.Y(mid.y) - ny * NAME_OFFSET,
             nameOf(static_cast<int>(i) + 1), NAME_STYLE);
  }
}

Point meanOf(const Ring &ring) {
  Point sum;
  for (const auto &p : ring) {
    sum.x += p.x;
    sum.y += p.y;
  }
  const double n = static_cast<double>(ring.size());
  return {sum.x / n, sum.y / n};
}

} // namespace

void sideNameLayer(SvgMarkup &svg, const Skat &skat, const PaperFrame &frame) {
  const std::size_t stride =
      std::max<std::size_t>(1, (sideCount(skat) + MAX_SIDE_NAMES - 1) / MAX_SIDE_NAMES);
  ringNames(svg, skat.points, false, frame, stride, skatSideName);
  if (!skat.holes) return;
  for (const auto &hole : *skat.holes) {
    ringNames(svg, hole.points, true, frame, stride,
              [&hole](int k) { return holeSideName(hole.label, k); });
    if (hole.points.empty()) continue;
    const Point c = meanOf(hole.points);
    svg.text(frame.X(c.x), frame.Y(c.y), holeTitle(Json(hole.label)), NUMBER_STYLE);
  }
}

} // namespace tarvex::print
