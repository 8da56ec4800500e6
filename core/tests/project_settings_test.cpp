/*
 * Checks how remembered names and the order's requisites are read from stored JSON, made afresh
 * and merged between two windows. readSettings and normalizeMeta replace a bad field on its own
 * and keep the rest, cleanList holds the rule for name lists, and freshMeta derives a new order
 * from the settings. mergeSettings compares two changed records with the one both started from.
 * Most results are compared as JSON, so one comparison covers a whole record.
 */
#include "tarvex/project/settings.hpp"

#include "case_name.hpp"

#include <gtest/gtest.h>

namespace {

using tarvex::Json;

TEST(ReadSettings, FallsBackFieldByField) {
  // " Иванов " is trimmed and its repeat dropped; null, 0 and "" count as empty, while 5 and true
  // become text. A list given as plain text yields no names, and a lastCompany of 0 yields an
  // empty one.
  const auto s = tarvex::readSettings(R"({"customers":[" Иванов ","Иванов",null,0,"", 5, true],
    "companies":"ООО Кровля","lastOrderNo":12,"lastCompany":0,"lastResponsible":"Петров"})");
  EXPECT_EQ(s.customers, (std::vector<std::string>{"Иванов", "5", "true"}));
  EXPECT_TRUE(s.companies.empty());
  EXPECT_EQ(s.lastOrderNo, 12);
  EXPECT_EQ(s.lastCompany, "");
  EXPECT_EQ(s.lastResponsible, "Петров");
}

TEST(ReadSettings, GivesDefaultsForAnythingUnreadable) {
  for (const std::optional<std::string> &text :
       {std::optional<std::string>(), std::optional<std::string>("{"),
        std::optional<std::string>("[1]"), std::optional<std::string>("\"x\"")}) {
    EXPECT_EQ(Json(tarvex::readSettings(text)), Json(tarvex::AppSettings{}));
  }
}

TEST(ReadSettings, TakesOnlyAWholeOrderNumberOfZeroOrMore) {
  // Text "7" is refused here, although normalizeMeta below accepts an order number as text. 1e999
  // does not fit a double.
  for (const char *value : {"-1", "2.5", "\"7\"", "null", "1e999"})
    EXPECT_EQ(tarvex::readSettings(std::string(R"({"lastOrderNo":)") + value + "}").lastOrderNo, 0)
        << value;
}

TEST(CleanList, KeepsCaseAndDropsLaterRepeats) {
  // " Ab " repeats "Ab" once trimmed, "ab" differs by case, and the inner array is joined into
  // "x,y".
  EXPECT_EQ(tarvex::cleanList(Json::parse(R"(["Ab","ab"," Ab ",false,["x","y"]])")),
            (std::vector<std::string>{"Ab", "ab", "x,y"}));
  EXPECT_TRUE(tarvex::cleanList(Json::parse(R"({"0":"a"})")).empty());
}

// A list past the bound keeps its most recent names, the last ones, counted after repeats
// are dropped; stored settings are read through the same rule.
TEST(CleanList, KeepsTheMostRecentNamesUpToTheBound) {
  Json names = Json::array();
  for (std::size_t i = 0; i < tarvex::MAX_REMEMBERED_NAMES + 100; ++i) {
    names.push_back("Имя " + std::to_string(i));
    // "Имя 0" comes back after each name, yet keeps its first place and is cut with the oldest.
    // With a bound of N there are N + 100 distinct names, so 100 to N + 99 remain; cutting before
    // dropping repeats would leave fewer than N.
    names.push_back("Имя 0");
  }
  const auto kept = tarvex::cleanList(names);
  // front and back on an empty vector are undefined, so a wrong size must stop the test here.
  ASSERT_EQ(kept.size(), tarvex::MAX_REMEMBERED_NAMES);
  EXPECT_EQ(kept.front(), "Имя 100");
  EXPECT_EQ(kept.back(), "Имя " + std::to_string(tarvex::MAX_REMEMBERED_NAMES + 99));
  const auto read = tarvex::readSettings(Json{{"companies", names}}.dump());
  EXPECT_EQ(read.companies, kept);
}

TEST(FreshMeta, TakesTheNextNumberAndTheRememberedNames) {
  tarvex::AppSettings s;
  s.lastOrderNo = 4;
  s.companies = {"Первая", "Вторая"};
  s.lastResponsible = "Петров";
  s.responsibles = {"Сидоров"};
  // The number is 4 + 1 = 5. No last company is set, so the first of the list serves;
  // lastResponsible is set and wins over the list.
  const auto meta = tarvex::freshMeta(s, "2026-12-17");
  EXPECT_EQ(Json(meta), Json::parse(R"({"orderNo":5,"orderDate":"2026-12-17","customer":"",
    "company":"Первая","responsible":"Петров"})"));
}

struct MetaCase {
  const char *name;
  const char *stored;
  const char *expected; // null when refused
};

class NormalizeMeta : public testing::TestWithParam<MetaCase> {};

TEST_P(NormalizeMeta, ChecksEachField) {
  tarvex::AppSettings s;
  s.lastOrderNo = 8;
  const auto meta = tarvex::normalizeMeta(Json::parse(GetParam().stored), s, "2026-12-17");
  // A refused record becomes JSON null, which is how the table writes a refusal.
  EXPECT_EQ(meta ? Json(*meta) : Json(), Json::parse(GetParam().expected)) << GetParam().name;
}

// With 8 as the last number, 9 in a result means the stored number was not taken, as with "-3";
// 12.9 is cut to 12 and " 40abc" read as 40. A date that is dotted or names no real day gives way
// to the date passed in: 2024-02-29 exists, but 2100 is no leap year. 1e21 is read through its
// text, which begins with 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, NormalizeMeta,
    testing::Values(
        MetaCase{"not_an_object", "\"x\"", "null"},
        MetaCase{"number_as_text",
                 R"({"orderNo":"17","orderDate":"2026-01-05","customer":"Иванов"})",
                 R"({"orderNo":17,"orderDate":"2026-01-05","customer":"Иванов","company":"",
                     "responsible":""})"},
        MetaCase{"fraction_cut_dotted_date", R"({"orderNo":12.9,"orderDate":"05.01.2026"})",
                 R"({"orderNo":12,"orderDate":"2026-12-17","customer":"","company":"",
                     "responsible":""})"},
        MetaCase{"zero_negative_and_junk", R"({"orderNo":"-3","customer":0,"company":false,
                     "responsible":12})",
                 R"({"orderNo":9,"orderDate":"2026-12-17","customer":"","company":"",
                     "responsible":"12"})"},
        MetaCase{"leading_digits", R"({"orderNo":" 40abc","orderDate":"2024-02-29"})",
                 R"({"orderNo":40,"orderDate":"2024-02-29","customer":"","company":"",
                     "responsible":""})"},
        // A date must be a day that exists, else the field counts as empty.
        MetaCase{"month_and_day_out_of_range", R"({"orderDate":"9999-99-99"})",
                 R"({"orderNo":9,"orderDate":"2026-12-17","customer":"","company":"",
                     "responsible":""})"},
        MetaCase{"thirty_first_of_february", R"({"orderDate":"2026-02-31"})",
                 R"({"orderNo":9,"orderDate":"2026-12-17","customer":"","company":"",
                     "responsible":""})"},
        MetaCase{"february_29_of_a_common_year", R"({"orderDate":"2100-02-29"})",
                 R"({"orderNo":9,"orderDate":"2026-12-17","customer":"","company":"",
                     "responsible":""})"},
        MetaCase{"exponent_text_reads_its_first_digit", R"({"orderNo":1e21})",
                 R"({"orderNo":1,"orderDate":"2026-12-17","customer":"","company":"",
                     "responsible":""})"}),
    CaseName{});

// Two windows of the program change the settings from the same stored record (`base`);
// the later one's write merges its change into what the earlier one stored.
struct MergeCase {
  const char *name;
  // Rows are filled by position, so the order base, mine, stored, merged matters.
  std::vector<std::string> base, mine, stored, merged;
};

// A name survives when both windows have it, or when one has it and base does not. One that base
// has and either window lacks was removed there and stays removed. This window's names come first,
// then what the other added.
const MergeCase mergeCases[] = {
    {"both_add_a_name",
     {"Иванов"},
     {"Иванов", "Петров"},
     {"Иванов", "Сидоров"},
     {"Иванов", "Петров", "Сидоров"}},
    {"both_add_the_same_name", {}, {"Петров"}, {"Петров"}, {"Петров"}},
    {"this_window_removes_one",
     {"Иванов", "Петров"},
     {"Петров"},
     {"Иванов", "Петров", "Орлов"},
     {"Петров", "Орлов"}},
    {"the_other_window_removed_one",
     {"Иванов", "Петров"},
     {"Иванов", "Петров", "Орлов"},
     {"Петров"},
     {"Петров", "Орлов"}},
    {"nothing_stored_since", {"Иванов"}, {"Иванов", "Петров"}, {"Иванов"}, {"Иванов", "Петров"}},
};

class MergeSettings : public testing::TestWithParam<MergeCase> {};

TEST_P(MergeSettings, KeepsEachWindowsNames) {
  const auto &c = GetParam();
  const auto with = [](const std::vector<std::string> &names) {
    tarvex::AppSettings s;
    // One list fills all three fields, so each must merge by the same rule.
    s.customers = s.companies = s.responsibles = names;
    return s;
  };
  const auto merged = tarvex::mergeSettings(with(c.base), with(c.mine), with(c.stored));
  EXPECT_EQ(merged.customers, c.merged);
  EXPECT_EQ(merged.companies, c.merged);
  EXPECT_EQ(merged.responsibles, c.merged);
}

INSTANTIATE_TEST_SUITE_P(Cases, MergeSettings, testing::ValuesIn(mergeCases), CaseName());

TEST(MergeSettings, TakesTheHigherNumberAndTheNamesThisWindowConfirmed) {
  // Against this base, mine changed the company, so "Фасад" wins; it left the responsible person
  // alone, so the stored "Орлов" stays.
  const tarvex::AppSettings base{{}, {}, {}, 10, "Кровля", "Петров"};
  const tarvex::AppSettings mine{{}, {}, {}, 11, "Фасад", "Петров"};
  const tarvex::AppSettings stored{{}, {}, {}, 14, "Кровля", "Орлов"};
  const auto merged = tarvex::mergeSettings(base, mine, stored);
  EXPECT_EQ(merged.lastOrderNo, 14);
  EXPECT_EQ(merged.lastCompany, "Фасад");
  EXPECT_EQ(merged.lastResponsible, "Орлов");
  // With the roles swapped the higher number is this window's own, and 14 must still win over 11.
  EXPECT_EQ(tarvex::mergeSettings(base, stored, mine).lastOrderNo, 14);
}

} // namespace
