/*
 * Parses a whole text by recursive descent into a tree of nodes held by value, which tests then
 * search by tag and read as numbers. parseXml drives it: document() reads one root element,
 * element() calls itself for the children, and small helpers take names, quoted values and text
 * while moving one shared position forward. A failed check ends the parse in an exception, so no
 * half-built tree comes back. The position is not reset, so a reader serves one document.
 */
#pragma once
// A strict reader for the small XML the printed drawing is: elements, attributes, text and
// the five predefined entities plus numeric ones. It throws on anything malformed, so a
// test that reads a drawing also proves that the drawing parses as XML.
#include <cctype>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

struct XmlNode {
  std::string name;
  std::map<std::string, std::string> attrs;
  std::string text; // the element's own character data, entities decoded
  std::vector<XmlNode> children;

  // Every element below this one (itself included) named `tag`, in document order.
  void collect(const std::string &tag, std::vector<const XmlNode *> &out) const {
    if (name == tag) out.push_back(this);
    for (const auto &child : children) child.collect(tag, out);
  }
  // The pointers lead into this tree: keep it in a variable and leave its children unchanged for
  // as long as they are used.
  std::vector<const XmlNode *> all(const std::string &tag) const {
    std::vector<const XmlNode *> out;
    collect(tag, out);
    return out;
  }
  // Throws when the attribute is absent. stod reads the leading number and passes over the rest,
  // so "12mm" gives 12.
  double num(const std::string &attr) const { return std::stod(attrs.at(attr)); }
};

class XmlReader {
public:
  explicit XmlReader(std::string text) : s_(std::move(text)) {}

  XmlNode document() {
    skipSpace();
    XmlNode root = element();
    skipSpace();
    if (at_ != s_.size()) fail("content after the root element");
    return root;
  }

private:
  [[noreturn]] void fail(const std::string &what) const {
    throw std::runtime_error("malformed XML at " + std::to_string(at_) + ": " + what);
  }
  bool more() const { return at_ < s_.size(); }
  // The end of input reads as a zero character, so expect() fails there without a bounds check of
  // its own.
  char peek() const { return more() ? s_[at_] : '\0'; }
  void expect(char c) {
    if (peek() != c) fail(std::string("expected '") + c + "'");
    ++at_;
  }
  void skipSpace() {
    while (more() && std::isspace(static_cast<unsigned char>(s_[at_]))) ++at_;
  }
  std::string name() {
    const auto start = at_;
    while (more() && (std::isalnum(static_cast<unsigned char>(s_[at_])) || s_[at_] == '-' ||
                      s_[at_] == ':' || s_[at_] == '_'))
      ++at_;
    if (at_ == start) fail("expected a name");
    return s_.substr(start, at_ - start);
  }
  std::string entity() {
    const auto end = s_.find(';', at_);
    if (end == std::string::npos) fail("unterminated entity");
    const std::string ref = s_.substr(at_ + 1, end - at_ - 1);
    at_ = end + 1;
    static const std::map<std::string, std::string> named = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
    if (const auto it = named.find(ref); it != named.end()) return it->second;
    if (ref.size() > 1 && ref[0] == '#') {
      const unsigned long code =
          ref[1] == 'x' ? std::stoul(ref.substr(2), nullptr, 16) : std::stoul(ref.substr(1));
      // A code below 0x80 is one byte in UTF-8; a larger one would need several, so it is refused,
      // not cut to a char.
      if (code < 0x80) return std::string(1, static_cast<char>(code));
      fail("only ASCII character references are expected here");
    }
    fail("unknown entity &" + ref + ";");
  }
  // The stop character also tells the place: '<' means element text, a quote means an attribute
  // value. It is left unread for the caller.
  std::string chars(char stop) {
    std::string out;
    while (more() && peek() != stop) {
      const char c = s_[at_];
      if (c == '<' && stop != '<') fail("'<' in an attribute value");
      if (c == '&') {
        out += entity();
        continue;
      }
      if (stop == '<' && c == '>') fail("bare '>' in text");
      out += c;
      ++at_;
    }
    return out;
  }
  XmlNode element() {
    expect('<');
    XmlNode node;
    node.name = name();
    for (;;) {
      skipSpace();
      if (peek() == '/') {
        ++at_;
        expect('>');
        return node;
      }
      if (peek() == '>') break;
      const std::string key = name();
      expect('=');
      const char quote = peek();
      if (quote != '"' && quote != '\'') fail("unquoted attribute value");
      ++at_;
      if (node.attrs.count(key)) fail("attribute given twice: " + key);
      node.attrs[key] = chars(quote);
      expect(quote);
    }
    expect('>');
    for (;;) {
      // Text before, between and after children is joined: x, a child, then y leaves "xy".
      node.text += chars('<');
      if (!more()) fail("unclosed element " + node.name);
      if (s_.compare(at_, 2, "</") == 0) {
        at_ += 2;
        if (name() != node.name) fail("mismatched end tag for " + node.name);
        skipSpace();
        expect('>');
        return node;
      }
      node.children.push_back(element());
    }
  }

  std::string s_;
  std::size_t at_ = 0;
};

inline XmlNode parseXml(const std::string &text) {
  return XmlReader(text).document();
}
