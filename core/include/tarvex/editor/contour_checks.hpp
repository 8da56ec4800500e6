#pragma once
// The live checks of an outline being drawn or edited: sides that cross each other, a
// closed outline without area, and openings of the edited slope left outside it.
#include "tarvex/model/skat.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tarvex {

// Indices of the sides that meet another side (see selfMeetings: they cross, pass through
// each other at a vertex, overlap along a line or share a vertex out of turn), ascending.
// An open contour's pending edge and closing side are not sides yet.
std::vector<int> contourSelfCrossings(const Ring &points, bool closed);

// Indices of the openings that a closed contour of three or more vertices no longer
// holds (a vertex outside or a side crossing it); none for an open contour.
std::vector<int> editHoleProblems(const Ring &points, bool closed,
                                  const std::optional<std::vector<Hole>> &holes);

// "" or the parts joined by "; ": sides that meet, or a closed contour without area (see
// contourFault), then the openings left outside.
std::string contourProblemText(const Ring &points, bool closed,
                               const std::optional<std::vector<Hole>> &holes);

} // namespace tarvex
