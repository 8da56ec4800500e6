#pragma once
// Runs the shared fixtures (the same files the wasm tests read) against the native core:
// each case names an export, its arguments and the expected result, all as JSON, and is
// called through the same JSON conversions as the wasm exports.
#include "tarvex/json.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace fixtures {

using tarvex::Json;
using Call = std::function<Json(const Json &args)>;
using Calls = std::map<std::string, Call>;

// A missing argument reads as null, as an undefined one does in JS.
template <typename T> std::decay_t<T> argument(const Json &args, std::size_t i) {
  const Json value = i < args.size() ? args[i] : Json(nullptr);
  return value.get<std::decay_t<T>>();
}

template <auto F> struct Native;
template <typename R, typename... Args, R (*F)(Args...)> struct Native<F> {
  static Json call(const Json &args) { return with(args, std::index_sequence_for<Args...>{}); }
  template <std::size_t... I> static Json with(const Json &args, std::index_sequence<I...>) {
    return Json(F(argument<Args>(args, I)...));
  }
};

template <auto F> Call function() {
  return &Native<F>::call;
}

// Constants are exported as functions without arguments.
template <const auto *Value> Call constant() {
  return [](const Json &) { return Json(*Value); };
}

struct Case {
  std::string file;
  std::string name;
  std::string call;
  Json args;
  Json expected;
};

inline std::vector<Case> load(const std::string &area) {
  std::vector<Case> cases;
  const std::filesystem::path folder = std::filesystem::path(TARVEX_FIXTURES_DIR) / area;
  for (const auto &entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    const Json fixture = Json::parse(std::ifstream(entry.path()));
    for (const auto &c : fixture.at("cases"))
      cases.push_back({entry.path().stem().string(), c.at("name").get<std::string>(),
                       c.at("call").get<std::string>(), c.value("args", Json::array()),
                       c.at("expected")});
  }
  return cases;
}

inline void runAll(const std::string &area, const Calls &calls) {
  const auto cases = load(area);
  ASSERT_FALSE(cases.empty()) << "no fixtures for " << area;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file + ": " + c.name);
    const auto call = calls.find(c.call);
    ASSERT_NE(call, calls.end()) << "no export named " << c.call;
    EXPECT_EQ(call->second(c.args), c.expected);
  }
}

} // namespace fixtures
