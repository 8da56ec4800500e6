#include "tarvex/editor/axes_shift.hpp"

#include "tarvex/model/box.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvex {
namespace {

constexpr double ON_AXIS_M = 1e-9;
// Grids of 1, 2, 4 and 8 units in the last place: each rounds the other coordinates
// differently where the shift grows them.
constexpr int GRID_TRIES = 4;

struct Shift {
  double dx = 0;
  double dy = 0;
  bool operator==(const Shift &) const = default;
};

Ring shifted(const Ring &ring, const Shift &shift) {
  Ring moved = ring;
  for (auto &p : moved) p = {p.x + shift.dx, p.y + shift.dy};
  return moved;
}

MovedSlope shiftSlope(const Ring &points, const std::optional<std::vector<Hole>> &holes,
                      const Shift &shift) {
  if (shift == Shift{}) return {points, holes};
  MovedSlope moved{shifted(points, shift), holes};
  if (moved.holes) {
    for (auto &hole : *moved.holes) hole.points = shifted(hole.points, shift);
  }
  return moved;
}

double largestMagnitude(const Ring &points, const std::optional<std::vector<Hole>> &holes) {
  double largest = 0;
  const auto take = [&largest](const Ring &ring) {
    for (const auto &p : ring) largest = std::max({largest, std::abs(p.x), std::abs(p.y)});
  };
  take(points);
  if (holes)
    for (const auto &hole : *holes) take(hole.points);
  return largest;
}

double plainShift(double least) {
  return std::abs(least) <= ON_AXIS_M ? 0 : -least;
}

// The least multiple of `step` that brings `least` to 0 or just above. Where every
// coordinate is a multiple of the step's fraction and the shift does not grow it, the sum
// is exact, so the ring keeps its shape to the last bit.
double gridShift(double least, double step) {
  if (std::abs(least) <= ON_AXIS_M) return 0;
  return std::ceil(-least / step) * step;
}

std::vector<Shift> shiftsToTry(const Box &box, double largest) {
  std::vector<Shift> shifts{{plainShift(box.minX), plainShift(box.minY)}};
  double step = std::nextafter(largest, std::numeric_limits<double>::infinity()) - largest;
  if (!std::isfinite(step) || step <= 0) return shifts;
  for (int i = 0; i < GRID_TRIES; ++i, step *= 2) {
    const Shift shift{gridShift(box.minX, step), gridShift(box.minY, step)};
    if (std::find(shifts.begin(), shifts.end(), shift) == shifts.end()) shifts.push_back(shift);
  }
  return shifts;
}

} // namespace

SettledSlope settleOnAxes(const Ring &points, const std::optional<std::vector<Hole>> &holes) {
  const auto box = Box::of(points);
  if (!box) return {{points, holes}, storeFault(points, holes)};
  std::optional<SettledSlope> plain;
  for (const auto &shift : shiftsToTry(*box, largestMagnitude(points, holes))) {
    SettledSlope settled{shiftSlope(points, holes, shift), std::nullopt};
    settled.fault = storeFault(settled.moved.points, settled.moved.holes);
    if (!settled.fault) return settled;
    if (!plain) plain = std::move(settled);
  }
  return std::move(*plain);
}

} // namespace tarvex
