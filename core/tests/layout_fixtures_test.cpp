// The shared fixtures that the wasm module's tests answer too: both builds must give
// these sheets to the last bit.
#include "tarvex/layout/engine.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using tarvex::Json;

// Directory iteration follows no specified order, so the paths are sorted to keep the tests in the
// same order on each machine.
std::vector<fs::path> fixtures() {
  std::vector<fs::path> files;
  for (const auto &entry : fs::directory_iterator(fs::path(TARVEX_FIXTURES_DIR) / "layout"))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// gtest accepts only letters, digits and underscores in a parameter name and wants each name
// unique, so the fixture file stems must keep to that.
std::string fixtureName(const testing::TestParamInfo<fs::path> &info) {
  return info.param.stem().string();
}

class LayoutFixture : public testing::TestWithParam<fs::path> {};

TEST_P(LayoutFixture, GivesTheRecordedSheets) {
  std::ifstream file(GetParam());
  const Json fixture = Json::parse(file);
  std::vector<tarvex::Ring> holes;
  if (fixture.contains("holes") && fixture["holes"].is_array())
    holes = fixture["holes"].get<std::vector<tarvex::Ring>>();
  const auto layout =
      tarvex::layoutSkat(fixture["points"].get<tarvex::Ring>(),
                         fixture["params"].get<std::optional<tarvex::LayoutParams>>(), holes);
  const Json &expected = fixture["expected"];
  // Compared as JSON values with no tolerance, so a number that is off in its last bit fails.
  EXPECT_EQ(Json(layout.sheets), expected["sheets"]);
  // A null waveBase in the fixture would count as present. Stopping on a mismatch keeps the read
  // below from asking for a key that is not there.
  ASSERT_EQ(layout.waveBase.has_value(), expected.contains("waveBase"));
  if (layout.waveBase) {
    EXPECT_EQ(*layout.waveBase, expected["waveBase"].get<double>());
  }
}

INSTANTIATE_TEST_SUITE_P(Shared, LayoutFixture, testing::ValuesIn(fixtures()), fixtureName);

} // namespace
