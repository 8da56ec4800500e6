#pragma once
// Reads a stored ZIP archive back through its central directory, checking every field
// that a reader relies on, so tests can look at the entries as a reader would.
#include "tarvex/spec/bytes.hpp"
#include "tarvex/spec/crc32.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testzip {

struct Entry {
  std::string name;
  std::string data;
  std::uint16_t flags = 0;
  std::uint16_t time = 0;
  std::uint16_t date = 0;
};

inline std::uint32_t le(const tarvex::Bytes &b, std::size_t at, int width) {
  std::uint32_t v = 0;
  for (int i = width - 1; i >= 0; --i) v = (v << 8) | b.at(at + i);
  return v;
}

inline std::string text(const tarvex::Bytes &b, std::size_t at, std::size_t size) {
  return {b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + size)};
}

// Fails the calling test on any field that does not match its data.
inline std::vector<Entry> readArchive(const tarvex::Bytes &zip) {
  std::vector<Entry> out;
  const std::size_t end = zip.size() - 22;
  EXPECT_EQ(le(zip, end, 4), 0x06054b50u);
  const std::uint32_t count = le(zip, end + 10, 2);
  std::size_t central = le(zip, end + 16, 4);
  EXPECT_EQ(central + le(zip, end + 12, 4), end);
  for (std::uint32_t i = 0; i < count; ++i) {
    EXPECT_EQ(le(zip, central, 4), 0x02014b50u);
    const std::uint32_t nameLength = le(zip, central + 28, 2);
    const std::size_t local = le(zip, central + 42, 4);
    EXPECT_EQ(le(zip, local, 4), 0x04034b50u);
    EXPECT_EQ(text(zip, local + 6, 24), text(zip, central + 8, 24)) << "local and central differ";
    Entry e{text(zip, central + 46, nameLength),
            {},
            static_cast<std::uint16_t>(le(zip, local + 6, 2)),
            static_cast<std::uint16_t>(le(zip, local + 10, 2)),
            static_cast<std::uint16_t>(le(zip, local + 12, 2))};
    const std::uint32_t size = le(zip, local + 18, 4);
    EXPECT_EQ(le(zip, local + 22, 4), size);
    EXPECT_EQ(le(zip, local + 8, 2), 0u) << "stored";
    e.data = text(zip, local + 30 + nameLength, size);
    EXPECT_EQ(le(zip, local + 14, 4), tarvex::crc32(tarvex::bytesOf(e.data))) << e.name;
    out.push_back(e);
    central += 46 + nameLength;
  }
  EXPECT_EQ(central, end);
  return out;
}

} // namespace testzip
