#pragma once
// The three slopes of a typical order that the layout benchmarks time, each with the
// factory material it is usually laid with, taken from the factory catalogue itself.
#include "tarvex/catalogue/factory_catalog.hpp"
#include "tarvex/model/skat.hpp"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tarvex::bench {

struct BenchSlope {
  Skat skat;
  Material material;
  std::string groupKey;
};

inline Material factoryMaterialById(const std::string &groupKey, const std::string &id) {
  const Json catalog = factoryCatalog();
  for (const auto &record : catalog.at(groupKey))
    if (record.value("id", "") == id) return record.get<Material>();
  throw std::invalid_argument("no factory material " + id);
}

inline Skat slope(Ring points, std::vector<Ring> openings = {}) {
  Skat skat;
  skat.id = 1;
  skat.points = std::move(points);
  if (openings.empty()) return skat;
  skat.holes.emplace();
  std::string label = "b";
  for (auto &ring : openings) {
    skat.holes->push_back({label, std::move(ring)});
    ++label[0];
  }
  return skat;
}

// A roof trapezoid with two openings in metal tile "gl-mt-01".
inline BenchSlope roofTrapezoid() {
  return {slope({{0, 0}, {12, 0}, {9, 8}, {3, 8}},
                {{{2, 2}, {3, 2}, {3, 3}, {2, 3}}, {{7, 4}, {8.2, 4}, {8.2, 5.5}, {7, 5.5}}}),
          factoryMaterialById("metallocherepitsa", "gl-mt-01"), "metallocherepitsa"};
}

// A gable triangle in profiled sheet "gl-p-01".
inline BenchSlope gableTriangle() {
  return {slope({{0, 0}, {30, 0}, {15, 12}}), factoryMaterialById("profnastil", "gl-p-01"),
          "profnastil"};
}

// A 60 × 9 m facade in horizontal siding "gl-s-01".
inline BenchSlope facade60x9() {
  return {slope({{0, 0}, {60, 0}, {60, 9}, {0, 9}}), factoryMaterialById("siding", "gl-s-01"),
          "siding"};
}

// A circle of the given radius about (11, 11), drawn counter-clockwise with as many
// vertices as asked: the many-sided outline of the vertex-count benchmarks.
inline Ring circle(std::size_t vertices, double radius) {
  Ring ring;
  ring.reserve(vertices);
  for (std::size_t i = 0; i < vertices; ++i) {
    const double angle =
        2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(vertices);
    ring.push_back({11 + radius * std::cos(angle), 11 + radius * std::sin(angle)});
  }
  return ring;
}

} // namespace tarvex::bench
