// A slope exchange file or a plug-in file as the import reads it; the outlines it keeps
// must all be simple, and the openings simple and within their slopes. Every entry is
// either imported or counted among those left out or skipped.
#include "slope_check.hpp"

#include "tarvex/json_text.hpp"
#include "tarvex/project/exchange.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const tarvex::Json file =
      tarvex::parseOutsideJson(std::string_view(reinterpret_cast<const char *>(data), size));
  if (file.is_discarded()) return 0;
  const tarvex::Json shape = tarvex::classifyImport(file);
  if (shape.is_null()) return 0;
  const auto lists =
      shape.contains("sets") ? shape.at("sets") : tarvex::Json::array({shape.at("list")});
  for (const auto &list : lists) {
    const auto incoming = tarvex::polysFromIncoming(list, 1, 50);
    (void)tarvex::Json(incoming).dump();
    for (const auto &slope : incoming.slopes) fuzz::checkSlope(slope);
    const auto &leftOut = incoming.leftOut;
    const auto counted = incoming.slopes.size() + incoming.skipped + leftOut.zeroSize +
                         leftOut.unusable + leftOut.selfCrossing;
    if (counted != list.size()) __builtin_trap();
  }
  return 0;
}
