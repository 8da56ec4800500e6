/*
 * Pins how a material record is traced to its maker and how a maker key becomes a display label. A
 * factoryId decides first, then a known `maker` field, and what remains falls to "other". Labels
 * are looked up separately, by key.
 */
#include "case_name.hpp"
#include "catalogue_fixtures.hpp"
#include "tarvex/catalogue/makers.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using tarvex::Json;

// std::nullopt means there is no record to judge; a record whose maker is unknown gives "other"
// instead.
struct MakerCase {
  const char *name;
  const char *record;
  std::optional<std::string> maker;
};

class MakerOf : public testing::TestWithParam<MakerCase> {};

TEST_P(MakerOf, NamesTheMakerOfARecord) {
  const auto &c = GetParam();
  EXPECT_EQ(tarvex::makerOf(Json::parse(c.record)), c.maker) << c.name;
}

// With a factoryId, "mp-p-01" gives "mp" and anything without that maker's prefix gives "gl", even
// "x-01". Without one, a missing, unknown or non-text `maker` gives "other" and must not throw.
INSTANTIATE_TEST_SUITE_P(
    Records, MakerOf,
    testing::Values(MakerCase{"no_record", "null", std::nullopt},
                    MakerCase{"factory_mp", R"({"id":"mp-p-01","factoryId":"mp-p-01"})", "mp"},
                    MakerCase{"factory_gl", R"({"id":"gl-p-01","factoryId":"gl-p-01"})", "gl"},
                    MakerCase{"factory_id_decides_over_maker_field",
                              R"({"factoryId":"gl-f-01","maker":"mp"})", "gl"},
                    MakerCase{"any_other_factory_id_is_gl", R"({"factoryId":"x-01"})", "gl"},
                    MakerCase{"own_mp", R"({"id":"m_1_abcde","maker":"mp"})", "mp"},
                    MakerCase{"own_gl", R"({"id":"m_1_abcde","maker":"gl"})", "gl"},
                    MakerCase{"own_other", R"({"id":"m_1_abcde","maker":"other"})", "other"},
                    MakerCase{"old_own_without_maker", R"({"id":"m_1_abcde","name":"Лист"})",
                              "other"},
                    MakerCase{"own_unknown_maker", R"({"maker":"xyz"})", "other"},
                    MakerCase{"own_maker_not_text", R"({"maker":5})", "other"}),
    CaseName());

struct LabelCase {
  const char *key;
  const char *label;
};

class MakerLabel : public testing::TestWithParam<LabelCase> {};

TEST_P(MakerLabel, LabelsKnownMakersOnly) {
  EXPECT_EQ(tarvex::makerLabel(GetParam().key), GetParam().label);
}

// Unknown and empty keys give an empty label, not an error. LabelCase has no `name` field, so
// these cases are numbered from 0.
INSTANTIATE_TEST_SUITE_P(Keys, MakerLabel,
                         testing::Values(LabelCase{"gl", "Листград"}, LabelCase{"mp", "Сталькров"},
                                         LabelCase{"other", "Прочие"}, LabelCase{"", ""},
                                         LabelCase{"xyz", ""}));

} // namespace
