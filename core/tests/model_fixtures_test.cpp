/*
 * Maps string names to wrapped constants and functions of the model, then hands the whole table to
 * the fixture runner under the name "model". Each wrapper takes its target as a template argument,
 * so the binding is fixed at compile time and must name one exact function.
 */
#include "tarvex/model.hpp"

#include "fixture_calls.hpp"

#include <gtest/gtest.h>

namespace {

using fixtures::constant;
using fixtures::function;

// The cast fixes the signature that takes an optional ring, so the wrapper can also be given no
// ring.
constexpr auto isDegenerateRingOrMissing =
    static_cast<bool (*)(const std::optional<tarvex::Ring> &)>(&tarvex::isDegenerateRing);
// holeRings accepts a slope record as well as JSON; without the cast the template argument would
// be ambiguous.
constexpr auto holeRingsOfPageSlope =
    static_cast<std::vector<tarvex::Ring> (*)(const tarvex::Json &)>(&tarvex::holeRings);

TEST(ModelFixtures, GiveTheSameResultsAsInTheBrowser) {
  const fixtures::Calls calls = {
      {"PALETTE", constant<&tarvex::PALETTE>()},
      {"MAX_POLYGONS", constant<&tarvex::MAX_POLYGONS>()},
      {"MIN_RING_AREA", constant<&tarvex::MIN_RING_AREA>()},
      {"holeLetter", function<&tarvex::holeLetter>()},
      {"holeNumber", function<&tarvex::holeNumber>()},
      {"nextHoleLabel", function<&tarvex::nextHoleLabel>()},
      {"skatSideName", function<&tarvex::skatSideName>()},
      {"holeSideName", function<&tarvex::holeSideName>()},
      {"holeTitle", function<&tarvex::holeTitle>()},
      {"normalizeHoles", function<&tarvex::normalizeHoles>()},
      {"holeRings", function<holeRingsOfPageSlope>()},
      {"dropDuplicatePoints", function<&tarvex::dropDuplicatePoints>()},
      {"ringAreaPlain", function<&tarvex::ringAreaPlain>()},
      {"isDegenerateRing", function<isDegenerateRingOrMissing>()},
      {"removeCollinearPoints", function<&tarvex::removeCollinearPoints>()},
      {"distToSegment", function<&tarvex::distToSegment>()},
      {"pointInRing", function<&tarvex::pointInRing>()},
      {"segmentsCross", function<&tarvex::segmentsCross>()},
      {"ringsCross", function<&tarvex::ringsCross>()},
      {"validateHole", function<&tarvex::validateHole>()},
  };
  fixtures::runAll("model", calls);
}

} // namespace
