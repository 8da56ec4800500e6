#pragma once
// Exposes a core function to JS in one line: each argument goes JS -> JSON -> the
// parameter's record (its from_json), the result goes back the same way (its to_json).
// A failure becomes a JS Error with the failure's text, never an abort.
#include "js_value.hpp"

#include "tarvex/json.hpp"

#include <emscripten/bind.h>

#include <exception>
#include <type_traits>

namespace tarvex::wasm {

template <typename T> using AsVal = emscripten::val;

template <typename T> std::decay_t<T> fromJs(const emscripten::val& value) {
  if constexpr (std::is_same_v<std::decay_t<T>, emscripten::val>) return value;
  else return toJson(value).template get<std::decay_t<T>>();
}

template <auto F> struct Exported;

template <typename R, typename... Args, R (*F)(Args...)> struct Exported<F> {
  static emscripten::val call(AsVal<Args>... args) {
    try {
      if constexpr (std::is_void_v<R>) {
        F(fromJs<Args>(args)...);
        return emscripten::val::undefined();
      } else {
        return toJs(tarvex::Json(F(fromJs<Args>(args)...)));
      }
    } catch (const std::exception& error) {
      emscripten::val::global("Error").new_(std::string(error.what())).throw_();
    }
    return emscripten::val::undefined();
  }
};

template <auto F> void exportFunction(const char* name) {
  emscripten::function(name, &Exported<F>::call);
}

} // namespace tarvex::wasm
