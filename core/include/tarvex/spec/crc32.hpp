#pragma once
#include "tarvex/spec/bytes.hpp"

#include <cstdint>

namespace tarvex {

// The CRC-32 of ZIP: reflected polynomial 0xEDB88320, initial and final value 0xFFFFFFFF.
std::uint32_t crc32(const Bytes &bytes);

} // namespace tarvex
