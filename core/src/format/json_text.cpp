/*
 * Parses JSON text after one pass over its brackets, so that text nested beyond the limit is
 * refused before the parser runs; refused and malformed text both give a discarded value.
 */
#include "tarvex/json_text.hpp"

namespace tarvex {

bool jsonDepthWithin(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      // An escaped quote does not end the string, and brackets inside strings are not counted.
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"')
      inString = true;
    else if (c == '[' || c == '{') {
      if (++depth > limit) return false;
    } else if ((c == ']' || c == '}') && depth > 0)
      --depth;
  }
  return true;
}

Json parseOutsideJson(std::string_view text) {
  constexpr std::string_view bom = "\xEF\xBB\xBF";
  if (text.starts_with(bom)) text.remove_prefix(bom.size());
  if (!jsonDepthWithin(text)) return Json(Json::value_t::discarded);
  return Json::parse(text, nullptr, false);
}

} // namespace tarvex
