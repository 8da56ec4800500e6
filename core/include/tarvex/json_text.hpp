#pragma once
// Reading JSON text that comes from outside the program: files, stored texts. Nesting is
// bounded before anything is built, since copies and conversions of a parsed value recurse
// once per level and a few thousand brackets would exhaust the stack.
#include "tarvex/json.hpp"

#include <string_view>

namespace tarvex {

// The deepest nesting of arrays and objects that outside JSON may have.
inline constexpr int MAX_JSON_DEPTH = 64;

// False when the text opens more than `limit` arrays and objects inside one another
// (brackets inside strings do not count). The text need not be valid JSON.
bool jsonDepthWithin(std::string_view text, int limit = MAX_JSON_DEPTH);

// The text parsed, after one leading byte-order mark is dropped; a discarded value
// (`is_discarded()`) when it is not JSON or nests deeper than MAX_JSON_DEPTH.
Json parseOutsideJson(std::string_view text);

} // namespace tarvex
