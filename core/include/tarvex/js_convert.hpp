#pragma once
// JavaScript's conversions of values read from files, where the stored formats rely on
// them: `Number(v)`, `String(v || "")` and truthiness.
#include "tarvex/json.hpp"

#include <string>

namespace tarvex {

// Number(v): text is read as JavaScript reads a numeric literal once surrounding white
// space is removed ("" is 0; "0x10", ".5", "1e3", "-Infinity" count; anything else is
// NaN); true 1; false and null 0; an object NaN; an array as the text it joins to.
double jsNumber(const Json &value);

// Number(object[key]), NaN when the key is missing or `object` is not an object.
double jsNumberField(const Json &object, const char *key);

// Whether Number(v) gives 0 for a value that writes no number at all: null, false, blank
// text, or an array that joins to blank text.
bool jsNumberOfNothing(const Json &value);

// String(v || ""): the value's text, empty for null, false, 0 and "".
std::string jsText(const Json &value);

// String(object[key] || ""), empty when missing.
std::string jsTextField(const Json &object, const char *key);

// Whether JavaScript counts the value as true (missing values are false).
bool jsTruthy(const Json &value);

} // namespace tarvex
