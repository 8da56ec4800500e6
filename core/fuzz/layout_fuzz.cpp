// The layout engine on {"points", "params", "holes"} as the page hands them over.
#include "tarvex/json_text.hpp"
#include "tarvex/layout/engine.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

std::vector<tarvex::Ring> ringsOf(const tarvex::Json &holes) {
  std::vector<tarvex::Ring> rings;
  if (!holes.is_array()) return rings;
  for (const auto &entry : holes)
    if (entry.is_array()) rings.push_back(entry.get<tarvex::Ring>());
  return rings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const tarvex::Json call =
      tarvex::parseOutsideJson(std::string_view(reinterpret_cast<const char *>(data), size));
  if (!call.is_object()) return 0;
  try {
    const auto points = call.value("points", tarvex::Json::array()).get<tarvex::Ring>();
    const auto params =
        call.value("params", tarvex::Json()).get<std::optional<tarvex::LayoutParams>>();
    const auto layout =
        tarvex::layoutSkat(points, params, ringsOf(call.value("holes", tarvex::Json())));
    (void)layout.sheets.size();
  } catch (const tarvex::Json::exception &) {
    // A record of the wrong shape is refused at the page's boundary, as here.
  }
  return 0;
}
