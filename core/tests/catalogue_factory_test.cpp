#include "catalogue_fixtures.hpp"
#include "tarvex/catalogue/factory_catalog.hpp"
#include "tarvex/catalogue/makers.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace {

using namespace catalogue_fixtures;
using testing::ElementsAre;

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
  ASSERT_EQ(list.size(), static_cast<std::size_t>(c.gl + c.mp));
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto id = list[i].at("id").get<std::string>();
    const std::string prefix = (i < static_cast<std::size_t>(c.gl) ? "gl-" : "mp-");
    EXPECT_TRUE(startsWith(id, prefix + c.code + "-")) << id;
    EXPECT_EQ(list[i].at("factoryId"), id);
    EXPECT_FALSE(list[i].contains("maker")) << id;
  }
}

INSTANTIATE_TEST_SUITE_P(Groups, FactoryGroup,
                         testing::Values(GroupCase{"metallocherepitsa", "mt", 8, 6},
                                         GroupCase{"falts", "f", 5, 1},
                                         GroupCase{"profnastil", "p", 7, 10},
                                         GroupCase{"siding", "s", 8, 4}),
                         [](const auto &info) { return std::string(info.param.group); });

TEST(FactoryCatalog, HoldsFortyNineUniqueMaterialsInGroupOrder) {
  const Json catalog = tarvex::factoryCatalog();
  EXPECT_THAT(groupKeys(catalog),
              ElementsAre("metallocherepitsa", "falts", "profnastil", "siding"));
  const auto ids = allIds(catalog);
  EXPECT_EQ(ids.size(), 49u);
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
}

TEST(FactoryTables, WriteRowsInTheStoredShape) {
  const Json table = tarvex::factoryTableJson(tarvex::FACTORY_TABLE_MP);
  EXPECT_EQ(table.at("metallocherepitsa").at(1),
            Json::parse(R"(["mp-mt-02","Металлочерепица Терра XL",1.19,1.1,0.5,8.0,)"
                        R"({"waveLength":0.4}])"));
  EXPECT_EQ(table.at("falts").at(0).size(), 6u);
  EXPECT_TRUE(tarvex::factoryTableJson(tarvex::MAKERS[2].table).empty());
}

} // namespace
