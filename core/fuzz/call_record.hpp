#pragma once
// The entry of the targets that take one JSON record of named arguments, as the page hands
// them over: text that is no record, or a record of the wrong shape, is refused at the
// page's boundary, as here.
#include "tarvex/json_text.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

template <typename Body> int onCallRecord(const std::uint8_t *data, std::size_t size, Body body) {
  const tarvex::Json call =
      tarvex::parseOutsideJson(std::string_view(reinterpret_cast<const char *>(data), size));
  if (!call.is_object()) return 0;
  try {
    body(call);
  } catch (const tarvex::Json::exception &) {
    // refused, as the page's boundary refuses it
  }
  return 0;
}
