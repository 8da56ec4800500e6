#pragma once
// Rings that a file or a hand may bring: many-sided combs (their teeth up or turned to the
// right), a spiral band and a star, simple by construction, with every coordinate of a
// comb a whole number of units so a file of them stays short; and a small ring that visits
// a point twice. Shared by the tests and the benchmarks.
#include "tarvex/model/point.hpp"

#include <cmath>
#include <numbers>
#include <utility>

namespace tarvex::shapes {

// A comb of `teeth` teeth standing up from a base, counter-clockwise from its lower left
// corner: 4 × teeth vertices. Teeth are one unit wide with one unit between them; the base
// is `base` units high and the teeth `tall` units above it. (x0, y0) is the lower left, in
// units; a unit is 1 / perMetre metres, so every coordinate is the double nearest a short
// decimal.
inline Ring comb(long x0, long y0, long teeth, long base, long tall, long perMetre) {
  const double per = static_cast<double>(perMetre);
  const auto at = [per](long x, long y) {
    return Point{static_cast<double>(x) / per, static_cast<double>(y) / per};
  };
  const long right = x0 + 2 * teeth - 1;
  Ring ring{at(x0, y0), at(right, y0)};
  for (long k = teeth - 1; k >= 0; --k) {
    const long left = x0 + 2 * k;
    ring.push_back(at(left + 1, y0 + base + tall));
    ring.push_back(at(left, y0 + base + tall));
    if (k == 0) break;
    ring.push_back(at(left, y0 + base));
    ring.push_back(at(left - 1, y0 + base));
  }
  return ring;
}

// The ring mirrored across the diagonal: a comb's teeth then point to the right.
inline Ring turned(Ring ring) {
  for (auto &p : ring) std::swap(p.x, p.y);
  return ring;
}

// A band one unit wide wound `turns` times about the origin, out along one edge and back
// along the other, with `perTurn` vertices a turn on each edge: sides of every direction,
// each edge a turn's width from the next.
inline Ring spiral(long turns, long perTurn) {
  Ring out;
  Ring back;
  const long steps = turns * perTurn;
  for (long i = 0; i <= steps; ++i) {
    const double angle =
        2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(perTurn);
    const double r = 2 + 3 * static_cast<double>(i) / static_cast<double>(perTurn);
    out.push_back({(r + 1) * std::cos(angle), (r + 1) * std::sin(angle)});
    back.push_back({r * std::cos(angle), r * std::sin(angle)});
  }
  out.insert(out.end(), back.rbegin(), back.rend());
  return out;
}

// A star of `spikes` spikes about (cx, cy), its tips `outer` from the centre and the notches
// between them `inner`: with a small inner radius every side runs the length of a spike
// and passes near the centre, so the box of each side lies over most others' boxes.
inline Ring star(long spikes, double outer, double inner, double cx = 0, double cy = 0) {
  Ring ring;
  for (long k = 0; k < 2 * spikes; ++k) {
    const double angle = std::numbers::pi * static_cast<double>(k) / static_cast<double>(spikes);
    const double r = k % 2 == 0 ? outer : inner;
    ring.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
  }
  return ring;
}

// A comb of `teeth` teeth `tall` units high on a base one unit deep, each tooth `width`
// units wide with `gap` between teeth, its top `lean` units right of its foot, counter-
// clockwise from the base's lower left corner: 4 × teeth + 2 vertices. With a lean wider
// than the comb the box of every side lies over every other's, and with teeth far taller
// than their lean every long side is steep. A unit is 1 / perMetre metres.
inline Ring leaningComb(long teeth, long tall, long lean, long width, long gap, long perMetre) {
  const double per = static_cast<double>(perMetre);
  const auto at = [per](long x, long y) {
    return Point{static_cast<double>(x) / per, static_cast<double>(y) / per};
  };
  const long pitch = width + gap;
  Ring ring{at(0, -perMetre), at((teeth - 1) * pitch + width, -perMetre)};
  for (long k = teeth - 1; k >= 0; --k) {
    const long left = k * pitch;
    ring.push_back(at(left + width, 0));
    ring.push_back(at(left + width + lean, tall));
    ring.push_back(at(left + lean, tall));
    ring.push_back(at(left, 0));
  }
  return ring;
}

// The star with one notch moved `out` from the centre along its own direction.
inline Ring starWithANotchOut(long spikes, double outer, double inner, double out, double cx = 0,
                              double cy = 0) {
  Ring ring = star(spikes, outer, inner, cx, cy);
  const double angle = std::numbers::pi / static_cast<double>(spikes);
  ring[1] = {cx + out * std::cos(angle), cy + out * std::sin(angle)};
  return ring;
}

// A ring that visits (2, 2) twice while its first side runs straight through that point,
// touching the four sides there without meeting any of them.
inline Ring twiceThroughASide() {
  return {{0, 2}, {4, 2},  {4, 4},  {3, 3}, {2, 2}, {1, 3},
          {0, 4}, {-1, 4}, {-1, 0}, {3, 1}, {2, 2}, {1, 1}};
}

// The ring gone round `times` times: its area counts that many times over.
inline Ring traced(const Ring &ring, int times) {
  Ring out;
  for (int k = 0; k < times; ++k) out.insert(out.end(), ring.begin(), ring.end());
  return out;
}

} // namespace tarvex::shapes
