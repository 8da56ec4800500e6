/*
 * Turns a C++ exception into one line for the page and throws it as a JavaScript Error. For a
 * failed conversion the JSON library's text is cut into path and body, the body is matched against
 * a few known phrasings, and the kinds named there are put into Russian words. Text that matches
 * no phrasing gets a general wording, so a change in the library's text costs detail but not the
 * message.
 */
#include "argument_error.hpp"

#include <emscripten/val.h>

#include <array>
#include <new>
#include <string_view>
#include <utility>

namespace tarvex::wasm {
namespace {

// The library's names of the kinds of value, as the page's developer would say them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kindNames{{
    {"number", "число"},
    {"string", "строка"},
    {"array", "массив"},
    {"object", "объект"},
    {"null", "null"},
    {"boolean", "логическое значение"},
    {"binary", "двоичные данные"},
    {"discarded", "пустое значение"},
}};

std::string kindName(std::string_view library) {
  for (const auto &[from, to] : kindNames)
    if (from == library) return std::string(to);
  return "значение другого типа";
}

// The library's text is "[json.exception.<kind>.<id>] (<path>) <body>"; the path is there
// because the wasm build keeps each value's parent (JSON_DIAGNOSTICS).
struct LibraryText {
  std::string path;
  std::string body;
};

// "[json.exception.type_error.302] (/a/0) type must be number, but is string" gives the path
// "/a/0" and the body from "type" on. An absent part is skipped, and without a path that string
// stays empty.
LibraryText split(std::string_view what) {
  LibraryText text;
  if (const auto close = what.find("] "); close != std::string_view::npos)
    what.remove_prefix(close + 2);
  if (what.starts_with("(")) {
    const auto end = what.find(") ");
    if (end != std::string_view::npos) {
      text.path = std::string(what.substr(1, end - 1));
      what.remove_prefix(end + 2);
    }
  }
  text.body = std::string(what);
  return text;
}

// "type must be number, but is string", "cannot use at() with array",
// "key 'x' not found": what the field should have held.
std::string problem(LibraryText &text) {
  // A view into text.body, so only text.path may change while it is in use.
  const std::string_view body = text.body;
  constexpr std::string_view mustBe = "type must be ";
  if (body.starts_with(mustBe)) {
    const auto comma = body.find(", but is ");
    if (comma != std::string_view::npos)
      return "нужен тип «" + kindName(body.substr(mustBe.size(), comma - mustBe.size())) +
             "», передан «" + kindName(body.substr(comma + 9)) + "»";
  }
  if (body.starts_with("key '")) {
    const auto end = body.find('\'', 5);
    if (end != std::string_view::npos) {
      // The error is reported on the record that lacks the key, so the key is added: "/a/0" and a
      // missing 'x' give "/a/0/x".
      text.path += "/" + std::string(body.substr(5, end - 5));
      return "отсутствует";
    }
  }
  if (const auto with = body.find(" with ");
      body.starts_with("cannot use ") && with != std::string_view::npos)
    return "нужен объект или массив, передан «" + kindName(body.substr(with + 6)) + "»";
  return "значение не того типа";
}

} // namespace

std::string argumentMessage(const std::string &exportName, std::size_t position,
                            const nlohmann::ordered_json::exception &error) {
  LibraryText text = split(error.what());
  // Must run before the path is read, as it may extend it.
  const std::string what = problem(text);
  std::string message = exportName + ": аргумент " + std::to_string(position);
  if (!text.path.empty()) message += ", поле «" + text.path.substr(1) + "»";
  return message + ": " + what;
}

std::string argumentMessage(const std::string &exportName, std::size_t position,
                            const std::string &what) {
  return exportName + ": аргумент " + std::to_string(position) + ": " + what;
}

std::string callMessage(const std::string &exportName, const std::exception &error) {
  // The text of an ArgumentError goes out as it stands, with no second export name in front.
  if (dynamic_cast<const ArgumentError *>(&error)) return error.what();
  if (dynamic_cast<const nlohmann::ordered_json::exception *>(&error))
    return exportName + ": запись не того типа";
  if (dynamic_cast<const std::bad_alloc *>(&error)) return exportName + ": не хватило памяти";
  return error.what();
}

void throwJsError(const std::string &message) {
  emscripten::val::global("Error").new_(message).throw_();
  // throw_ leaves through a JavaScript exception; this tells the compiler that control never gets
  // here, as noreturn demands.
  __builtin_unreachable();
}

} // namespace tarvex::wasm
