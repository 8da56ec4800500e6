#include "tarvex/editor/contour_checks.hpp"

#include "tarvex/model/names.hpp"
#include "tarvex/model/ring_measure.hpp"
#include "tarvex/model/ring_relations.hpp"

#include <algorithm>
#include <set>

namespace tarvex {
namespace {

bool holds(const Ring &outline, const Ring &opening) {
  const bool allInside = std::all_of(opening.begin(), opening.end(),
                                     [&](const Point &p) { return pointInRing(p, outline); });
  return allInside && !ringsCross(opening, outline);
}

std::string numbersOf(const std::vector<Hole> &holes, const std::vector<int> &indices) {
  std::string joined;
  for (const int i : indices) {
    if (!joined.empty()) joined += ", ";
    joined += holeTitle(holes[static_cast<std::size_t>(i)].label);
  }
  return joined;
}

} // namespace

std::vector<int> contourSelfCrossings(const Ring &points, bool closed) {
  const std::size_t n = points.size();
  if (n < 2) return {};
  const std::size_t sides = closed ? n : n - 1;
  std::set<int> found;
  for (std::size_t i = 0; i < sides; ++i) {
    for (std::size_t j = i + 2; j < sides; ++j) {
      if (closed && i == 0 && j == sides - 1) continue; // they meet at vertex 0
      if (segmentsCross(points[i], points[(i + 1) % n], points[j], points[(j + 1) % n])) {
        found.insert(static_cast<int>(i));
        found.insert(static_cast<int>(j));
      }
    }
  }
  return {found.begin(), found.end()};
}

std::vector<int> editHoleProblems(const Ring &points, bool closed,
                                  const std::optional<std::vector<Hole>> &holes) {
  if (!closed || points.size() < 3 || !holes) return {};
  std::vector<int> outside;
  for (std::size_t i = 0; i < holes->size(); ++i) {
    if (!holds(points, (*holes)[i].points)) outside.push_back(static_cast<int>(i));
  }
  return outside;
}

std::string contourProblemText(const Ring &points, bool closed,
                               const std::optional<std::vector<Hole>> &holes) {
  if (points.size() < 3) return "";
  std::vector<std::string> parts;
  if (!contourSelfCrossings(points, closed).empty()) {
    parts.emplace_back("стороны контура пересекаются");
  } else if (closed && isDegenerateRing(points)) {
    parts.emplace_back("площадь контура равна нулю");
  }
  const auto outside = editHoleProblems(points, closed, holes);
  if (!outside.empty()) {
    parts.push_back((outside.size() == 1 ? "вырез " : "вырезы ") + numbersOf(*holes, outside) +
                    " за пределами ската");
  }
  std::string text;
  for (const auto &part : parts) text += (text.empty() ? "" : "; ") + part;
  return text;
}

} // namespace tarvex
