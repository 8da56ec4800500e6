// A project file as the page reads it: text, then the checked sets, whose outlines must
// all be simple and whose openings must all be simple and fit their slopes.
#include "slope_check.hpp"

#include "tarvex/json_text.hpp"
#include "tarvex/project/set_file.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const tarvex::Json doc =
      tarvex::parseOutsideJson(std::string_view(reinterpret_cast<const char *>(data), size));
  if (doc.is_discarded()) return 0;
  const tarvex::Json project = tarvex::readProject(doc, tarvex::AppSettings{}, "2026-12-17");
  (void)project.dump();
  if (!project.contains("sets")) return 0;
  for (const auto &set : project.at("sets"))
    for (const auto &slope : set.at("polygons")) fuzz::checkSlope(slope.get<tarvex::Skat>());
  return 0;
}
