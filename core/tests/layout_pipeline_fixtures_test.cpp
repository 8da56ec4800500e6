/*
 * Pairs function names with the layout functions that derive limits and apply edits, then hands
 * the table to the shared fixture runner under the name pipeline.
 */
#include "tarvex/layout/edits.hpp"
#include "tarvex/layout/params.hpp"

#include "fixture_calls.hpp"

#include <gtest/gtest.h>

namespace {

using fixtures::function;

TEST(LayoutPipelineFixtures, GiveTheSameResultsAsInTheBrowser) {
  // The keys are plain strings, so renaming a C++ function must leave its key as it is. Each
  // function is a template argument, which lets its wrapper be built from its signature.
  const fixtures::Calls calls = {
      {"rowHeightMin", function<&tarvex::rowHeightMin>()},
      {"rowHeightMax", function<&tarvex::rowHeightMax>()},
      {"rowHeightLimits", function<&tarvex::rowHeightLimits>()},
      {"eaveMax", function<&tarvex::eaveMax>()},
      {"activeDirection", function<&tarvex::activeDirection>()},
      {"stepToMultiple", function<&tarvex::stepToMultiple>()},
      {"changeRowHeight", function<&tarvex::changeRowHeight>()},
      {"changeEave", function<&tarvex::changeEave>()},
      {"nudgeVertical", function<&tarvex::nudgeVertical>()},
      {"setOrient", function<&tarvex::setOrient>()},
      {"deleteSelectedSheets", function<&tarvex::deleteSelectedSheets>()},
  };
  fixtures::runAll("pipeline", calls);
}

} // namespace
