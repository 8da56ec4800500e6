/*
 * Builds spreadsheet cells and writes rows of them as worksheet XML. The three cell makers fill a
 * SheetCell, and worksheetXml turns each row into markup through rowXml and cellXml. Addresses are
 * not stored in the cells: the column comes from a cell's place in its row and the number from the
 * row's place in the vector. Text and formulas go through xmlText on the way out.
 */
#include "tarvex/spec/worksheet.hpp"

#include "tarvex/concat.hpp"
#include "tarvex/numeric_format.hpp"
#include "tarvex/spec/xlsx_names.hpp"

namespace tarvex {
namespace {

bool isForbiddenControl(unsigned char c) {
  // XML 1.0 allows only tab, line feed and carriage return below 0x20; any other such character
  // makes the document malformed.
  return c < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

// U+FFFE and U+FFFF in UTF-8.
bool isNonCharacterAt(std::string_view s, std::size_t i) {
  // Both characters start with EF BF and end in BE or BF; masking off the lowest bit matches the
  // two endings in one test.
  return i + 2 < s.size() && static_cast<unsigned char>(s[i]) == 0xEF &&
         static_cast<unsigned char>(s[i + 1]) == 0xBF &&
         (static_cast<unsigned char>(s[i + 2]) & 0xFE) == 0xBE;
}

// The most a spreadsheet cell holds, counted in UTF-16 units as the spreadsheet counts.
constexpr std::size_t maxCellText = 32767;

// The text cut to the cell's limit, never inside a character: a longer text makes the
// spreadsheet refuse or repair the whole workbook.
std::string_view withinCellLimit(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c & 0xC0) == 0x80) continue; // a continuation byte of the character before
    units += c >= 0xF0 ? 2 : 1;       // four-byte characters take a surrogate pair
    // The cut falls at the first byte of the character that goes over. After 32766 Latin letters a
    // four-byte character would make 32768 units, so it is left out whole.
    if (units > maxCellText) return text.substr(0, i);
  }
  return text;
}

std::string cellRef(std::size_t column, int row) {
  // Works for columns 0 to 25 only: column 2 in row 14 is C14, but 26 would run past Z.
  return std::string(1, static_cast<char>('A' + column)) + std::to_string(row);
}

std::string withRow(const std::string &formula, int row) {
  std::string out;
  for (const char c : formula) out += c == '#' ? std::to_string(row) : std::string(1, c);
  return out;
}

std::string cellXml(const SheetCell &cell, std::size_t column, int row) {
  const std::string head = "<c r=\"" + cellRef(column, row) + "\"" +
                           (cell.kind == SheetCell::Kind::text ? " t=\"inlineStr\"" : "") +
                           " s=\"" + std::to_string(cell.style) + "\">";
  switch (cell.kind) {
  case SheetCell::Kind::text:
    // The text is cut before escaping, because the limit applies to the characters in the cell: an
    // ampersand counts as one, not as the five of its entity.
    return head + "<is><t xml:space=\"preserve\">" + xmlText(withinCellLimit(cell.text)) +
           "</t></is></c>";
  case SheetCell::Kind::number:
    return head + "<v>" + jsNumberText(cell.value) + "</v></c>";
  case SheetCell::Kind::formula:
    // The cached value follows the formula, so a reader that does not calculate still has a figure
    // to show.
    return head + "<f>" + xmlText(withRow(cell.text, row)) + "</f><v>" + jsNumberText(cell.value) +
           "</v></c>";
  }
  return {};
}

std::string rowXml(const SheetRow &row, int number) {
  std::string out = "<row r=\"" + std::to_string(number) + "\"";
  // The height takes effect as a fixed one only with customHeight set; without a height the row
  // uses the sheet's default.
  if (row.height) out += " ht=\"" + jsNumberText(*row.height) + "\" customHeight=\"1\"";
  out += ">";
  for (std::size_t i = 0; i < row.cells.size(); ++i) out += cellXml(row.cells[i], i, number);
  return out + "</row>";
}

} // namespace

SheetCell textCell(std::string text, int style) {
  return {SheetCell::Kind::text, std::move(text), 0, style};
}

SheetCell numberCell(double value, int style) {
  return {SheetCell::Kind::number, {}, value, style};
}

SheetCell formulaCell(std::string formula, double cached, int style) {
  return {SheetCell::Kind::formula, std::move(formula), cached, style};
}

// Escapes quotes as well, so the result fits both element text and a double-quoted attribute.
// Forbidden characters are dropped without a substitute, and other UTF-8 bytes pass through
// unchanged.
std::string xmlText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (isForbiddenControl(static_cast<unsigned char>(c))) continue;
    if (isNonCharacterAt(text, i)) {
      // Two bytes here and one from the loop's own step skip the whole three-byte character.
      i += 2;
      continue;
    }
    switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '"':
      out += "&quot;";
      break;
    default:
      out += c;
    }
  }
  return out;
}

std::string worksheetXml(const std::vector<SheetRow> &rows) {
  std::string data;
  // A row without cells writes nothing, yet the next row still gets its own number, so the gap
  // shows as a blank line.
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (!rows[i].cells.empty()) data += rowXml(rows[i], static_cast<int>(i + 1));
  // Column A is wide for the labels and B to G share one width. The page is fitted to one sheet
  // across, and a fitToHeight of 0 lets it run to as many pages down as needed.
  return concat(
      {XML_DECLARATION, "<worksheet xmlns=\"", NS_MAIN, "\" xmlns:r=\"", NS_OFFICE_REL,
       "\"><sheetPr><pageSetUpPr fitToPage=\"1\"/></sheetPr><sheetViews><sheetView "
       "workbookViewId=\"0\"/></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/><cols><col "
       "min=\"1\" max=\"1\" width=\"36\" customWidth=\"1\"/><col min=\"2\" max=\"7\" "
       "width=\"15\" customWidth=\"1\"/></cols><sheetData>",
       data,
       "</sheetData><pageMargins left=\"0.5\" right=\"0.5\" top=\"0.6\" bottom=\"0.6\" "
       "header=\"0.3\" footer=\"0.3\"/><pageSetup paperSize=\"9\" orientation=\"portrait\" "
       "fitToWidth=\"1\" fitToHeight=\"0\"/></worksheet>"});
}

} // namespace tarvex
