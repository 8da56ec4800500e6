#include "zip_reader.hpp"

#include "tarvex/spec/crc32.hpp"
#include "tarvex/spec/zip_store.hpp"

#include <gtest/gtest.h>

namespace {

using tarvex::bytesOf;

TEST(Crc32, PublishedCheckValues) {
  EXPECT_EQ(tarvex::crc32(bytesOf("123456789")), 0xCBF43926u);
  EXPECT_EQ(tarvex::crc32(bytesOf("")), 0u);
  EXPECT_EQ(tarvex::crc32(bytesOf("The quick brown fox jumps over the lazy dog")), 0x414FA339u);
}

TEST(ZipStore, EveryEntryMatchesItsDataInGivenOrder) {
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

INSTANTIATE_TEST_SUITE_P(Cases, DosStamp,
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
                                       20 * 512 + 12 * 32 + 31}));

} // namespace
