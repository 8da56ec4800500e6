// Layout states and edits come from local storage, the recovery copy and files, so none
// is trusted: a value out of bounds counts as not set, and an edit past the material's
// limits is ignored, wherever it is read.
#include "case_name.hpp"
#include "layout_materials.hpp"
#include "tarvex/layout/params.hpp"
#include "tarvex/layout/recompute.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace {

using fixtures::groupDefaults;
using tarvex::Json;
using tarvex::SkatState;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct StoredCase {
  const char *name;
  std::string group;
  std::optional<double> rowHeight, eave;
  double expectedRowHeight, expectedEave;
  bool eaveCustom;
};

class StoredValues : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredValues, CountOnlyWhenSound) {
  const auto &c = GetParam();
  const tarvex::MaybeMaterial m = groupDefaults(c.group);
  SkatState st;
  st.rowHeight = c.rowHeight;
  st.eave = c.eave;
  EXPECT_DOUBLE_EQ(tarvex::activeRowHeight(m, c.group, st), c.expectedRowHeight);
  EXPECT_DOUBLE_EQ(tarvex::activeEave(m, c.group, st), c.expectedEave);
  EXPECT_EQ(tarvex::isEaveCustom(m, c.group, st), c.eaveCustom);
}

// Profiled sheet: rows from 0.5 to 8 m, the eave from 0 to 0.30 m, 0.05 m by default.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredValues,
    testing::Values(
        StoredCase{"none_stored", "profnastil", std::nullopt, std::nullopt, 8, 0.05, false},
        StoredCase{"sound_values", "profnastil", 3.3, 0.2, 3.3, 0.2, true},
        StoredCase{"at_the_limits", "profnastil", 0.5, 0.3, 0.5, 0.3, true},
        StoredCase{"at_the_top_limits", "profnastil", 8, 0, 8, 0, true},
        StoredCase{"negative_row_and_eave", "profnastil", -1, -3, 8, 0.05, false},
        StoredCase{"row_under_the_lowest", "profnastil", 0.45, std::nullopt, 8, 0.05, false},
        StoredCase{"a_kilometre_of_eave", "profnastil", 1e6, 1e6, 8, 0.05, false},
        StoredCase{"not_numbers", "profnastil", nan, nan, 8, 0.05, false},
        StoredCase{"endless", "profnastil", inf, inf, 8, 0.05, false},
        // With a 0.35 m wave the eave stops one step short of a wave.
        StoredCase{"tile_eave_of_a_wave", "metallocherepitsa", std::nullopt, 0.35, 7.85, 0.05,
                   false},
        StoredCase{"tile_eave_at_its_limit", "metallocherepitsa", std::nullopt, 0.34, 7.85, 0.34,
                   true}),
    CaseName{});

TEST(StoredValues, AMaterialEaveThatIsNotANumberCountsAsNone) {
  auto m = groupDefaults("profnastil");
  m.eaveOverhang = nan;
  EXPECT_EQ(tarvex::activeEave(m, "profnastil", {}), 0);
}

tarvex::Skat roof() {
  tarvex::Skat skat;
  skat.id = 1;
  skat.points = {{0, 0}, {12, 0}, {12, 8}, {0, 8}};
  return skat;
}

tarvex::BuiltSheets built(const char *state) {
  return tarvex::buildSheets(roof(), groupDefaults("profnastil"), "profnastil",
                             Json::parse(state).get<SkatState>(), 0);
}

struct LaidCase {
  const char *name;
  const char *state;
};

class UnsoundStates : public testing::TestWithParam<LaidCase> {};

// The sheets of the default layout, edited by nothing.
TEST_P(UnsoundStates, LayTheDefaultLayout) {
  const auto expected = Json(built("{}"));
  EXPECT_EQ(Json(built(GetParam().state)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnsoundStates,
    testing::Values(LaidCase{"row_of_minus_one", R"({"rowHeight": -1})"},
                    LaidCase{"eave_of_minus_three", R"({"eave": -3})"},
                    LaidCase{"eave_of_a_thousand_km", R"({"eave": 1e6})"},
                    LaidCase{"row_of_a_kilometre", R"({"rowHeight": 1000})"},
                    LaidCase{"top_moved_a_thousand_km", R"({"mods": {"s_0_0_0": {"dTop": 1e6}}})"},
                    LaidCase{"bottom_moved_down_a_kilometre",
                             R"({"mods": {"s_0_0_0": {"dBottom": -1000}}})"},
                    LaidCase{"inverted", R"({"mods": {"s_0_0_0": {"dTop": -20}}})"}),
    CaseName{});

// An edit may still shorten a sheet laid longer than the longest sheet.
TEST(UnsoundStates, AnEditWithinTheLimitsStillCounts) {
  const auto sheets = built(R"({"mods": {"s_0_0_0": {"dTop": -0.5}}})").sheets;
  const auto plain = built("{}").sheets;
  ASSERT_FALSE(sheets.empty());
  EXPECT_TRUE(sheets.front().edited);
  EXPECT_NEAR(sheets.front().length, plain.front().length - 0.5, 1e-9);
}

} // namespace
