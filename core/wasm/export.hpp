#pragma once
// Exposes a core function to JS in one line: each argument goes JS -> JSON -> the
// parameter's record (its from_json), the result goes back the same way (its to_json).
// A failure becomes a JS Error, never an abort: a wrong argument names the export, the
// argument and the field; the JSON library's own text never reaches the page.
#include "argument_error.hpp"
#include "js_value.hpp"

#include "tarvex/json.hpp"

#include <emscripten/bind.h>

#include <exception>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace tarvex::wasm {

template <typename T> using AsVal = emscripten::val;

template <typename T> std::decay_t<T> fromJs(const emscripten::val &value) {
  if constexpr (std::is_same_v<std::decay_t<T>, emscripten::val>)
    return value;
  else if constexpr (std::is_same_v<std::decay_t<T>, tarvex::Json>)
    return toJson(value); // get<Json>() would copy a whole file's record once more
  else
    return toJson(value).template get<std::decay_t<T>>();
}

// Argument `position` (from 1) of export `name` as its record.
template <typename T>
std::decay_t<T> argument(const std::string &name, std::size_t position,
                         const emscripten::val &value) {
  try {
    return fromJs<T>(value);
  } catch (const Json::exception &error) {
    throw ArgumentError(argumentMessage(name, position, error));
  } catch (const ValueError &error) {
    throw ArgumentError(argumentMessage(name, position, error.what()));
  }
}

template <auto F> struct Exported;

template <typename R, typename... Args, R (*F)(Args...)> struct Exported<F> {
  // Constant-initialized: a std::string here could be initialized after the bindings'
  // own start-up code has set it, and so emptied again.
  static inline const char *name = "";

  static emscripten::val call(AsVal<Args>... args) {
    try {
      return invoke(std::index_sequence_for<Args...>{}, args...);
    } catch (const std::exception &error) {
      throwJsError(callMessage(name, error));
    }
  }

private:
  template <std::size_t... I>
  static emscripten::val invoke(std::index_sequence<I...>, AsVal<Args>... args) {
    // Braces convert the arguments in order, so the first wrong one is the one named.
    std::tuple<std::decay_t<Args>...> values{argument<Args>(name, I + 1, args)...};
    if constexpr (std::is_void_v<R>) {
      std::apply(F, values);
      return emscripten::val::undefined();
    } else {
      return toJs(tarvex::Json(std::apply(F, values)));
    }
  }
};

template <auto F> void exportFunction(const char *name) {
  Exported<F>::name = name;
  emscripten::function(name, &Exported<F>::call);
}

} // namespace tarvex::wasm
