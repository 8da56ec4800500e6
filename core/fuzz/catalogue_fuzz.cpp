// The stored catalogue text, read at the first start after an update and on every start.
#include "tarvex/catalogue/installation.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string text(reinterpret_cast<const char *>(data), size);
  (void)tarvex::parseCatalog(text).dump();
  // An old stamp makes the installation add and correct factory records in the text.
  (void)tarvex::Json(tarvex::installFactoryCatalog(text, R"({"version":0,"ids":[]})")).dump();
  return 0;
}
