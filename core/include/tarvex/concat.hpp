#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace tarvex {

// Joins the pieces with one allocation, where a chain of operator+ makes a string for
// each step.
inline std::string concat(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (const std::string_view part : parts) size += part.size();
  std::string out;
  out.reserve(size);
  for (const std::string_view part : parts) out += part;
  return out;
}

} // namespace tarvex
