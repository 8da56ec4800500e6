/*
 * Geometry helpers for right triangles and trapezoids, plus the refusal they return when the given
 * sides cannot form a figure. A trapezoid has its bottom side a1 on the x axis from the origin,
 * and x is the offset of the top side's left end.
 */
#include "tarvex/templates/shared.hpp"

#include <cmath>

namespace tarvex {

TplRefusal tplErr(std::string message, std::vector<std::string> bad) {
  return {std::move(message), std::move(bad)};
}

// The margin keeps the root positive: 5 and 3 give 4, while 5 and 5 are refused.
std::variant<double, TplRefusal> legFromHyp(double hyp, double leg, const std::string &hypKey) {
  if (hyp <= leg + 1e-9)
    return tplErr("Гипотенуза " + hypKey + " должна быть длиннее катета.", {hypKey});
  return std::sqrt(sq(hyp) - sq(leg));
}

Ring trapPts(double a1, double a3, double h, double x) {
  return {{0, 0}, {a1, 0}, {x + a3, h}, {x, h}};
}

std::vector<TplGuide> trapGuides(double a1, double h, double x, double topX) {
  // When the height's foot falls outside the base, an unlabelled guide extends the base to it.
  std::vector<TplGuide> guides{{{topX, h}, {topX, 0}, "h"}};
  if (topX < -1e-9)
    guides.push_back({{topX, 0}, {0, 0}});
  else if (topX > a1 + 1e-9)
    guides.push_back({{a1, 0}, {topX, 0}});
  if (std::abs(x) > 1e-9) guides.push_back({{0, 0}, {x, 0}, "x", true});
  return guides;
}

std::variant<TrapShape, TplRefusal> trapFromSides(double a1, double a3, double a2, double a4) {
  const double d = a1 - a3;
  if (std::abs(d) < 1e-6)
    return tplErr("При равных a1 и a3 боковыми сторонами фигуру не задать — выберите «Высота "
                  "и смещение».",
                  {"a1", "a3"});
  // Subtracting x² + h² = a4² and (x - d)² + h² = a2² removes h. For a1 = 10, a3 = 4, a2 = a4 = 5:
  // d = 6, x = 36 / 12 = 3, h = 4.
  const double x = (sq(d) - sq(a2) + sq(a4)) / (2 * d);
  const double h2 = sq(a4) - sq(x);
  if (h2 <= 1e-9)
    return tplErr("Такой фигуры не существует: боковые стороны a2 и a4 не сходятся при этих a1 "
                  "и a3.",
                  {"a2", "a4"});
  return TrapShape{x, std::sqrt(h2)};
}

} // namespace tarvex
