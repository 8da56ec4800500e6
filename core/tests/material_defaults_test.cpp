/*
 * Checks how a material record is completed with default values for its group. An empty record
 * shows the defaults alone, a partly filled one shows that given values win, and the completed
 * records are then passed to the validator so that the two sets of rules cannot drift apart. The
 * last test fixes the order of the groups.
 */
#include "tarvex/material/defaults.hpp"

#include "tarvex/material/groups.hpp"
#include "tarvex/material/validate.hpp"

#include "case_name.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tarvex::Json;
using tarvex::Material;

// The name serves both as the test's name and as the group key passed to the call.
struct DefaultsCase {
  const char *name;
  Json expected;
};

class WithMaterialDefaults : public testing::TestWithParam<DefaultsCase> {};

TEST_P(WithMaterialDefaults, LaysTheGroupExtrasOverTheCommonValues) {
  const Json filled = tarvex::withMaterialDefaults(GetParam().name, Material{});
  // An empty material still writes its id and name, so the comparison needs them too.
  Json expected = {{"id", ""}, {"name", ""}};
  expected.update(GetParam().expected);
  EXPECT_EQ(filled, expected);
}

const Json common = {{"fullWidth", 1.18}, {"usefulWidth", 1.1},
                     {"lmax", 8},         {"lmin", 0.5},
                     {"overlap", 0.15},   {"eaveOverhang", 0.05},
                     {"rounding", 0.05},  {"direction", "left_to_right"}};

// Works on a copy; an extra with a key already in the common values replaces it.
Json commonWith(const Json &extras) {
  Json out = common;
  out.update(extras);
  return out;
}

// Siding replaces five common values, such as the full width 1.18 by 0.2, and adds two; an unknown
// group gets the common values without an error.
INSTANTIATE_TEST_SUITE_P(
    Groups, WithMaterialDefaults,
    testing::Values(DefaultsCase{"profnastil", common},
                    DefaultsCase{"metallocherepitsa", commonWith({{"waveLength", 0.35}})},
                    DefaultsCase{"falts", commonWith({{"staggerOffset", 0.4}})},
                    DefaultsCase{"siding", commonWith({{"fullWidth", 0.2},
                                                       {"usefulWidth", 0.176},
                                                       {"lmax", 6},
                                                       {"overlap", 0},
                                                       {"direction", "bottom_to_top"},
                                                       {"staggerOffset", 0},
                                                       {"orientation", "horizontal"}})},
                    DefaultsCase{"unknown_group", common}),
    CaseName{});

// An eave of 0 is a given value and must not be taken for a missing one, whereas the absent
// overlap becomes 0.15. A field the material does not know, the colour, survives the trip to Json
// and back.
TEST(WithMaterialDefaults, KeepsTheRecordsOwnValues) {
  const Material own = Json::parse(R"({"id":"gl-p-01","factoryId":"gl-p-01","name":"С8",
      "fullWidth":1.2,"usefulWidth":1.15,"lmax":8,"lmin":0.5,"eaveOverhang":0,"colour":"red"})")
                           .get<Material>();
  const Material filled = tarvex::withMaterialDefaults("profnastil", own);
  EXPECT_EQ(filled.eaveOverhang, 0.0);
  EXPECT_EQ(filled.fullWidth, 1.2);
  EXPECT_EQ(filled.overlap, 0.15);
  EXPECT_EQ(filled.factoryId, "gl-p-01");
  EXPECT_EQ(Json(filled)["colour"], "red");
}

TEST(WithMaterialDefaults, GivesMaterialsThatPassValidation) {
  for (const auto &[group, entry] : tarvex::GROUPS.items())
    EXPECT_EQ(tarvex::validateMaterial(group, tarvex::withMaterialDefaults(group, Material{})),
              std::nullopt)
        << group;
}

// Alphabetical order would put falts first, so this fails if the groups are ever kept in a
// container that sorts its keys.
TEST(Groups, StandInTheOrderOfTheWizardTiles) {
  std::vector<std::string> labels;
  for (const auto &[key, group] : tarvex::GROUPS.items())
    labels.push_back(key + " " + group.at("label").get<std::string>());
  EXPECT_EQ(labels,
            (std::vector<std::string>{"profnastil Профнастил", "metallocherepitsa Металлочерепица",
                                      "falts Фальцевая кровля", "siding Сайдинг"}));
}

} // namespace
