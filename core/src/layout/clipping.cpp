#include "tarvex/layout/clipping.hpp"

namespace tarvex {

UV bandEdgeIntersection(const UV &a, const UV &b, double valA, double valB) {
  const double t = valA / (valA - valB);
  return {a.u + t * (b.u - a.u), a.v + t * (b.v - a.v)};
}

LocalRing clipToBand(const LocalRing &points, double uLo, double uHi) {
  const auto aboveLo = clipHalfPlane(points, [uLo](const UV &p) { return p.u - uLo; });
  return clipHalfPlane(aboveLo, [uHi](const UV &p) { return uHi - p.u; });
}

} // namespace tarvex
