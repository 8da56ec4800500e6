#pragma once
// A block of bytes. It is the JSON binary type, so a block travels to the page as a
// Uint8Array and back without a conversion of its own.
#include "tarvex/json.hpp"

#include <string_view>

namespace tarvex {

using Bytes = Json::binary_t;

inline Bytes bytesOf(std::string_view text) {
  return Bytes({text.begin(), text.end()});
}

} // namespace tarvex
