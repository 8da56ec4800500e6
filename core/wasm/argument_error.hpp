#pragma once
// A wrong argument from the page, told in the core's own words: the export, the
// argument's position and the field, never the JSON library's text.
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace tarvex::wasm {

// The message for a record that did not convert: "<export>: аргумент <n>, поле «<path>»:
// <what was wrong>".
std::string argumentMessage(const std::string &exportName, std::size_t position,
                            const nlohmann::ordered_json::exception &error);

// The message for a failure: a wrong argument's or the core's own text as it stands; in
// place of the JSON library's text, or of memory that could not be had, a plain one after
// the export's name.
std::string callMessage(const std::string &exportName, const std::exception &error);

struct ArgumentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A JS value that cannot cross as a record (it holds itself, or nests too deeply), told
// in the page's words without the export's name.
struct ValueError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// "<export>: аргумент <n>: <what>".
std::string argumentMessage(const std::string &exportName, std::size_t position,
                            const std::string &what);

[[noreturn]] void throwJsError(const std::string &message);

} // namespace tarvex::wasm
