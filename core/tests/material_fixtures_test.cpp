/*
 * Pairs names with the material constants and functions and hands the table to a shared fixture
 * runner, which does the checking.
 */
#include "tarvex/material.hpp"

#include "fixture_calls.hpp"

#include <gtest/gtest.h>

namespace {

using fixtures::constant;
using fixtures::function;

TEST(MaterialFixtures, GiveTheSameResultsAsInTheBrowser) {
  // Each address is a template argument, so a renamed constant or function stops the build.
  const fixtures::Calls calls = {
      {"GROUPS", constant<&tarvex::GROUPS>()},
      {"COMMON_DEFAULTS", constant<&tarvex::COMMON_DEFAULTS>()},
      {"GROUP_EXTRA_DEFAULTS", constant<&tarvex::GROUP_EXTRA_DEFAULTS>()},
      {"GROUP_LIMITS", constant<&tarvex::GROUP_LIMITS>()},
      {"DIRECTION_OPTIONS", constant<&tarvex::DIRECTION_OPTIONS>()},
      {"validateMaterial", function<&tarvex::validateMaterial>()},
      {"withMaterialDefaults", function<&tarvex::withMaterialDefaults>()},
  };
  fixtures::runAll("material", calls);
}

} // namespace
