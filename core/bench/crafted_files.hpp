#pragma once
// The files of many-sided rings that the reading benchmarks open, each within the page's
// 8 MB cap and the limits of 50 slopes and 50 openings.
#include "../tests/ring_shapes.hpp"

#include "tarvex/json.hpp"

#include <cmath>
#include <numbers>
#include <utility>

namespace tarvex::bench {

using shapes::comb;

// Whole numbers written without a fraction, as the page writes them.
inline Json ringJson(const Ring &ring) {
  const auto number = [](double v) {
    return v == std::trunc(v) ? Json(static_cast<long>(v)) : Json(v);
  };
  Json points = Json::array();
  for (const auto &p : ring) points.push_back({{"x", number(p.x)}, {"y", number(p.y)}});
  return points;
}

inline Json opening(const Ring &ring) {
  return Json{{"points", ringJson(ring)}};
}

inline Json projectOf(Json first, Json second = Json::array()) {
  return Json{{"format", "tarvex-project"},
              {"version", 2},
              {"sets", Json::array({Json{{"polygons", std::move(first)}},
                                    Json{{"polygons", std::move(second)}}})}};
}

// A slope of 50 openings, each a comb of `teeth` teeth of one centimetre, 6 cm high, in one
// row 10 cm apart: every height of their teeth is crossed by the teeth of every opening.
// The rectangle around them and the openings.
inline Json slopeOfCombOpenings(long teeth) {
  const long pitch = 2 * teeth + 10; // cm
  Json holes = Json::array();
  for (long i = 0; i < 50; ++i)
    holes.push_back(opening(comb(10 + pitch * i, 10, teeth, 2, 4, 100)));
  const double w = static_cast<double>(50 * pitch + 10) / 100;
  const Ring outline{{0, 0}, {w, 0}, {w, 0.26}, {0, 0.26}};
  return Json{{"points", ringJson(outline)}, {"holes", std::move(holes)}};
}

// One slope of 50 openings of 1,000 vertices.
inline Json fiftyOpeningsOfAThousand() {
  return projectOf(Json::array({slopeOfCombOpenings(250)}));
}

// Two slopes, one in each set, of 50 openings of 3,600 vertices.
inline Json twoSlopesOfBigOpenings() {
  return projectOf(Json::array({slopeOfCombOpenings(900)}),
                   Json::array({slopeOfCombOpenings(900)}));
}

// 48 slopes, each a comb of 10,000 vertices (whole metres) with 50 square openings of a
// metre in its base.
inline Json manySlopesOnCombs() {
  Json slopes = Json::array();
  for (int s = 0; s < 48; ++s) {
    Json holes = Json::array();
    for (long i = 0; i < 50; ++i) {
      const double x = static_cast<double>(1 + 3 * i);
      holes.push_back(opening(Ring{{x, 1}, {x + 1, 1}, {x + 1, 2}, {x, 2}}));
    }
    slopes.push_back(
        Json{{"points", ringJson(comb(0, 0, 2500, 3, 2, 1))}, {"holes", std::move(holes)}});
  }
  return projectOf(std::move(slopes));
}

// The exchange file of one slope with 50 openings of 2,000 vertices.
inline Json exchangeOfBigOpenings() {
  return Json{{"polygons", Json::array({slopeOfCombOpenings(500)})}};
}

// A star of 20,000 spikes 100 m long about (110, 110), notches 10 m from its centre, with
// an opening of 1,000 vertices (a circle of 8 mm) 30 m out along each of 50 spikes: each
// opening lies where the boxes of thousands of the star's sides overlap.
inline Json starWithOpeningsInItsSpikes() {
  constexpr long spikes = 20000;
  Json holes = Json::array();
  for (long h = 0; h < 50; ++h) {
    const double angle = std::numbers::pi * static_cast<double>(2 * (400 * h + 100)) / spikes;
    const Point centre{110 + 30 * std::cos(angle), 110 + 30 * std::sin(angle)};
    Ring circle;
    for (int i = 0; i < 1000; ++i) {
      const double turn = 2 * std::numbers::pi * i / 1000;
      circle.push_back({centre.x + 0.0008 * std::cos(turn), centre.y + 0.0008 * std::sin(turn)});
    }
    holes.push_back(opening(circle));
  }
  Json slope = Json{{"points", ringJson(shapes::star(spikes, 100, 10, 110, 110))}};
  slope["holes"] = std::move(holes);
  return projectOf(Json::array({std::move(slope)}));
}

// The outlines that once set aside every side of the sweep, each at the size that fills
// a file of about a megabyte or up to the 8 MB cap, and as their variants at any size:
// a comb of teeth 10 m high, 3 µm wide and 3 µm apart, each leaning 5 cm, every side
// steep and every side's box over all others';
inline Ring steepComb(long teeth) {
  return shapes::leaningComb(teeth, 10'000'000, 50'000, 3, 3, 1'000'000);
}

// a star of spikes 10 m long about (10, 10) whose notches lie 1 nm from its centre, one
// notch 5 m out: the notches crowd within a hair of each other;
inline Ring starOfNanometreNotches(long spikes) {
  return shapes::starWithANotchOut(spikes, 10, 1e-9, 5, 10, 10);
}

// a star of spikes 10 m long about (10, 10) whose notches lie on a circle of 1 µm: the
// steep spikes pass beside thousands of notches.
inline Ring starOfMicrometreNotches(long spikes) {
  return shapes::star(spikes, 10, 1e-6, 10, 10);
}

inline Json projectOfOutline(const Ring &ring) {
  return projectOf(Json::array({Json{{"points", ringJson(ring)}}}));
}

} // namespace tarvex::bench
