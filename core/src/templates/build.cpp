/*
 * Turns typed sizes into a checked figure, or into a refusal with a message for the user. The
 * template's solver gives raw points in its own coordinates; buildTemplate moves them so that the
 * bounding box starts at the origin, measures the sides and tests the outline. The tests run from
 * the most basic to the most specific, since the later ones rely on finite points and the first
 * failure decides the message. Guides are moved by the same shift, so they stay aligned with the
 * outline.
 */
#include "tarvex/templates/build.hpp"

#include "tarvex/model/box.hpp"
#include "tarvex/model/ring_measure.hpp"
#include "tarvex/model/store_gate.hpp"
#include "tarvex/templates/shared.hpp"
#include "tarvex/templates/tables.hpp"

#include "micro.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tarvex {

namespace {

using templates::microShift;

const char *const NO_FIGURE = "Не удалось построить фигуру.";
const char *const CHECK_SIZES = "Не удалось построить фигуру — проверьте размеры.";

// Has to run before any size test: comparisons with NaN are false, so a NaN side would pass both
// limits.
bool allFinite(const Ring &pts) {
  return std::all_of(pts.begin(), pts.end(),
                     [](const Point &p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

double sideLength(const Point &a, const Point &b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

// The first side under 0.01 m or over the limit, each side tested whole before the next.
std::optional<TplRefusal> sideRefusal(const std::vector<double> &edges) {
  for (std::size_t i = 0; i < edges.size(); ++i) {
    // Sides are numbered by their place in the ring, so a refusal can name a side that the user
    // never typed.
    const std::string name = "Сторона a" + std::to_string(i + 1);
    if (edges[i] < 0.01) return tplErr(name + " получается нулевой — проверьте размеры.");
    if (edges[i] > MAX_EDGE_LENGTH_M) return tplErr(name + " длиннее 100 м.");
  }
  return std::nullopt;
}

// A value the solver set itself wins over the fallback.
TplValues withFallback(TplValues values, const char *key, const std::optional<double> &v) {
  if (v && !values.count(key)) values[key] = *v;
  return values;
}

// Twice the signed area of the triangle abc: positive when c lies left of the line from a to b.
double orient(const Point &a, const Point &b, const Point &c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Says that p lies on the segment only once p is known to be on its line.
bool inBox(const Point &p, const Point &a, const Point &b) {
  constexpr double PAD = 1e-9;
  return p.x >= std::min(a.x, b.x) - PAD && p.x <= std::max(a.x, b.x) + PAD &&
         p.y >= std::min(a.y, b.y) - PAD && p.y <= std::max(a.y, b.y) + PAD;
}

bool strictlyOpposite(double u, double v) {
  constexpr double EPS = 1e-9;
  return (u > EPS && v < -EPS) || (u < -EPS && v > EPS);
}

bool segmentsMeet(const Point &a, const Point &b, const Point &c, const Point &d) {
  constexpr double EPS = 1e-9;
  const double o1 = orient(a, b, c);
  const double o2 = orient(a, b, d);
  const double o3 = orient(c, d, a);
  const double o4 = orient(c, d, b);
  // Each segment's ends lie on both sides of the other. The line below adds touching ends and
  // overlaps along one line.
  if (strictlyOpposite(o1, o2) && strictlyOpposite(o3, o4)) return true;
  return (std::abs(o1) <= EPS && inBox(c, a, b)) || (std::abs(o2) <= EPS && inBox(d, a, b)) ||
         (std::abs(o3) <= EPS && inBox(a, c, d)) || (std::abs(o4) <= EPS && inBox(b, c, d));
}

} // namespace

bool templateSelfIntersects(const Ring &pts) {
  const std::size_t n = pts.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      // Neighbouring sides share a corner and would count as meeting; the first and last sides are
      // neighbours too.
      if (j == i + 1 || (i == 0 && j == n - 1)) continue;
      if (segmentsMeet(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n])) return true;
    }
  }
  return false;
}

TplBuild buildTemplate(const Template &tpl, const std::string &modeId, const TplValues &v) {
  if (!tpl.solve || !tpl.mode(modeId)) return tplErr(NO_FIGURE);
  auto solved = tpl.solve(modeId, v);
  if (auto *refusal = std::get_if<TplRefusal>(&solved)) return *refusal;
  auto &fig = std::get<TplFigure>(solved);
  if (!allFinite(fig.pts) || fig.pts.size() != static_cast<std::size_t>(tpl.edges))
    return tplErr(CHECK_SIZES);

  const Box box = Box::of(fig.pts).value_or(Box{});
  const double minX = box.minX;
  const double minY = box.minY;
  BuiltTemplate built;
  for (const auto &p : fig.pts) built.pts.push_back(microShift(p, -minX, -minY));
  for (std::size_t i = 0; i < built.pts.size(); ++i)
    built.edges.push_back(sideLength(built.pts[i], built.pts[(i + 1) % built.pts.size()]));
  if (auto refusal = sideRefusal(built.edges)) return *refusal;

  const double twice = twiceSignedArea(built.pts);
  const char *const SIDES_CROSS =
      "При таких размерах стороны фигуры пересекаются — проверьте размеры.";
  // Comes before the sign test because a crossed outline can have a negative area as well, and
  // this message is the more exact one.
  if (templateSelfIntersects(built.pts)) return tplErr(SIDES_CROSS);
  // A negative area means that the ring runs clockwise, against the order in which solvers list
  // points.
  if (twice < 0) return tplErr("Размеры противоречат друг другу — проверьте их.");
  built.area = twice / 2;
  if (built.area < 0.01) return tplErr("Площадь фигуры получается нулевой — проверьте размеры.");
  // The reader's own check as well: a figure that it would leave out is never added.
  if (storeFault(built.pts, std::nullopt)) return tplErr(SIDES_CROSS);

  for (auto guide : fig.guides) {
    guide.a = microShift(guide.a, -minX, -minY);
    guide.b = microShift(guide.b, -minX, -minY);
    built.guides.push_back(std::move(guide));
  }
  built.h = fig.h;
  built.x = fig.x;
  // x goes to both maps, h only to params.
  built.resolved = withFallback(std::move(fig.resolved), "x", fig.x);
  built.params = withFallback(withFallback(std::move(fig.params), "h", fig.h), "x", fig.x);
  return built;
}

TplBuild buildTemplateById(const std::string &id, const std::string &modeId, const TplValues &v) {
  const Template *tpl = findTemplate(id);
  // An ordinary template wins if a hole template has the same id.
  if (!tpl) tpl = findHoleTemplate(id);
  if (!tpl) return tplErr(NO_FIGURE);
  return buildTemplate(*tpl, modeId, v);
}

} // namespace tarvex
