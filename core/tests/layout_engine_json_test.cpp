/*
 * Checks how layout parameters and sheets pass to and from JSON. Reading parameters is lenient:
 * unknown fields are ignored, and gaps leave an optional empty or a plain field at its default. A
 * value of the wrong type becomes not-a-number, so that the engine can refuse it. Sheets are
 * written and read back, with the edited flag left out while false.
 */
#include "tarvex/layout/engine.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using tarvex::Json;
using tarvex::LayoutParams;
using tarvex::Sheet;

TEST(LayoutParamsJson, ReadsTheMaterialCopyAndIgnoresOtherFields) {
  const auto params = Json::parse(R"({"id": "gl-mt-01", "name": "Агат", "waveLength": 0.35,
      "fullWidth": 1.18, "usefulWidth": 1.085, "lmax": 7.85, "topCap": 8, "direction":
      "right_to_left", "orient": "h", "waveStep": 0.35, "staggerTier": 1})")
                          .get<LayoutParams>();
  EXPECT_EQ(params.usefulWidth, 1.085);
  EXPECT_EQ(params.fullWidth, 1.18);
  EXPECT_EQ(params.lmax, 7.85);
  // The whole number 8 in the text must still arrive as a floating-point value.
  EXPECT_EQ(params.topCap, 8.0);
  EXPECT_EQ(params.waveStep, 0.35);
  EXPECT_EQ(params.direction, "right_to_left");
  EXPECT_EQ(params.orient, "h");
  EXPECT_EQ(params.staggerTier, 1);
}

struct MissingCase {
  const char *name;
  const char *json;
};

class LayoutParamsGaps : public testing::TestWithParam<MissingCase> {};

// Missing and null read as missing, so each takes the engine's stated default.
TEST_P(LayoutParamsGaps, ReadAsMissing) {
  const auto params = Json::parse(GetParam().json).get<LayoutParams>();
  EXPECT_FALSE(params.overlap.has_value());
  EXPECT_FALSE(params.eaveOverhang.has_value());
  EXPECT_EQ(params.direction, "left_to_right");
  EXPECT_EQ(params.orient, "v");
  EXPECT_EQ(params.staggerTier, 0);
}

// An array holds no named fields and reads like an empty record. A tier of 0.5 isn't a whole
// number, so it falls back to 0 rather than being cut short.
INSTANTIATE_TEST_SUITE_P(Cases, LayoutParamsGaps,
                         testing::Values(MissingCase{"missing", R"({})"},
                                         MissingCase{"null",
                                                     R"({"overlap": null, "eaveOverhang": null,
                                "direction": null, "orient": null, "staggerTier": null})"},
                                         MissingCase{"not_a_record", R"([1, 2])"},
                                         MissingCase{"odd_tier", R"({"staggerTier": 0.5})"}),
                         [](const auto &info) { return std::string(info.param.name); });

// An empty optional could take a default and hide the bad value, whereas not-a-number makes
// layoutSkat lay nothing.
TEST(LayoutParamsJson, NonNumberIsNotANumberNotMissing) {
  const auto params = Json::parse(R"({"usefulWidth": "1.1"})").get<LayoutParams>();
  ASSERT_TRUE(params.usefulWidth.has_value());
  EXPECT_TRUE(std::isnan(*params.usefulWidth));
}

// Optionals without a value are left out, while direction, orient and staggerTier are written even
// at their defaults. Comparing the text also fixes the order of the fields.
TEST(LayoutParamsJson, WritesOnlyTheFieldsItHolds) {
  LayoutParams params;
  params.usefulWidth = 1.1;
  EXPECT_EQ(Json(params).dump(),
            R"({"usefulWidth":1.1,"direction":"left_to_right","orient":"v","staggerTier":0})");
}

// edited is left at its default here, and the tests below depend on that being false.
Sheet sample() {
  Sheet sheet;
  sheet.id = "s_1_0_2";
  sheet.column = 1;
  sheet.course = 2;
  sheet.length = 0.5;
  sheet.width = 1.18;
  sheet.corners = {{0, 0}, {1.18, 0}, {1.18, 0.5}, {0, 0.5}};
  sheet.atTop = true;
  return sheet;
}

TEST(SheetJson, WritesEditedOnlyWhenTrue) {
  Sheet sheet = sample();
  EXPECT_FALSE(Json(sheet).contains("edited"));
  sheet.edited = true;
  EXPECT_EQ(Json(sheet)["edited"], true);
}

TEST(SheetJson, RoundTrips) {
  Sheet sheet = sample();
  sheet.edited = true;
  const Json json = sheet;
  // A field lost while reading would be missing or different in the second record.
  EXPECT_EQ(Json(json.get<Sheet>()), json);
  EXPECT_EQ(json.dump(), R"({"id":"s_1_0_2","column":1,"course":2,"length":0.5,"width":1.18,)"
                         R"("corners":[{"x":0.0,"y":0.0},{"x":1.18,"y":0.0},{"x":1.18,"y":0.5},)"
                         R"({"x":0.0,"y":0.5}],"atTop":true,"edited":true})");
}

} // namespace
