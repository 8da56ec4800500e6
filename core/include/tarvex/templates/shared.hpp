#pragma once
// Routines several templates' solvers share.
#include "tarvex/templates/template.hpp"

#include <string>
#include <variant>
#include <vector>

namespace tarvex {

TplRefusal tplErr(std::string message, std::vector<std::string> bad = {});

inline double sq(double v) {
  return v * v;
}

// The other leg of a right triangle, or the refusal naming the hypotenuse's field.
std::variant<double, TplRefusal> legFromHyp(double hyp, double leg, const std::string &hypKey);

// (0, 0), (a1, 0), (x + a3, h), (x, h): the top's left end x from the bottom's left end.
Ring trapPts(double a1, double a3, double h, double x);

// The height at topX, the bottom line's extension out to it, and the offset x when there
// is one.
std::vector<TplGuide> trapGuides(double a1, double h, double x, double topX);

struct TrapShape {
  double x = 0;
  double h = 0;
};
// The offset and height of a trapezoid from its four sides (a2 right, a4 left).
std::variant<TrapShape, TplRefusal> trapFromSides(double a1, double a3, double a2, double a4);

} // namespace tarvex
