#include "tarvex/editor/contour_checks.hpp"

#include "tarvex/model/names.hpp"
#include "tarvex/model/ring_measure.hpp"
#include "tarvex/model/ring_relations.hpp"

#include <algorithm>

namespace tarvex {
namespace {

std::string numbersOf(const std::vector<Hole> &holes, const std::vector<int> &indices) {
  std::string joined;
  for (const int i : indices) {
    if (!joined.empty()) joined += ", ";
    joined += holeTitle(holes[static_cast<std::size_t>(i)].label);
  }
  return joined;
}

} // namespace

// Two sides that properly cross share some x, so each side meets only the sides its x
// range reaches; every pair is still tried once, from its lower index.
std::vector<int> contourSelfCrossings(const Ring &points, bool closed) {
  const std::size_t n = points.size();
  if (n < 2) return {};
  const std::size_t sides = closed ? n : n - 1;
  const auto end = [&](std::size_t i) -> const Point & { return points[(i + 1) % n]; };
  std::vector<Span> spans;
  spans.reserve(sides);
  for (std::size_t i = 0; i < sides; ++i)
    spans.push_back({std::min(points[i].x, end(i).x), std::max(points[i].x, end(i).x)});
  const IntervalIndex byX(spans);
  std::vector<bool> crossing(sides, false);
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < sides; ++i) {
    byX.meeting(spans[i].lo, spans[i].hi, found);
    for (const std::size_t j : found) {
      if (j < i + 2) continue;
      if (closed && i == 0 && j == sides - 1) continue; // they meet at vertex 0
      if (segmentsCross(points[i], end(i), points[j], end(j))) crossing[i] = crossing[j] = true;
    }
  }
  std::vector<int> result;
  for (std::size_t i = 0; i < sides; ++i)
    if (crossing[i]) result.push_back(static_cast<int>(i));
  return result;
}

std::vector<int> editHoleProblems(const Ring &points, bool closed,
                                  const std::optional<std::vector<Hole>> &holes) {
  if (!closed || points.size() < 3 || !holes) return {};
  std::vector<int> outside;
  const IndexedRing contour(points);
  for (std::size_t i = 0; i < holes->size(); ++i) {
    if (contour.leftBy((*holes)[i].points)) outside.push_back(static_cast<int>(i));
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
