/*
 * Checks the workbook from the rows of its sheet down to the bytes of the archive. The row tests
 * turn the cells from specSheetRows into lines of text, so layout, wording, formulas and cached
 * results are compared together. The next group covers the text written into cells: escaping,
 * forbidden characters and the length limit. The last tests build a whole workbook, unpack it
 * again, and compare the names, order, time stamps and contents of its parts. Row numbers count
 * from 1 in formulas, while the tests index the listing from 0.
 */
#include "case_name.hpp"
#include "spec_fixtures/spec_samples.hpp"
#include "zip_reader.hpp"

#include "tarvex/numeric_format.hpp"
#include "tarvex/spec/spec_xlsx.hpp"
#include "tarvex/spec/worksheet.hpp"
#include "tarvex/spec/xlsx_package.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace specsamples;
using tarvex::SheetCell;
using tarvex::SheetRow;

// A cell as a reader would list it: the text, the number, or "=formula → cached".
std::string shown(const SheetCell &c, int row) {
  switch (c.kind) {
  case SheetCell::Kind::text:
    return c.text;
  case SheetCell::Kind::number:
    return tarvex::jsNumberText(c.value);
  case SheetCell::Kind::formula:
    break;
  }
  std::string formula;
  // A '#' in a formula stands for the cell's own row, so "A#*B#" in row 19 reads as "A19*B19"; a
  // formula without one comes out unchanged.
  for (const char ch : c.text) formula += ch == '#' ? std::to_string(row) : std::string(1, ch);
  return "=" + formula + " → " + tarvex::jsNumberText(c.value);
}

// Row n (from 1) as "A | B | ...", empty for a row that is not written.
std::vector<std::string> listing(const std::vector<SheetRow> &rows) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::string line;
    // The bar is added only once the line has text, so an empty first cell leaves no trace, while
    // an empty cell further on shows as two bars with nothing between, as in the "Итого" row.
    for (const auto &c : rows[i].cells)
      line += (line.empty() ? "" : " | ") + shown(c, static_cast<int>(i + 1));
    out.push_back(line);
  }
  return out;
}

std::vector<std::string> rowsOf(const tarvex::SpecData &d, const tarvex::Material &m,
                                const std::string &group) {
  return listing(tarvex::specSheetRows(d, m, group, meta(), "2026-10-17"));
}

// These lines follow from meta(): its date 2026-10-16 is printed day first. The date at the foot
// of the sheet is a separate argument, the 2026-10-17 passed by rowsOf.
const std::string HEAD[] = {"СПЕЦИФИКАЦИЯ", "Заказ №12 от 16.10.2026", "Поставщик: | ИП Поставщик",
                            "Заказчик: | ООО «Заказчик»"};

TEST(SpecSheetRows, ProfiledSheetWithTwoSlopesAndThreeLengths) {
  // The formulas name rows by their place in this list: the two slopes are rows 13 and 14 and the
  // lengths are rows 19 to 21, so a row added higher up shifts every range below it. The running
  // metres under "Всего" come from the length rows, 7.05 + 19.5 + 18.2 = 44.75, and not from the
  // 40.6 of the slope table.
  const std::vector<std::string> expected{
      HEAD[0],
      HEAD[1],
      HEAD[2],
      HEAD[3],
      "Материал: | Профнастил С-21",
      "",
      "Ширина листа полезная, м | 1",
      "Ширина листа полная, м | 1.051",
      "Нахлёст между листами по длине, м | 0.2",
      "Карнизный свес, м | 0.05",
      "",
      "№ ската | Длина ската, м | S ската, м² | Листов, шт. | Погонных метров | S полезная листов, "
      "м² | S полная листов, м²",
      "1 | 4.5 | 30.25 | 9 | 28.5 | 28.5 | 29.954",
      "2 | 3.2 | 12.8 | 4 | 12.1 | 12.1 | 12.717",
      "Итого |  | =SUM(C13:C14) → 43.05 | =SUM(D13:D14) → 13 | =SUM(E13:E14) → 40.6 | "
      "=SUM(F13:F14) → 40.6 | =SUM(G13:G14) → 42.671",
      "",
      "Листы на заказ",
      "Длина листа, м | Количество, шт. | Погонных метров",
      "2.35 | 3 | =A19*B19 → 7.05",
      "3.25 | 6 | =A20*B20 → 19.5",
      "4.55 | 4 | =A21*B21 → 18.2",
      "Всего | =SUM(B19:B21) → 13 | =SUM(C19:C21) → 44.75",
      "",
      "Расчет произвёл: | Иванов И. И.",
      "Рассчитано в программе Tarvex · 17.10.2026"};
  EXPECT_EQ(rowsOf(twoSlopes(), profiledSheet(), "profnastil"), expected);
}

struct GroupCase {
  const char *name;
  tarvex::Material material;
  const char *group;
  std::vector<std::string> parameters; // rows 7 on, up to the empty row
  const char *lengthHeader;
};

class SpecSheetGroups : public testing::TestWithParam<GroupCase> {};

TEST_P(SpecSheetGroups, ParametersAndHeaderFollowTheGroup) {
  const auto &c = GetParam();
  const auto rows = rowsOf(twoSlopes(), c.material, c.group);
  // Six rows come first: four of heading, the material and an empty one. The slice is only as long
  // as the expected list, so an extra parameter would go unnoticed here; the check for an empty
  // row right after it catches that.
  const std::vector<std::string> params(rows.begin() + 6, rows.begin() + 6 + c.parameters.size());
  EXPECT_EQ(params, c.parameters) << c.name;
  EXPECT_EQ(rows.at(6 + c.parameters.size()), "") << c.name;
  EXPECT_THAT(rows.at(7 + c.parameters.size()),
              testing::StartsWith(std::string("№ ската | ") + c.lengthHeader))
      << c.name;
}

// The wave row needs both the metal tile group and a wave above zero, as the second and third
// cases show by dropping one each. Siding carries the eave of 0.05 copied from the profiled sheet,
// yet its row must not appear.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpecSheetGroups,
    testing::Values(
        GroupCase{"metal_tile_with_wave",
                  metalTile(0.35),
                  "metallocherepitsa",
                  {"Ширина листа полезная, м | 1.1", "Ширина листа полная, м | 1.18",
                   "Длина волны (шаг ступени), м | 0.35", "Нахлёст между листами по длине, м | 0.2",
                   "Карнизный свес, м | 0.05"},
                  "Длина ската, м | "},
        GroupCase{"metal_tile_without_wave",
                  metalTile(0),
                  "metallocherepitsa",
                  {"Ширина листа полезная, м | 1.1", "Ширина листа полная, м | 1.18",
                   "Нахлёст между листами по длине, м | 0.2", "Карнизный свес, м | 0.05"},
                  "Длина ската, м | "},
        GroupCase{"wave_outside_metal_tile_is_ignored",
                  metalTile(0.35),
                  "profnastil",
                  {"Ширина листа полезная, м | 1.1", "Ширина листа полная, м | 1.18",
                   "Нахлёст между листами по длине, м | 0.2", "Карнизный свес, м | 0.05"},
                  "Длина ската, м | "},
        GroupCase{"siding_has_no_eave",
                  siding(),
                  "siding",
                  {"Ширина листа полезная, м | 0.226", "Ширина листа полная, м | 0.25",
                   "Нахлёст между листами по длине, м | 0.2"},
                  "h Фасада, м | "}));

TEST(SpecSheetRows, MaterialWithoutCalculatedSlopesWarnsAboutEverySlope) {
  tarvex::SpecData d;
  d.missing = {1, 2, 3};
  const auto rows = rowsOf(d, profiledSheet(), "profnastil");
  // Four parameters and an empty row end at index 10, so the warning stands where the header of
  // the slope table would. Comparing through to the end also proves that neither table is written.
  const std::vector<std::string> tail(rows.begin() + 11, rows.end());
  const std::vector<std::string> expected{
      "Внимание: скаты №1, №2, №3 не рассчитаны и не вошли в спецификацию.", "",
      "Расчет произвёл: | Иванов И. И.", "Рассчитано в программе Tarvex · 17.10.2026"};
  EXPECT_EQ(tail, expected);
}

TEST(SpecSheetRows, WarningAndEaveNoteFollowTheSlopeTable) {
  tarvex::SpecData d = twoSlopes();
  d.missing = {3};
  d.eaves = {"№1 — 0.070 м", "№2 — 0.100 м"};
  const auto rows = rowsOf(d, profiledSheet(), "profnastil");
  // Index 15 is the row straight after "Итого". A single slope takes the singular wording, and
  // several eave notes share one row, parted by semicolons.
  EXPECT_EQ(rows.at(15), "Внимание: скат №3 не рассчитан и не вошёл в спецификацию.");
  EXPECT_EQ(rows.at(16), "Индивидуальный карнизный свес: №1 — 0.070 м; №2 — 0.100 м.");
  EXPECT_EQ(rows.at(17), "");
  EXPECT_EQ(rows.at(18), "Листы на заказ");
}

TEST(SpecSheetRows, SlopesTheSizeGuardRefusedFollowTheWarningWithTheReason) {
  tarvex::SpecData d = twoSlopes();
  // The refused slopes are in both lists: the general warning names all three, and the second line
  // repeats only 4 and 5 with the reason.
  d.missing = {3, 4, 5};
  d.tooLarge = {4, 5};
  const auto rows = rowsOf(d, profiledSheet(), "profnastil");
  EXPECT_EQ(rows.at(15), "Внимание: скаты №3, №4, №5 не рассчитаны и не вошли в спецификацию.");
  EXPECT_EQ(rows.at(16),
            "Скаты №4, №5 не рассчитаны: они больше 1000 м или требуют больше 20000 листов.");
  EXPECT_EQ(rows.at(17), "");
  EXPECT_EQ(rows.at(18), "Листы на заказ");
}

TEST(SpecSheetRows, EmptyNamesShowDashesAndAnEmptySignature) {
  const auto rows = listing(tarvex::specSheetRows(twoSlopes(), tarvex::Material{}, "profnastil",
                                                  {3, "2026-01-02", "", "", ""}, "bad date"));
  EXPECT_EQ(rows.at(1), "Заказ №3 от 02.01.2026");
  EXPECT_EQ(rows.at(2), "Поставщик: | —");
  EXPECT_EQ(rows.at(3), "Заказчик: | —");
  EXPECT_EQ(rows.at(4), "Материал: | —");
  // Counted from the end, so the check does not depend on how many parameter rows an empty
  // material gives. The signature stays blank where the other names get a dash, and a date that
  // cannot be read prints as nothing.
  EXPECT_EQ(rows.at(rows.size() - 2), "Расчет произвёл: | ");
  EXPECT_EQ(rows.back(), "Рассчитано в программе Tarvex · ");
}

// One sheet of 1.0005 m is listed as 1.000 m but adds 1.001 running metres to the
// slope; the "Всего" cell must still agree with its own formula.
TEST(SpecSheetRows, TotalOfLengthsCachesWhatItsFormulaGives) {
  tarvex::SpecData d;
  d.rows = {{1, 1, 1, 1, 1.001, 1.001, 1.001}};
  d.lengths = {{1.0, 1}};
  d.total = {1, 1, 1.001, 1.001, 1.001};
  const auto rows = rowsOf(d, profiledSheet(), "profnastil");
  // With one slope the length table starts a row earlier than in the two-slope sheet, at row 18,
  // which is index 17.
  EXPECT_EQ(rows.at(17), "1 | 1 | =A18*B18 → 1");
  EXPECT_EQ(rows.at(18), "Всего | =SUM(B18:B18) → 1 | =SUM(C18:C18) → 1");
}

// A calculated slope whose every sheet was deleted leaves no length row; a SUM over the
// rows between the header and "Всего" would then take in its own cell.
TEST(SpecSheetRows, NoSheetsToOrderGiveZeroTotalsWithoutFormulas) {
  tarvex::SpecData d;
  d.rows = {{1, 2, 4, 0, 0, 0, 0}};
  d.total = {4, 0, 0, 0, 0};
  const auto rows = rowsOf(d, profiledSheet(), "profnastil");
  EXPECT_EQ(rows.at(16), "Длина листа, м | Количество, шт. | Погонных метров");
  // "Всего" is itself row 18 here, where the first length would be, so a range from row 18 to the
  // last length row, 17, would include it. Plain zeros take the place of the formulas.
  EXPECT_EQ(rows.at(17), "Всего | 0 | 0");
}

struct TextCase {
  const char *name;
  std::string in;
  std::string out;
};

class XmlText : public testing::TestWithParam<TextCase> {};

TEST_P(XmlText, EscapesAndDropsWhatXmlForbids) {
  EXPECT_EQ(tarvex::xmlText(GetParam().in), GetParam().out) << GetParam().name;
}

// Ampersands are escaped without looking at what follows, so a ready-made entity is escaped a
// second time, and apostrophes stay as they are. The literal is split after \x01 because a hex
// escape would swallow the following b as another digit. U+FFFE and U+FFFF are dropped, while
// their neighbours U+FFFD and U+FFFC must survive.
INSTANTIATE_TEST_SUITE_P(
    Cases, XmlText,
    testing::Values(TextCase{"markup", "A&B \"C\" <D> 'E'", "A&amp;B &quot;C&quot; &lt;D&gt; 'E'"},
                    TextCase{"entity_is_escaped_again", "&amp;", "&amp;amp;"},
                    TextCase{"controls_dropped_whitespace_kept",
                             std::string("a\x01"
                                         "b\x1f\tc\nd\re\x0b\x0c",
                                         11) +
                                 std::string(1, '\0'),
                             "ab\tc\nd\re"},
                    TextCase{"non_characters_dropped", "x\xEF\xBF\xBEy\xEF\xBF\xBFz", "xyz"},
                    TextCase{"other_characters_kept", "№ м² — \xEF\xBF\xBD \xEF\xBF\xBC",
                             "№ м² — \xEF\xBF\xBD \xEF\xBF\xBC"}));

struct LongTextCase {
  const char *name;
  std::string text;
  std::string written;
};

class LongCellText : public testing::TestWithParam<LongTextCase> {};

// A cell holds at most 32,767 characters, as the spreadsheet counts them (a character
// past the basic plane counts twice); a longer one makes it refuse the workbook.
TEST_P(LongCellText, IsCutToTheCellLimitBetweenCharacters) {
  const auto &c = GetParam();
  const std::string xml = tarvex::worksheetXml({SheetRow{{tarvex::textCell(c.text, 0)}, {}}});
  // The sample texts hold no markup characters, so what stands between the tags is the cell's text
  // as cut, with no escaping to undo.
  const std::string open = "<t xml:space=\"preserve\">";
  const auto from = xml.find(open) + open.size();
  EXPECT_EQ(xml.substr(from, xml.find("</t>") - from), c.written);
}

const std::string emoji = "\xF0\x9F\x8F\xA0"; // U+1F3E0, two UTF-16 units

// With 32766 letters the emoji would reach 32768 units, so it is left out, and the b behind it
// does not move up into the free place. With 32765 it ends exactly at 32767 and stays, and only
// the b is lost.
INSTANTIATE_TEST_SUITE_P(
    Cases, LongCellText,
    testing::Values(LongTextCase{"at_the_limit", std::string(32767, 'a'), std::string(32767, 'a')},
                    LongTextCase{"one_over", std::string(32768, 'a'), std::string(32767, 'a')},
                    LongTextCase{"cyrillic",
                                 [] {
                                   // The letter is two bytes in UTF-8 but one unit for the limit,
                                   // so 32767 of them stay; a count of bytes would stop at 16383.
                                   std::string s;
                                   for (int i = 0; i < 40000; ++i) s += "ж";
                                   return s;
                                 }(),
                                 [] {
                                   std::string s;
                                   for (int i = 0; i < 32767; ++i) s += "ж";
                                   return s;
                                 }()},
                    // The pair would end one unit past the limit: it goes whole.
                    LongTextCase{"pair_across_the_limit", std::string(32766, 'a') + emoji + "b",
                                 std::string(32766, 'a')},
                    LongTextCase{"pair_at_the_end", std::string(32765, 'a') + emoji + "b",
                                 std::string(32765, 'a') + emoji}),
    CaseName{});

TEST(SpecXlsx, CustomerWithMarkupIsWrittenEscaped) {
  auto m = meta();
  m.customer = "ООО \"Рога & Копыта\" <Юг> 'Север'\x02";
  const auto entries = testzip::readArchive(tarvex::buildSpecXlsx(
      twoSlopes(), profiledSheet(), "profnastil", m, "2026-10-17", {2026, 10, 17, 9, 5, 59}));
  // Part 4 is the worksheet, in the order the next test fixes. Texts stand in the sheet itself,
  // and the closing tag right after 'Север' shows that the control character is gone.
  const std::string &sheet = entries.at(4).data;
  EXPECT_NE(sheet.find("<t xml:space=\"preserve\">ООО &quot;Рога &amp; Копыта&quot; &lt;Юг&gt; "
                       "'Север'</t>"),
            std::string::npos);
}

TEST(SpecXlsx, PackageHoldsTheSixPartsInOrder) {
  const auto entries = testzip::readArchive(tarvex::buildSpecXlsx(
      twoSlopes(), profiledSheet(), "profnastil", meta(), "2026-10-17", {2026, 10, 17, 9, 5, 59}));
  std::vector<std::string> names;
  for (const auto &e : entries) {
    names.push_back(e.name);
    // The prefix ends with the opening bracket of the root element, so nothing may stand between
    // it and the declaration.
    EXPECT_EQ(e.data.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><", 0),
              0u);
    EXPECT_EQ(e.data.find('\n'), std::string::npos) << e.name << " is one line";
    // A zip archive packs the time as hours × 2048 + minutes × 32 + seconds halved, so 59 seconds
    // are stored as 29.
    EXPECT_EQ(e.time, 9 * 2048 + 5 * 32 + 29);
  }
  const std::vector<std::string> expected{"[Content_Types].xml",      "_rels/.rels",
                                          "xl/workbook.xml",          "xl/_rels/workbook.xml.rels",
                                          "xl/worksheets/sheet1.xml", "xl/styles.xml"};
  EXPECT_EQ(names, expected);
  EXPECT_EQ(entries.at(5).data, tarvex::XLSX_STYLES);
}

std::string referencePart(const std::string &name) {
  // The part's name includes its folders, so the fixtures mirror the tree of the archive. Binary
  // mode keeps line ends as they are on every platform. A file that cannot be opened gives an
  // empty string, which fails the comparison.
  std::ifstream in(std::string(TARVEX_FIXTURES_DIR) + "/xlsx/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every part equals the reference workbook's, which LibreOffice and unzip have read;
// only the time stamps of the archive may differ.
TEST(SpecXlsx, PartsEqualTheReferenceWorkbook) {
  // The archive's time is far from the printed date, so a part that took in the clock would differ
  // from the reference; the printed date stays 2026-10-17 because the sheet shows it.
  const auto entries = testzip::readArchive(tarvex::buildSpecXlsx(
      twoSlopes(), profiledSheet(), "profnastil", meta(), "2026-10-17", {2031, 1, 2, 3, 4, 5}));
  // Without this check an archive with fewer parts would pass, since the loop compares only the
  // parts it finds.
  ASSERT_EQ(entries.size(), 6u);
  for (const auto &e : entries) EXPECT_EQ(e.data, referencePart(e.name)) << e.name;
}

} // namespace
