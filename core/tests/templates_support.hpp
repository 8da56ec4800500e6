/*
 * Runs a template and turns the outcome into something a test can assert on. A build yields a
 * variant that can hold a refusal; describe puts the outcome into words, and sameRing compares a
 * ring with the expected one and names the first point that is off.
 */
#pragma once
// Helpers of the template tests: running a template by id and reading the result.
#include "tarvex/templates/build.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace tpltest {

inline tarvex::TplBuild build(const std::string &id, const std::string &mode,
                              const tarvex::TplValues &v) {
  return tarvex::buildTemplateById(id, mode, v);
}

inline testing::AssertionResult sameRing(const tarvex::Ring &got, const tarvex::Ring &want,
                                         double tol = 1e-6) {
  if (got.size() != want.size())
    return testing::AssertionFailure() << got.size() << " points, expected " << want.size();
  for (std::size_t i = 0; i < got.size(); ++i) {
    // Points pair up by index, so a ring with the same corners but another starting point or
    // direction fails.
    if (std::abs(got[i].x - want[i].x) > tol || std::abs(got[i].y - want[i].y) > tol)
      return testing::AssertionFailure()
             << "point " << i + 1 << " is (" << got[i].x << ", " << got[i].y << "), expected ("
             << want[i].x << ", " << want[i].y << ")";
  }
  return testing::AssertionSuccess();
}

inline std::string describe(const tarvex::TplBuild &result) {
  if (const auto *refusal = std::get_if<tarvex::TplRefusal>(&result)) return refusal->error;
  return "a figure";
}

} // namespace tpltest
