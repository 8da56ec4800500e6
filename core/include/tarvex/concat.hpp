#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace tarvex {

// Joins the pieces with one allocation. Long chains of std::string operator+ also make
// GCC 12 at -O3 warn falsely (-Warray-bounds) inside the library's inlined copies.
inline std::string concat(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (const std::string_view part : parts) size += part.size();
  std::string out;
  out.reserve(size);
  for (const std::string_view part : parts) out += part;
  return out;
}

} // namespace tarvex
