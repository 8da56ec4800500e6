/*
 * Describes what is wrong with a contour while it is edited: sides that meet, a zero area,
 * openings outside it. contourProblemText joins the findings into one line and takes the openings'
 * indices from editHoleProblems, which numbersOf turns into titles.
 */
#include "tarvex/editor/contour_checks.hpp"

#include "tarvex/model/indexed_ring.hpp"
#include "tarvex/model/names.hpp"
#include "tarvex/model/ring_simplicity.hpp"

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

std::vector<int> contourSelfCrossings(const Ring &points, bool closed) {
  return selfMeetings(points, closed).sides;
}

std::vector<int> editHoleProblems(const Ring &points, bool closed,
                                  const std::optional<std::vector<Hole>> &holes) {
  // An open contour has no inside yet, so no opening is reported against it.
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
  // contourFault gives a single value, so at most one of the two contour messages appears.
  const ContourFault fault = contourFault(points, closed);
  if (fault == ContourFault::sidesMeet) parts.emplace_back("стороны контура пересекаются");
  if (fault == ContourFault::noArea) parts.emplace_back("площадь контура равна нулю");
  const auto outside = editHoleProblems(points, closed, holes);
  // A non-empty `outside` also means that `holes` is set, which the dereference below relies on.
  if (!outside.empty()) {
    parts.push_back((outside.size() == 1 ? "вырез " : "вырезы ") + numbersOf(*holes, outside) +
                    " за пределами ската");
  }
  std::string text;
  for (const auto &part : parts) text += (text.empty() ? "" : "; ") + part;
  return text;
}

} // namespace tarvex
