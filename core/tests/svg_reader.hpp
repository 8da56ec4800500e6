/*
 * Turns markup into a flat vector of elements through expat's callbacks. parseSvg hands the parser
 * a Reader, startElement appends an element and pushes its index on the open stack, characters
 * adds text to the one on top, and endElement pops it. The vector therefore keeps document order.
 */
#pragma once
// Reads SVG markup back with expat: a flat list of its elements with their attributes and
// text, or nothing when the markup is not well-formed XML.
#include <expat.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace svgtest {

struct Element {
  std::string name;
  std::map<std::string, std::string> attrs;
  std::string text;
  // Throws when the attribute is missing or does not begin with a number.
  double num(const std::string &attr) const { return std::stod(attrs.at(attr)); }
  bool has(const std::string &attr, const std::string &value) const {
    const auto it = attrs.find(attr);
    return it != attrs.end() && it->second == value;
  }
};

struct Reader {
  std::vector<Element> elements;
  // Indices, because growing elements would invalidate pointers into it.
  std::vector<std::size_t> open;
};

inline void XMLCALL startElement(void *data, const XML_Char *name, const XML_Char **attrs) {
  auto *reader = static_cast<Reader *>(data);
  Element element{name, {}, ""};
  // expat passes names and values alternately, ended by a null.
  for (int i = 0; attrs[i]; i += 2) element.attrs[attrs[i]] = attrs[i + 1];
  reader->open.push_back(reader->elements.size());
  reader->elements.push_back(std::move(element));
}

inline void XMLCALL endElement(void *data, const XML_Char *) {
  static_cast<Reader *>(data)->open.pop_back();
}

inline void XMLCALL characters(void *data, const XML_Char *text, int len) {
  auto *reader = static_cast<Reader *>(data);
  // Text can arrive in several pieces, hence append.
  if (!reader->open.empty()) reader->elements[reader->open.back()].text.append(text, len);
}

inline std::optional<std::vector<Element>> parseSvg(const std::string &markup) {
  Reader reader;
  XML_Parser parser = XML_ParserCreate("UTF-8");
  XML_SetUserData(parser, &reader);
  XML_SetElementHandler(parser, startElement, endElement);
  XML_SetCharacterDataHandler(parser, characters);
  // The final 1 marks the end of input, so an unclosed tag fails here.
  const bool ok =
      XML_Parse(parser, markup.data(), static_cast<int>(markup.size()), 1) == XML_STATUS_OK;
  XML_ParserFree(parser);
  if (!ok) return std::nullopt;
  return reader.elements;
}

inline std::vector<Element> named(const std::vector<Element> &elements, const std::string &name) {
  std::vector<Element> found;
  for (const auto &e : elements)
    if (e.name == name) found.push_back(e);
  return found;
}

} // namespace svgtest
