/*
 * Checks the checksum and the archive writer. zipStore returns the bytes of a whole archive, and
 * testzip::readArchive turns them back into entries whose names, data, flags and stamps are
 * compared. Stamps are tested at two points: as the packed time and date words an entry carries,
 * and as the year a JSON record converts to. Further tests sit on the edges of the format, from no
 * entries to the largest count.
 */
#include "zip_reader.hpp"

#include "tarvex/spec/crc32.hpp"
#include "tarvex/spec/zip_store.hpp"

#include "case_name.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

using tarvex::bytesOf;

TEST(Crc32, PublishedCheckValues) {
  EXPECT_EQ(tarvex::crc32(bytesOf("123456789")), 0xCBF43926u);
  EXPECT_EQ(tarvex::crc32(bytesOf("")), 0u);
  EXPECT_EQ(tarvex::crc32(bytesOf("The quick brown fox jumps over the lazy dog")), 0x414FA339u);
}

TEST(ZipStore, EveryEntryMatchesItsDataInGivenOrder) {
  // Zero would end a C string, 10 and 13 are what text-mode conversion alters, and 0x50 0x4b spell
  // PK, which opens ZIP signatures; all six must come back untouched.
  const tarvex::Bytes binary({0, 255, 10, 13, 0x50, 0x4b});
  const auto zip = tarvex::zipStore({{"a.txt", bytesOf("hello")},
                                     {"папка/файл.xml", bytesOf("<x/>")},
                                     {"bin", binary},
                                     {"empty", {}}},
                                    {});
  const auto entries = testzip::readArchive(zip);
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].name, "a.txt");
  EXPECT_EQ(entries[0].data, "hello");
  EXPECT_EQ(entries[1].name, "папка/файл.xml");
  // The explicit length is needed: built from the pointer alone, the string would stop at the
  // leading zero byte and be empty.
  EXPECT_EQ(entries[2].data, std::string("\0\xff\n\rPK", 6));
  EXPECT_EQ(entries[3].data, "");
  for (const auto &e : entries) EXPECT_EQ(e.flags, 0x0800) << "UTF-8 name flag";
}

TEST(ZipStore, EmptyArchiveIsJustTheEndRecord) {
  const auto zip = tarvex::zipStore({}, {});
  EXPECT_EQ(zip.size(), 22u);
  EXPECT_TRUE(testzip::readArchive(zip).empty());
}

struct StampCase {
  const char *name;
  tarvex::ZipStamp stamp;
  // Hours * 2048 + minutes * 32 + seconds / 2; the date word is (year - 1980) * 512 + month * 32 +
  // day, so 1 January 1980 gives 0 + 32 + 1 = 33.
  std::uint16_t time;
  std::uint16_t date;
};

class DosStamp : public testing::TestWithParam<StampCase> {};

TEST_P(DosStamp, EveryEntryCarriesTheStamp) {
  const auto &c = GetParam();
  const auto entries = testzip::readArchive(tarvex::zipStore({{"x", bytesOf("x")}}, c.stamp));
  EXPECT_EQ(entries.at(0).time, c.time) << c.name;
  EXPECT_EQ(entries.at(0).date, c.date) << c.name;
}

// Each field is held to its own bound before packing: month 13 becomes 12, day 40 becomes 31,
// 24:60:61 becomes 23:59:59. A year outside the range moves to the nearer end and keeps its month
// and day, so 1 January 2200 packs as 127 * 512 + 33.
INSTANTIATE_TEST_SUITE_P(
    Cases, DosStamp,
    testing::Values(
        // 59 seconds are stored as 29: the format keeps two-second steps.
        StampCase{"seconds_59_give_29",
                  {2026, 10, 16, 23, 59, 59},
                  23 * 2048 + 59 * 32 + 29,
                  46 * 512 + 10 * 32 + 16},
        StampCase{"dos_epoch", {1980, 1, 1, 0, 0, 0}, 0, 33},
        StampCase{"odd_second_rounds_down",
                  {2000, 12, 31, 12, 30, 1},
                  12 * 2048 + 30 * 32,
                  20 * 512 + 12 * 32 + 31},
        // 1970 would wrap to 2098; the date holds 1980 to 2107 only.
        StampCase{"before_the_dos_epoch", {1970, 1, 1, 0, 0, 0}, 0, 33},
        StampCase{"the_last_dos_year", {2107, 12, 31, 0, 0, 0}, 0, 127 * 512 + 12 * 32 + 31},
        StampCase{"past_the_last_dos_year", {2200, 1, 1, 0, 0, 0}, 0, 127 * 512 + 33},
        // Out-of-range fields would spill into the next one.
        StampCase{"fields_out_of_range",
                  {2026, 13, 40, 24, 60, 61},
                  23 * 2048 + 59 * 32 + 29,
                  46 * 512 + 12 * 32 + 31}),
    CaseName{});

struct StampRecordCase {
  const char *name;
  tarvex::Json record;
  int year;
};

class StampRecord : public testing::TestWithParam<StampRecordCase> {};

// The page hands the stamp over as a record; a year such as 2e60 converted straight to an
// int would be undefined.
TEST_P(StampRecord, IsHeldWithinTheDosRange) {
  const auto &c = GetParam();
  EXPECT_EQ(c.record.get<tarvex::ZipStamp>().year, c.year);
}

// Text is not parsed, so "2026" in quotes falls back to 1980 just as a missing year or NaN does.
INSTANTIATE_TEST_SUITE_P(Cases, StampRecord,
                         testing::Values(StampRecordCase{"ordinary", {{"year", 2026}}, 2026},
                                         StampRecordCase{"huge", {{"year", 2e60}}, 2107},
                                         StampRecordCase{"huge_negative", {{"year", -2e60}}, 1980},
                                         StampRecordCase{
                                             "not_a_number", {{"year", std::nan("")}}, 1980},
                                         StampRecordCase{"text", {{"year", "2026"}}, 1980},
                                         StampRecordCase{"missing", tarvex::Json::object(), 1980}),
                         CaseName{});

// The format without its 64-bit extension counts entries and name lengths in 16 bits: past
// them it would wrap silently into an archive that reads as something else.
TEST(ZipStore, RefusesWhatTheFormatCannotHold) {
  // One more than 16 bits can count; removing one leaves 65535, the largest count accepted. The
  // entries share the name x, so a repeated name is no ground for refusal.
  std::vector<tarvex::ZipFile> many(65536, tarvex::ZipFile{"x", {}});
  EXPECT_THROW(tarvex::zipStore(many, {}), std::length_error);
  many.pop_back();
  EXPECT_EQ(testzip::readArchive(tarvex::zipStore(many, {})).size(), 65535u);
  EXPECT_THROW(tarvex::zipStore({{std::string(65536, 'n'), {}}}, {}), std::length_error);
  EXPECT_NO_THROW(tarvex::zipStore({{std::string(65535, 'n'), {}}}, {}));
}

} // namespace
