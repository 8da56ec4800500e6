#include "split_wall.hpp"

#include "tarvex/layout/recompute.hpp"
#include "tarvex/numeric_format.hpp"
#include "tarvex/spec/build_spec_data.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <numeric>
#include <string>

namespace {

using tarvex::Json;
using tarvex::SpecInput;

// A set as the page hands it over: slope 1 and 3 calculated, slope 2 not.
const char *SET = R"({
  "polygons": [
    {"id": 1, "color": "#d6a24c", "points": [{"x":0,"y":0},{"x":4,"y":0},{"x":4,"y":7},{"x":0,"y":7}]},
    {"id": 2, "color": "#5b9bd5", "points": [{"x":0,"y":0},{"x":2,"y":0},{"x":2,"y":2}]},
    {"id": 3, "color": "#7fb069", "points": [{"x":0,"y":0},{"x":3,"y":0},{"x":3,"y":3},{"x":0,"y":3}],
     "holes": [{"label": "b", "points": [{"x":1,"y":1},{"x":2,"y":1},{"x":2,"y":2},{"x":1,"y":2}]}]}
  ],
  "material": {"id": "m", "name": "Профнастил", "usefulWidth": 1, "fullWidth": 1.05, "lmax": 6,
               "lmin": 0.5, "overlap": 0.2, "eaveOverhang": 0.05, "rounding": 0.05,
               "direction": "left_to_right"},
  "groupKey": "profnastil",
  "computed": [1, 3],
  "layoutState": {"3": {"direction": null, "mods": {}, "gdx": 0, "gdy": 0, "rowHeight": null,
                        "eave": 0.07}}
})";

SpecInput set() {
  return Json::parse(SET).get<SpecInput>();
}

std::vector<tarvex::Sheet> sheetsOf(const SpecInput &in, int index) {
  const auto it = in.layoutState.find(in.polygons[index].id);
  return tarvex::buildSheets(in.polygons[index], in.material, in.groupKey,
                             it == in.layoutState.end() ? tarvex::SkatState{} : it->second, 0)
      .sheets;
}

double runOf(const std::vector<tarvex::Sheet> &sheets) {
  return std::accumulate(sheets.begin(), sheets.end(), 0.0,
                         [](double sum, const tarvex::Sheet &s) { return sum + s.length; });
}

TEST(BuildSpecData, LaysEveryCalculatedSlopeAsTheLayoutScreenDoes) {
  const auto in = set();
  const auto d = tarvex::buildSpecData(in);
  ASSERT_EQ(d.rows.size(), 2u);
  EXPECT_EQ(d.missing, (std::vector<int>{2}));
  const auto first = sheetsOf(in, 0);
  EXPECT_EQ(d.rows[0].count, static_cast<int>(first.size()));
  EXPECT_EQ(d.rows[0].run, tarvex::r3(runOf(first)));
  EXPECT_EQ(d.rows[0].len, 7);
  EXPECT_EQ(d.rows[1].area, 8); // 3 × 3 less the 1 × 1 opening
  EXPECT_EQ(d.eaves, (std::vector<std::string>{"№3 — 0.070 м"}));
  int counted = 0;
  for (const auto &l : d.lengths) counted += l.n;
  EXPECT_EQ(counted, d.total.count);
}

struct EditCase {
  const char *name;
  Json mod;
  int countChange;
};

class BuildSpecDataEdits : public testing::TestWithParam<EditCase> {};

// Manual edits count as the layout screen shows them: a split sheet is two sheets, a
// deleted one is gone, a lengthened one counts with its new length.
TEST_P(BuildSpecDataEdits, ManualEditsCount) {
  auto in = set();
  const auto before = tarvex::buildSpecData(in).rows[0];
  const auto sheets = sheetsOf(in, 0);
  ASSERT_FALSE(sheets.empty());
  Json state = {{"mods", {{sheets.front().id, GetParam().mod}}}};
  in.layoutState[1] = state.get<tarvex::SkatState>();
  const auto after = tarvex::buildSpecData(in).rows[0];
  EXPECT_EQ(after.count - before.count, GetParam().countChange) << GetParam().name;
  EXPECT_EQ(after.run, tarvex::r3(runOf(sheetsOf(in, 0)))) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Cases, BuildSpecDataEdits,
                         testing::Values(EditCase{"deleted", {{"deleted", true}}, -1},
                                         EditCase{"split", {{"split", true}}, 1},
                                         EditCase{"lengthened", {{"dTop", 0.3}}, 0}));

// A calculated slope whose stored edits take it past the sheets the engine lays has no
// sheets: the bill lists it with the slopes not laid, and why, instead of a row of its
// whole area with 0 sheets.
TEST(BuildSpecData, ASlopeTheSizeGuardRefusesIsListedAsNotLaid) {
  SpecInput in;
  in.polygons = {split_wall::wall(1), set().polygons[0]};
  in.polygons[1].id = 2;
  in.material = split_wall::siding;
  in.groupKey = "siding";
  in.computed = {1, 2};
  in.layoutState[1] = split_wall::everyPanelSplit();
  const auto d = tarvex::buildSpecData(in);
  ASSERT_EQ(d.rows.size(), 1u);
  EXPECT_EQ(d.rows[0].id, 2);
  EXPECT_EQ(d.missing, (std::vector<int>{1}));
  EXPECT_EQ(d.tooLarge, (std::vector<int>{1}));
  EXPECT_EQ(d.total.area, 28); // the 4 x 7 slope alone
  EXPECT_EQ(d.total.count, d.rows[0].count);
  EXPECT_EQ(Json(d)["tooLarge"], Json::array({1}));
}

TEST(BuildSpecData, WithoutMaterialEverySlopeIsMissing) {
  auto in = set();
  in.material.reset();
  const auto d = tarvex::buildSpecData(in);
  EXPECT_TRUE(d.rows.empty());
  EXPECT_EQ(d.missing, (std::vector<int>{1, 2, 3}));
}

TEST(BuildSpecData, StatesUnderKeysThatAreNoIdsAreIgnored) {
  auto json = Json::parse(SET);
  json["layoutState"]["x"] = {{"eave", 0.2}};
  json["layoutState"]["99999999999"] = {{"eave", 0.2}};
  const auto in = json.get<SpecInput>();
  EXPECT_EQ(in.layoutState.size(), 1u);
}

// A number such as 3.9e66 converted to an int is undefined; such ids name no slope.
TEST(BuildSpecData, CalculatedIdsThatAreNoWholeNumbersAreIgnored) {
  auto json = Json::parse(SET);
  json["computed"] =
      Json::array({1, 3.9e66, -1e300, 2.5, "3", nullptr, 3, std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN()});
  const auto in = json.get<SpecInput>();
  EXPECT_EQ(in.computed, (std::vector<int>{1, 3}));
  EXPECT_EQ(tarvex::buildSpecData(in).missing, (std::vector<int>{2}));
}

} // namespace
