// A project file as the page reads it: text, then the checked sets, whose outlines must
// all be simple and whose openings must all be simple and fit their slopes. Every stored
// slope is either opened or counted among those left out: none goes without a word.
#include "slope_check.hpp"

#include "tarvex/json_text.hpp"
#include "tarvex/project/set_file.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// How many slopes set `index` of the document stores: a list that is not an array holds none.
std::size_t storedSlopes(const tarvex::Json &doc, std::size_t index) {
  const auto sets = doc.find("sets");
  const bool secondVersion = sets != doc.end() && sets->is_array() && !sets->empty();
  const tarvex::Json *set = secondVersion ? (index < sets->size() ? &(*sets)[index] : nullptr)
                                          : (index == 0 ? &doc : nullptr);
  if (!set || !set->is_object()) return 0;
  const auto polygons = set->find("polygons");
  return polygons != set->end() && polygons->is_array() ? polygons->size() : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const tarvex::Json doc =
      tarvex::parseOutsideJson(std::string_view(reinterpret_cast<const char *>(data), size));
  if (doc.is_discarded()) return 0;
  const tarvex::Json project = tarvex::readProject(doc, tarvex::AppSettings{}, "2026-12-17");
  (void)project.dump();
  if (!project.contains("sets")) return 0;
  for (std::size_t i = 0; i < 2; ++i) {
    const auto &polygons = project.at("sets")[i].at("polygons");
    for (const auto &slope : polygons) fuzz::checkSlope(slope.get<tarvex::Skat>());
    const auto &note = project.at("readNotes")[i];
    const auto leftOut = note.at("zeroSize").get<std::size_t>() +
                         note.at("unusable").get<std::size_t>() +
                         note.at("selfCrossing").get<std::size_t>();
    if (polygons.size() + leftOut != storedSlopes(doc, i)) __builtin_trap();
  }
  return 0;
}
