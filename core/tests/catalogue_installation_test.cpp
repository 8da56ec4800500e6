/*
 * Follows installFactoryCatalog() through the states a start can find: no stamp, a current one, an
 * older one, an unreadable one, and a damaged catalogue beside a readable one. Both inputs are
 * stored texts, and the result carries the new catalogue, the new stamp and the names of what has
 * to be written. The stamp's ids decide what a missing factory record means: listed, the user
 * deleted it and it stays away; not listed, it was never given and is added. Several cases spell
 * the current version as 3, so a new FACTORY_VERSION means revisiting them.
 */
#include "case_name.hpp"
#include "catalogue_fixtures.hpp"
#include "tarvex/catalogue/installation.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace catalogue_fixtures;
using tarvex::installFactoryCatalog;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Kept in catalogue order, which the stamp check below compares too. Tests that need a shorter
// list work on a copy.
const auto factoryIds = allIds(tarvex::factoryCatalog());

// The stamp lists the full factory set even when the user's catalogue lacks some of it; that is
// how a deletion is remembered at the next start. The order of `writes` is checked as well: stamp
// first, then catalogue.
void expectCurrentStampWrittenFirst(const tarvex::Installation &result) {
  EXPECT_EQ(result.stamp.version, tarvex::FACTORY_VERSION);
  EXPECT_THAT(result.stamp.ids, ElementsAreArray(factoryIds));
  EXPECT_THAT(result.writes, ElementsAre("stamp", "catalog"));
}

// std::nullopt stands for nothing stored, which is a different input from an empty text.
struct FirstStartCase {
  const char *name;
  std::optional<std::string> catalog;
};

class FirstStart : public testing::TestWithParam<FirstStartCase> {};

// Without a stamp the program has never installed its catalogue: whatever was stored goes.
TEST_P(FirstStart, InstallsExactlyTheFactoryCatalogue) {
  const auto result = installFactoryCatalog(GetParam().catalog, std::nullopt);
  EXPECT_EQ(result.catalog, tarvex::factoryCatalog());
  EXPECT_EQ(factoryIds.size(), 49u);
  expectCurrentStampWrittenFirst(result);
}

// The last case is well-formed and holds a user's record, yet it gives the same result as no
// catalogue at all: only the missing stamp counts.
INSTANTIATE_TEST_SUITE_P(
    StoredCatalogues, FirstStart,
    testing::Values(FirstStartCase{"nothing_stored", std::nullopt},
                    FirstStartCase{"empty_text", ""}, FirstStartCase{"not_json", "{oops"},
                    FirstStartCase{"earlier_entries",
                                   R"({"profnastil":[{"id":"m_1_aaaaa","name":"Старый"}]})"}),
    CaseName());

TEST(SecondStart, ChangesAndWritesNothing) {
  const auto first = installFactoryCatalog(std::nullopt, std::nullopt);
  // Catalogue and stamp are turned into text and passed back in, as they would come from storage.
  // The empty `writes` then shows that a round trip leaves nothing to update.
  const auto second = installFactoryCatalog(first.catalog.dump(), Json(first.stamp).dump());
  EXPECT_EQ(second.catalog, first.catalog);
  EXPECT_TRUE(second.writes.empty());
  EXPECT_EQ(second.stamp.version, tarvex::FACTORY_VERSION);
}

TEST(Upgrade, FromVersionOneAddsTheNewMakerAndKeepsTheUsersChoices) {
  Json stored = factoryWithPrefix("gl-");
  // Taken before the removal below, so the stamp still lists gl-p-02. That makes its absence a
  // deletion by the user, not a material never given.
  const auto glIds = allIds(stored);
  ASSERT_EQ(glIds.size(), 28u);
  removeRecord(stored["profnastil"], "gl-p-02");
  const Json own = ownRecord("m_1_aaaaa", "other");
  stored["profnastil"].push_back(own);

  const auto result = installFactoryCatalog(stored.dump(), stampText(1, glIds));

  // New records go behind what the user has, own records included: six gl sheets, the own one at
  // index 6, then the ten mp sheets. gl-p-02 does not come back.
  EXPECT_THAT(idsOf(result.catalog.at("profnastil")),
              ElementsAre("gl-p-01", "gl-p-03", "gl-p-04", "gl-p-05", "gl-p-06", "gl-p-07",
                          "m_1_aaaaa", "mp-p-01", "mp-p-02", "mp-p-03", "mp-p-04", "mp-p-05",
                          "mp-p-06", "mp-p-07", "mp-p-08", "mp-p-09", "mp-p-10"));
  // Comparing the dumped text also catches a change in field order or number form (8 against 8.0),
  // besides the loss of the unknown `colour`.
  EXPECT_EQ(result.catalog.at("profnastil").at(6).dump(), own.dump());
  EXPECT_EQ(allIds(result.catalog).size(), 49u); // 27 + 21 factory, 1 own
  expectCurrentStampWrittenFirst(result);
}

struct WaveFixCase {
  const char *name;
  double stampVersion;
  std::optional<double> storedWave; // nullopt: the user deleted the record
  bool givenBefore;                 // the stamp lists the record
  std::optional<double> expectedWave;
};

// One record, mp-mt-02, had its waveLength changed from 0.35 to 0.4. An older stamp lets the old
// value be corrected; any other value is taken as the user's own.
class WaveFix : public testing::TestWithParam<WaveFixCase> {};

TEST_P(WaveFix, CorrectsOnlyTheOldFactoryValue) {
  const auto &c = GetParam();
  Json stored = tarvex::factoryCatalog();
  Json &tiles = stored["metallocherepitsa"];
  if (c.storedWave)
    (*findRecord(tiles, "mp-mt-02"))["waveLength"] = *c.storedWave;
  else
    removeRecord(tiles, "mp-mt-02");
  auto ids = factoryIds;
  // erase() needs a valid position; find() succeeds because the id is part of the factory list.
  if (!c.givenBefore) ids.erase(std::find(ids.begin(), ids.end(), "mp-mt-02"));

  const auto result = installFactoryCatalog(stored.dump(), stampText(c.stampVersion, ids));

  // A copy that can be changed, as findRecord() takes its list by non-const reference.
  Json list = result.catalog.at("metallocherepitsa");
  const Json *record = findRecord(list, "mp-mt-02");
  // Presence is compared first. In the deleted case both sides are absent, and the block below is
  // skipped because there is no wave to read.
  ASSERT_EQ(record != nullptr, c.expectedWave.has_value()) << c.name;
  if (record) {
    EXPECT_EQ(record->at("waveLength").get<double>(), *c.expectedWave) << c.name;
  }
}

// A value off by 5e-10 still counts as the old 0.35, while 0.38 does not. With stamp version 3
// even an exact 0.35 stays, since the correction belongs to the upgrade.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaveFix,
    testing::Values(WaveFixCase{"old_factory_value", 2, 0.350, true, 0.400},
                    WaveFixCase{"old_value_within_tolerance", 2, 0.350 + 5e-10, true, 0.400},
                    WaveFixCase{"user_set_value", 2, 0.380, true, 0.380},
                    WaveFixCase{"deleted_by_user", 2, std::nullopt, true, std::nullopt},
                    WaveFixCase{"never_given_comes_fresh", 2, std::nullopt, false, 0.400},
                    WaveFixCase{"current_stamp_touches_nothing", 3, 0.350, true, 0.350}),
    CaseName());

// In factory order mp-mt-02 is the tenth tile, behind eight gl ones and mp-mt-01. Coming in
// through an upgrade it lands last instead, so the user's present order is not disturbed.
TEST(WaveFix, AppendsARecordNeverGivenAtTheEndOfItsGroup) {
  Json stored = tarvex::factoryCatalog();
  removeRecord(stored["metallocherepitsa"], "mp-mt-02");
  auto ids = factoryIds;
  ids.erase(std::find(ids.begin(), ids.end(), "mp-mt-02"));
  const auto result = installFactoryCatalog(stored.dump(), stampText(2, ids));
  EXPECT_EQ(result.catalog.at("metallocherepitsa").back().at("id"), "mp-mt-02");
}

struct DamagedStampCase {
  const char *name;
  std::string stamp;
};

// Unlike a missing stamp, which discards the stored catalogue, a stamp that is present but
// unreadable keeps it.
class DamagedStamp : public testing::TestWithParam<DamagedStampCase> {};

// A stamp that cannot be read must not cost the user the materials they made or edited.
TEST_P(DamagedStamp, KeepsTheStoredCatalogueAndAddsOnlyWhatItLacks) {
  // Siding starts with 12 records, loses gl-s-02 and gains an own one, so 12 are stored. No list
  // of given ids can be read, so gl-s-02 counts as never given and returns at index 12, making 13;
  // the edited lmax of gl-s-01 survives.
  Json stored = tarvex::factoryCatalog();
  removeRecord(stored["siding"], "gl-s-02");
  (*findRecord(stored["siding"], "gl-s-01"))["lmax"] = 3;
  stored["siding"].push_back(ownRecord("m_1_aaaaa", "gl"));

  const auto result = installFactoryCatalog(stored.dump(), GetParam().stamp);

  const Json &siding = result.catalog.at("siding");
  EXPECT_EQ(siding.size(), 13u);
  EXPECT_EQ(siding.at(0).at("lmax"), 3);
  EXPECT_EQ(siding.at(11).at("id"), "m_1_aaaaa");
  EXPECT_EQ(siding.at(12).at("id"), "gl-s-02");
  EXPECT_EQ(result.catalog.at("profnastil"), stored.at("profnastil"));
  expectCurrentStampWrittenFirst(result);
}

// The last two stamps are valid JSON but not objects, so parsing alone does not make a stamp
// readable.
INSTANTIATE_TEST_SUITE_P(Stamps, DamagedStamp,
                         testing::Values(DamagedStampCase{"cut_short", R"({"version":3,"id)"},
                                         DamagedStampCase{"empty_text", ""},
                                         DamagedStampCase{"json_null", "null"},
                                         DamagedStampCase{"json_list", "[3]"}),
                         CaseName());

// Text that does not parse and JSON that is not an object both read as an empty catalogue. As
// `writes` is empty, the stored text itself is left as it was.
TEST(DamagedCatalogue, WithACurrentStampStaysEmptyAndWritesNothing) {
  for (const auto &text : {"{oops", "[1,2]", "42", ""}) {
    const auto result = installFactoryCatalog(text, stampText(3, factoryIds));
    EXPECT_EQ(result.catalog, Json::object()) << text;
    EXPECT_TRUE(result.writes.empty()) << text;
  }
}

// A group that the stored catalogue lacks gets only the factory materials never given, like
// any other: what the stamp lists was given once and may have been deleted.
TEST(Upgrade, GivesAMissingGroupOnlyWhatTheStampLacks) {
  // The stamp lists 48 of the 49 ids, so only mp-mt-02 may appear, whether the catalogue is
  // damaged, empty or lacks the group.
  auto ids = factoryIds;
  ids.erase(std::find(ids.begin(), ids.end(), "mp-mt-02"));
  for (const auto &text : {"{oops", "{}", R"({"siding":[]})"}) {
    const auto result = installFactoryCatalog(text, stampText(2, ids));
    EXPECT_THAT(allIds(result.catalog), ElementsAre("mp-mt-02")) << text;
    expectCurrentStampWrittenFirst(result);
  }
}

// Installation converts to Json implicitly here. The version is a literal 3, so this test pins the
// stored number itself and not just its agreement with FACTORY_VERSION.
TEST(Installation, WritesTheStoredShapes) {
  const Json json = installFactoryCatalog(std::nullopt, std::nullopt);
  EXPECT_THAT(groupKeys(json), ElementsAre("catalog", "stamp", "writes"));
  EXPECT_EQ(json.at("stamp").at("version"), 3);
  EXPECT_EQ(json.at("stamp").at("ids").size(), 49u);
}

} // namespace
