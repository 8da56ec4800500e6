/*
 * Computes a CRC-32 checksum one byte at a time from a table built at compile time.
 */
#include "tarvex/spec/crc32.hpp"

#include <array>

namespace tarvex {
namespace {

constexpr std::array<std::uint32_t, 256> makeTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    // Each entry is the effect of shifting one byte value through eight bits.
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr auto CRC_TABLE = makeTable();

} // namespace

std::uint32_t crc32(const Bytes &bytes) {
  // Empty input gives 0.
  std::uint32_t c = 0xFFFFFFFFu;
  for (const std::uint8_t byte : bytes) c = CRC_TABLE[(c ^ byte) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

} // namespace tarvex
