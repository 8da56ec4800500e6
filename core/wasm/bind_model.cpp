/*
 * Publishes the constants of the model and its ring and hole functions. Most core functions are
 * exported as they are; three need an adapter, either to pick one overload by its parameter type
 * or to check an argument before the core sees it.
 */
#include "export.hpp"
#include "export_constant.hpp"

#include "tarvex/model.hpp"

#include <optional>
#include <string>
#include <vector>

using tarvex::wasm::exportConstant;
using tarvex::wasm::exportFunction;

namespace {
// The page may hand over a missing ring or a slope as it holds it.
constexpr auto isDegenerateRingOrMissing =
    static_cast<bool (*)(const std::optional<tarvex::Ring> &)>(&tarvex::isDegenerateRing);
// The cast picks the overload that takes a Json record, since an overloaded name alone cannot be a
// template argument. A Json parameter also skips the conversion to a typed record, so the slope
// arrives with the fields the page gave it.
constexpr auto holeRingsOfPageSlope =
    static_cast<std::vector<tarvex::Ring> (*)(const tarvex::Json &)>(&tarvex::holeRings);

// A negative index names no opening: a wrong argument, told as the boundary tells one.
std::string holeLetterAt(int index) {
  // Index 0 is the first one accepted; -1 throws. Exported::call catches the exception and passes
  // it on as a JS Error.
  if (index < 0)
    throw tarvex::wasm::ArgumentError(
        tarvex::wasm::argumentMessage("holeLetter", 1, "нужен номер выреза от 0"));
  return tarvex::holeLetter(index);
}
} // namespace

EMSCRIPTEN_BINDINGS(model) {
  exportConstant<&tarvex::PALETTE>("PALETTE");
  exportConstant<&tarvex::MAX_POLYGONS>("MAX_POLYGONS");
  exportConstant<&tarvex::MAX_HOLES>("MAX_HOLES");
  exportConstant<&tarvex::MIN_RING_AREA>("MIN_RING_AREA");
  // Exported under the name that the message in holeLetterAt gives, so the two strings must change
  // together.
  exportFunction<&holeLetterAt>("holeLetter");
  exportFunction<&tarvex::holeNumber>("holeNumber");
  exportFunction<&tarvex::nextHoleLabel>("nextHoleLabel");
  exportFunction<&tarvex::skatSideName>("skatSideName");
  exportFunction<&tarvex::holeSideName>("holeSideName");
  exportFunction<&tarvex::holeTitle>("holeTitle");
  exportFunction<&tarvex::normalizeHoles>("normalizeHoles");
  exportFunction<holeRingsOfPageSlope>("holeRings");
  exportFunction<&tarvex::dropDuplicatePoints>("dropDuplicatePoints");
  exportFunction<&tarvex::ringAreaPlain>("ringAreaPlain");
  // A null or undefined argument crosses as null and so reaches the core as an empty optional.
  exportFunction<isDegenerateRingOrMissing>("isDegenerateRing");
  exportFunction<&tarvex::removeCollinearPoints>("removeCollinearPoints");
  exportFunction<&tarvex::distToSegment>("distToSegment");
  exportFunction<&tarvex::pointInRing>("pointInRing");
  exportFunction<&tarvex::segmentsCross>("segmentsCross");
  exportFunction<&tarvex::ringsCross>("ringsCross");
  exportFunction<&tarvex::validateHole>("validateHole");
}
