#include "tarvex/layout/clipping.hpp"

namespace tarvex {
namespace {
constexpr double insideTolerance = 1e-9;
}

UV bandEdgeIntersection(const UV &a, const UV &b, double valA, double valB) {
  const double t = valA / (valA - valB);
  return {a.u + t * (b.u - a.u), a.v + t * (b.v - a.v)};
}

LocalRing clipHalfPlane(const LocalRing &points, const std::function<double(const UV &)> &valueFn) {
  LocalRing out;
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    const UV &prev = points[(i + n - 1) % n];
    const UV &cur = points[i];
    const double valPrev = valueFn(prev);
    const double valCur = valueFn(cur);
    const bool prevIn = valPrev >= -insideTolerance;
    const bool curIn = valCur >= -insideTolerance;
    if (curIn != prevIn) out.push_back(bandEdgeIntersection(prev, cur, valPrev, valCur));
    if (curIn) out.push_back(cur);
  }
  return out;
}

LocalRing clipToBand(const LocalRing &points, double uLo, double uHi) {
  const auto aboveLo = clipHalfPlane(points, [uLo](const UV &p) { return p.u - uLo; });
  return clipHalfPlane(aboveLo, [uHi](const UV &p) { return uHi - p.u; });
}

} // namespace tarvex
