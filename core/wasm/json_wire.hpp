#pragma once
// The byte stream in which JSON records cross between the wasm core and JS in one
// piece: a tag byte per value, then
//   null 0, false 2, true 3, number 4 + float64, string 5 + uint32 length + UTF-8,
//   array 6 + uint32 count + items, object 7 + uint32 count + (key string, value)...,
//   bytes 8 + uint32 length + bytes,
//   points 9 + uint32 count + (float64 x, float64 y)... for an array of objects that
//   hold exactly "x" and then "y", both numbers (a ring: its keys would be most of it);
// all little-endian. Numbers travel as the doubles they are, so NaN and the infinities
// keep their values, and a missing field is simply not in its object.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

namespace tarvex::wasm {

std::vector<std::uint8_t> encodeJson(const nlohmann::ordered_json &value);
nlohmann::ordered_json decodeJson(const std::vector<std::uint8_t> &bytes);

} // namespace tarvex::wasm
