/*
 * Exercises restoreFactoryGroup(), which puts one maker's factory records of one group back to
 * their factory state. The result is ordered by kind: gl records, mp records, then the user's own.
 * Records of the other maker are neither reset nor completed, and other groups stay as they were.
 * Test catalogues are put together from untouched, edited and own records by the small helpers at
 * the top.
 */
#include "case_name.hpp"
#include "catalogue_fixtures.hpp"
#include "tarvex/catalogue/restore.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace catalogue_fixtures;
using testing::ElementsAreArray;

// Written out in factory order, because the restored records must come back in that order.
const std::vector<std::string> mpProfiledSheets = {"mp-p-01", "mp-p-02", "mp-p-03", "mp-p-04",
                                                   "mp-p-05", "mp-p-06", "mp-p-07", "mp-p-08",
                                                   "mp-p-09", "mp-p-10"};

// The id must exist in the group, since the result of findRecord() is dereferenced unchecked. The
// record is returned by value, as the list ends with the function.
Json factoryRecord(const std::string &group, const std::string &id) {
  Json list = tarvex::factoryCatalog().at(group);
  return *findRecord(list, id);
}

// Two fields differ from the factory record, so a restored record can be told from one left alone.
Json editedRecord(const std::string &group, const std::string &id) {
  Json record = factoryRecord(group, id);
  record["lmax"] = 4.5;
  record["name"] = "Изменённый";
  return record;
}

// `head` is a copy that grows and is returned, so calls can be nested without touching the named
// lists.
std::vector<std::string> concat(std::vector<std::string> head,
                                const std::vector<std::string> &tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

TEST(RestoreFactoryGroup, GivesBackOneMakerAndKeepsTheRest) {
  const Json own = ownRecord("m_1_aaaaa", "mp");
  const Json glFirst = editedRecord("profnastil", "gl-p-01");
  // The own record carries maker "mp" and stands first, so the test shows that being restored
  // depends on being a factory record, not on the `maker` field.
  Json catalog = {
      {"profnastil", Json::array({own, editedRecord("profnastil", "mp-p-03"), glFirst})},
      {"falts", Json::array({editedRecord("falts", "mp-f-01")})}};

  const Json restored = tarvex::restoreFactoryGroup(catalog, "profnastil", "mp");

  const Json &list = restored.at("profnastil");
  // Eleven factory records and one own: the single stored gl sheet, ten mp sheets of which nine
  // had been missing, then m_1_aaaaa. The other gl sheets stay missing.
  EXPECT_THAT(idsOf(list),
              ElementsAreArray(concat(concat({"gl-p-01"}, mpProfiledSheets), {"m_1_aaaaa"})));
  // The edited gl sheet keeps its edits because only "mp" was asked for.
  EXPECT_EQ(list.front(), glFirst);
  // Index 3 is mp-p-03: one gl sheet, mp-p-01 and mp-p-02 come before it. Its edits must be gone.
  EXPECT_EQ(list.at(3), factoryRecord("profnastil", "mp-p-03"));
  EXPECT_EQ(list.back().dump(), own.dump()); // unknown fields and their order survive
  EXPECT_EQ(restored.at("falts"), catalog.at("falts"));
}

// An empty `stored` means that the catalogue lacks the group altogether, not that it holds an
// empty list.
struct RestoreCase {
  const char *name;
  const char *group;
  const char *maker;
  std::vector<std::string> stored;
  std::vector<std::string> expected;
};

class RestoreOrder : public testing::TestWithParam<RestoreCase> {};

// Own records are written with ids "m_..."; anything else is a factory record of that id.
TEST_P(RestoreOrder, ListsFactoryByMakerThenOwn) {
  const auto &c = GetParam();
  Json list = Json::array();
  for (const auto &id : c.stored)
    list.push_back(startsWith(id, "m_") ? ownRecord(id, "gl") : factoryRecord(c.group, id));
  Json catalog = Json::object();
  // The key is left out when nothing is stored, so the call has to create the group.
  if (!c.stored.empty()) catalog[c.group] = list;
  const Json restored = tarvex::restoreFactoryGroup(catalog, c.group, c.maker);
  EXPECT_THAT(idsOf(restored.at(c.group)), ElementsAreArray(c.expected)) << c.name;
}

// Restored records take factory order, while the other maker's keep theirs: gl-mt-03 stays ahead
// of gl-mt-01, and gl-mt-02 is not brought back. Maker "other" has no factory records, so nothing
// is added and the stored ones are only grouped.
INSTANTIATE_TEST_SUITE_P(Cases, RestoreOrder,
                         testing::Values(RestoreCase{"deleted_come_back_in_factory_order",
                                                     "falts",
                                                     "gl",
                                                     {"m_1_aaaaa", "gl-f-04", "mp-f-01", "gl-f-02"},
                                                     {"gl-f-01", "gl-f-02", "gl-f-03", "gl-f-04",
                                                      "gl-f-05", "mp-f-01", "m_1_aaaaa"}},
                                         RestoreCase{"missing_group_is_created",
                                                     "siding",
                                                     "mp",
                                                     {},
                                                     {"mp-s-01", "mp-s-02", "mp-s-03", "mp-s-04"}},
                                         RestoreCase{"maker_without_factory_materials_only_sorts",
                                                     "falts",
                                                     "other",
                                                     {"m_1_aaaaa", "mp-f-01", "gl-f-03"},
                                                     {"gl-f-03", "mp-f-01", "m_1_aaaaa"}},
                                         RestoreCase{"other_makers_keep_their_present_order",
                                                     "metallocherepitsa",
                                                     "mp",
                                                     {"gl-mt-03", "gl-mt-01"},
                                                     {"gl-mt-03", "gl-mt-01", "mp-mt-01",
                                                      "mp-mt-02", "mp-mt-03", "mp-mt-04",
                                                      "mp-mt-05", "mp-mt-06"}}),
                         CaseName());

} // namespace
