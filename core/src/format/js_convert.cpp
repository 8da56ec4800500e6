/*
 * Turns JSON values into numbers, text and truth values the way JavaScript coerces them. Strings
 * and arrays share one path to a number: an array is first joined with commas, then the text is
 * trimmed, tried as a hexadecimal, octal or binary literal, held to the decimal grammar and only
 * then read by strtod. The grammar check has to come first, since strtod by itself takes forms
 * JavaScript refuses, such as "nan", and stops without complaint at trailing characters. Values
 * with no numeric meaning come back as NaN.
 */
#include "tarvex/js_convert.hpp"

#include "tarvex/numeric_format.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>

namespace tarvex {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// The white space that JavaScript strips around numeric text, as UTF-8 sequences.
constexpr std::string_view wideSpaces[] = {
    "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82",
    "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87",
    "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9",
    "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80", "\xEF\xBB\xBF"};

// Gives the byte length of the one space at the chosen end, or 0 if there is none, which is what
// ends the loops in trimmed.
std::size_t spaceAt(std::string_view text, bool fromEnd) {
  if (text.empty()) return 0;
  const char c = fromEnd ? text.back() : text.front();
  if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
  for (const auto space : wideSpaces)
    if (fromEnd ? text.ends_with(space) : text.starts_with(space)) return space.size();
  return 0;
}

std::string_view trimmed(std::string_view text) {
  while (const auto n = spaceAt(text, false)) text.remove_prefix(n);
  while (const auto n = spaceAt(text, true)) text.remove_suffix(n);
  return text;
}

bool isDigitIn(char c, int radix) {
  // The cast matters: isxdigit is undefined for a negative char, as UTF-8 bytes can be.
  if (radix == 16) return std::isxdigit(static_cast<unsigned char>(c));
  return c >= '0' && c < '0' + radix;
}

const char hexDigits[] = "0123456789abcdef";

// Binary and octal digits regrouped as hexadecimal, so strtod rounds the value once.
std::string asHex(std::string_view digits, int radix) {
  if (radix == 16) return std::string(digits);
  const int bitsPerDigit = radix == 2 ? 1 : 3;
  std::string bits;
  for (const char c : digits)
    for (int b = bitsPerDigit - 1; b >= 0; --b) bits += ((c - '0') >> b) & 1 ? '1' : '0';
  // Pads on the left to whole groups of four; the outer remainder keeps a length that already fits
  // from gaining four zeros. Octal 17 becomes 001111, then 00001111, and so 0f.
  bits.insert(0, (4 - bits.size() % 4) % 4, '0');
  std::string hex;
  for (std::size_t i = 0; i < bits.size(); i += 4)
    hex += hexDigits[(bits[i] - '0') * 8 + (bits[i + 1] - '0') * 4 + (bits[i + 2] - '0') * 2 +
                     (bits[i + 3] - '0')];
  return hex;
}

// An empty result means the text has no radix prefix and the decimal rules decide; NaN means the
// prefix is there but a digit is wrong, as in "0b12". A signed "-0x10" falls through here and then
// fails the decimal grammar, so it ends as NaN too.
std::optional<double> radixLiteral(std::string_view text) {
  if (text.size() < 3 || text[0] != '0') return std::nullopt;
  const char mark = static_cast<char>(std::tolower(static_cast<unsigned char>(text[1])));
  const int radix = mark == 'x' ? 16 : mark == 'o' ? 8 : mark == 'b' ? 2 : 0;
  if (radix == 0) return std::nullopt;
  const auto digits = text.substr(2);
  for (const char c : digits)
    if (!isDigitIn(c, radix)) return nan;
  const std::string hex = "0x" + asHex(digits, radix);
  return std::strtod(hex.c_str(), nullptr);
}

std::size_t digitRun(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  return end - at;
}

// [+-] (digits [. digits] | . digits) [(e|E) [+-] digits], or [+-] Infinity.
bool isDecimalLiteral(std::string_view text) {
  std::size_t at = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
  if (text.substr(at) == "Infinity") return true;
  const std::size_t whole = digitRun(text, at);
  at += whole;
  std::size_t fraction = 0;
  if (at < text.size() && text[at] == '.') {
    fraction = digitRun(text, at + 1);
    at += 1 + fraction;
  }
  // Refuses a lone "." or sign, while "5." and ".5" pass.
  if (whole == 0 && fraction == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t exponent = digitRun(text, at);
    // "1e" stops here, although strtod would read it as 1.
    if (exponent == 0) return false;
    at += exponent;
  }
  return at == text.size();
}

double textNumber(std::string_view raw) {
  const auto text = trimmed(raw);
  if (text.empty()) return 0;
  if (const auto radix = radixLiteral(text)) return *radix;
  if (!isDecimalLiteral(text)) return nan;
  if (text.ends_with("Infinity")) return text.starts_with('-') ? -inf : inf;
  // The copy supplies the terminating zero that strtod needs and a string_view does not promise.
  return std::strtod(std::string(text).c_str(), nullptr);
}

// String(v), except that null gives "" as it does inside an array's join.
std::string joinedText(const Json &value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  if (value.is_number()) return jsNumberText(value.get<double>());
  if (value.is_object()) return "[object Object]";
  if (!value.is_array()) return "";
  std::string joined;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (i > 0) joined += ',';
    // Nested arrays flatten into the same comma list: [1,[2,null]] gives "1,2,".
    joined += joinedText(value[i]);
  }
  return joined;
}

} // namespace

// Arrays follow from their joined text: [] gives 0, [5] gives 5 and [1,2] gives NaN because of the
// comma.
double jsNumber(const Json &value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (value.is_null()) return 0;
  if (value.is_string()) return textNumber(value.get_ref<const std::string &>());
  if (value.is_array()) return textNumber(joinedText(value));
  return nan;
}

// A missing key gives NaN, but a key that holds null gives 0.
double jsNumberField(const Json &object, const char *key) {
  if (!object.is_object()) return nan;
  const auto it = object.find(key);
  return it == object.end() ? nan : jsNumber(*it);
}

// Tells a zero that jsNumber makes out of null, false, blank text or an array joining to blank,
// such as [null], from a zero that was written: 0 and "0" give false.
bool jsNumberOfNothing(const Json &value) {
  if (value.is_null()) return true;
  if (value.is_boolean()) return !value.get<bool>();
  if (value.is_string()) return trimmed(value.get_ref<const std::string &>()).empty();
  if (value.is_array()) return trimmed(joinedText(value)).empty();
  return false;
}

// Empty arrays and objects count as true, and so does the text "0".
bool jsTruthy(const Json &value) {
  if (value.is_null()) return false;
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) {
    const double n = value.get<double>();
    return n != 0 && !std::isnan(n);
  }
  if (value.is_string()) return !value.get_ref<const std::string &>().empty();
  return !value.is_discarded();
}

// The truth test comes first, so 0, false and NaN give empty text, yet the array [0] gives "0".
std::string jsText(const Json &value) {
  if (!jsTruthy(value)) return "";
  if (value.is_object()) return "[object Object]";
  return joinedText(value);
}

std::string jsTextField(const Json &object, const char *key) {
  if (!object.is_object()) return "";
  const auto it = object.find(key);
  return it == object.end() ? "" : jsText(*it);
}

} // namespace tarvex
