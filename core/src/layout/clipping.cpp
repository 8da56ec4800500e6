/*
 * Cuts a ring to the band from uLo to uHi with two half-plane clips, the second working on the
 * result of the first.
 */
#include "tarvex/layout/clipping.hpp"

namespace tarvex {

UV bandEdgeIntersection(const UV &a, const UV &b, double valA, double valB) {
  // Values 3 and -1 give t = 0.75; equal values would divide by zero.
  const double t = valA / (valA - valB);
  return {a.u + t * (b.u - a.u), a.v + t * (b.v - a.v)};
}

void clipToBandInto(const LocalRing &points, double uLo, double uHi, LocalRing &between,
                    LocalRing &out) {
  clipHalfPlaneInto(
      points, [uLo](const UV &p) { return p.u - uLo; }, between);
  clipHalfPlaneInto(
      between, [uHi](const UV &p) { return uHi - p.u; }, out);
}

LocalRing clipToBand(const LocalRing &points, double uLo, double uHi) {
  LocalRing between;
  LocalRing out;
  clipToBandInto(points, uLo, uHi, between, out);
  return out;
}

} // namespace tarvex
