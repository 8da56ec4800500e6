// The stored program settings, and the requisites made from them.
#include "tarvex/project/settings.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const auto settings =
      tarvex::readSettings(std::string(reinterpret_cast<const char *>(data), size));
  (void)tarvex::Json(tarvex::freshMeta(settings, "2026-12-17")).dump();
  (void)tarvex::Json(settings).dump();
  return 0;
}
