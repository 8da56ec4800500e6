/*
 * Checks the built-in catalogue at two stages. Most tests read what factoryCatalog() returns,
 * where group defaults and table rows are already merged into full records: their order, ids,
 * totals, single values and validity. The last test reads a maker's table before that merge, as
 * bare rows. Record counts stand both per group and as a total of 49, so adding a material means
 * changing both places.
 */
#include "case_name.hpp"
#include "catalogue_fixtures.hpp"
#include "tarvex/catalogue/factory_catalog.hpp"
#include "tarvex/catalogue/makers.hpp"
#include "tarvex/material/validate.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace {

using namespace catalogue_fixtures;
using testing::ElementsAre;

// gl and mp are record counts per maker; over the four groups they come to 28 + 21 = 49, the total
// tested further down.
struct GroupCase {
  const char *group;
  const char *code; // the group's part of a factory id
  int gl;
  int mp;
};

class FactoryGroup : public testing::TestWithParam<GroupCase> {};

// Within a group the "gl" records come first, then the "mp" ones, each with its own ids.
TEST_P(FactoryGroup, ListsTheMakersInOrderWithMatchingIds) {
  const auto &c = GetParam();
  const Json list = tarvex::factoryCatalog().at(c.group);
  // A wrong size ends the test here, because the loop tells the maker from the index alone.
  ASSERT_EQ(list.size(), static_cast<std::size_t>(c.gl + c.mp));
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto id = list[i].at("id").get<std::string>();
    // For falts, with gl = 5, indexes 0 to 4 must start with "gl-f-" and index 5 with "mp-f-".
    const std::string prefix = (i < static_cast<std::size_t>(c.gl) ? "gl-" : "mp-");
    EXPECT_TRUE(startsWith(id, prefix + c.code + "-")) << id;
    EXPECT_EQ(list[i].at("factoryId"), id);
    // The maker of a factory record is told from its factoryId, so the record must not carry a
    // second, possibly conflicting, answer.
    EXPECT_FALSE(list[i].contains("maker")) << id;
  }
}

// GroupCase has no `name` field, so CaseName cannot serve here; the group keys are plain letters,
// which test names accept.
INSTANTIATE_TEST_SUITE_P(Groups, FactoryGroup,
                         testing::Values(GroupCase{"metallocherepitsa", "mt", 8, 6},
                                         GroupCase{"falts", "f", 5, 1},
                                         GroupCase{"profnastil", "p", 7, 10},
                                         GroupCase{"siding", "s", 8, 4}),
                         [](const auto &info) { return std::string(info.param.group); });

TEST(FactoryCatalog, HoldsFortyNineUniqueMaterialsInGroupOrder) {
  const Json catalog = tarvex::factoryCatalog();
  // The expected order is not alphabetical, so it holds only while Json keeps keys in the order of
  // insertion.
  EXPECT_THAT(groupKeys(catalog),
              ElementsAre("metallocherepitsa", "falts", "profnastil", "siding"));
  const auto ids = allIds(catalog);
  EXPECT_EQ(ids.size(), 49u);
  // A set drops duplicates, so one repeated id would make it smaller than the list.
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
}

// `expected` is a Json so that one table can hold numbers, text and null.
struct ValueCase {
  const char *name;
  const char *group;
  const char *id;
  const char *field;
  Json expected; // null: the record has no such field
};

class FactoryValue : public testing::TestWithParam<ValueCase> {};

// The group's defaults lie under every row, and a row's further field lies over them.
TEST_P(FactoryValue, LaysDefaultsRowAndFurtherFieldInOrder) {
  const auto &c = GetParam();
  // The list needs a name and a lifetime of its own: findRecord() returns a pointer into it.
  Json list = tarvex::factoryCatalog().at(c.group);
  const Json *record = findRecord(list, c.id);
  ASSERT_NE(record, nullptr);
  // A missing field is read as null, so "absent" can be compared like any other value.
  EXPECT_EQ(record->contains(c.field) ? record->at(c.field) : Json(), c.expected);
}

// Pairs of cases show which layer wins: gl-mt-01 keeps the group's waveLength of 0.35 while
// mp-mt-02 overrides it with 0.4, and gl-p-02 keeps an eaveOverhang of 0.05 while gl-p-01 sets
// 0.0.
INSTANTIATE_TEST_SUITE_P(
    Records, FactoryValue,
    testing::Values(
        ValueCase{"tile_default_wave", "metallocherepitsa", "gl-mt-01", "waveLength", 0.35},
        ValueCase{"tile_own_wave", "metallocherepitsa", "mp-mt-02", "waveLength", 0.4},
        ValueCase{"tile_lap", "metallocherepitsa", "mp-mt-06", "overlap", 0.15},
        ValueCase{"seam_stagger", "falts", "mp-f-01", "staggerOffset", 0.4},
        ValueCase{"seam_row_lmin", "falts", "mp-f-01", "lmin", 1.2},
        ValueCase{"flat_sheet_no_eave", "profnastil", "gl-p-01", "eaveOverhang", 0.0},
        ValueCase{"mp_flat_sheet_no_eave", "profnastil", "mp-p-01", "eaveOverhang", 0.0},
        ValueCase{"sheet_default_eave", "profnastil", "gl-p-02", "eaveOverhang", 0.05},
        ValueCase{"sheet_no_wave", "profnastil", "gl-p-02", "waveLength", nullptr},
        ValueCase{"sheet_no_stagger", "profnastil", "mp-p-10", "staggerOffset", nullptr},
        ValueCase{"sheet_direction", "profnastil", "mp-p-10", "direction", "left_to_right"},
        ValueCase{"siding_direction", "siding", "gl-s-01", "direction", "bottom_to_top"},
        ValueCase{"siding_orientation", "siding", "mp-s-04", "orientation", "horizontal"},
        ValueCase{"siding_no_stagger", "siding", "mp-s-04", "staggerOffset", 0.0},
        ValueCase{"siding_row_width", "siding", "gl-s-07", "fullWidth", 0.366},
        ValueCase{"siding_lap", "siding", "gl-s-07", "overlap", 0.0},
        ValueCase{"siding_keeps_common_eave", "siding", "gl-s-07", "eaveOverhang", 0.05},
        ValueCase{"siding_rounding", "siding", "gl-s-07", "rounding", 0.05}),
    CaseName());

TEST(FactoryCatalog, EveryMaterialPassesTheCheckOfItsGroup) {
  const Json catalog = tarvex::factoryCatalog();
  // The group key goes along with the record because the check depends on the group; std::nullopt
  // means no complaint.
  for (const auto &[group, list] : catalog.items())
    for (const auto &record : list)
      EXPECT_EQ(tarvex::validateMaterial(group, record.get<tarvex::Material>()), std::nullopt)
          << record.at("id");
}

// A row is an array of id, name and four numbers, with an optional seventh element, an object of
// further fields. The first falts row has none, hence size 6, and the third maker's table has no
// rows at all.
TEST(FactoryTables, WriteRowsInTheStoredShape) {
  const Json table = tarvex::factoryTableJson(tarvex::FACTORY_TABLE_MP);
  EXPECT_EQ(table.at("metallocherepitsa").at(1),
            Json::parse(R"(["mp-mt-02","Металлочерепица Терра XL",1.19,1.1,0.5,8.0,)"
                        R"({"waveLength":0.4}])"));
  EXPECT_EQ(table.at("falts").at(0).size(), 6u);
  EXPECT_TRUE(tarvex::factoryTableJson(tarvex::MAKERS[2].table).empty());
}

} // namespace
