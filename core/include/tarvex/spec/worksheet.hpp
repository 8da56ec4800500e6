#pragma once
// One SpreadsheetML worksheet from a list of rows: inline strings, numbers in their
// shortest form, formulas with cached values.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvex {

// Indices of the cell formats of the workbook's styles, in their order.
namespace XS {
enum : int {
  text,
  bold,
  title,
  num,
  integer,
  head,
  cell,
  numB,
  intB,
  cellB,
  param,
  warn,
  small,
  idx
};
} // namespace XS

struct SheetCell {
  enum class Kind { text, number, formula };
  Kind kind = Kind::text;
  std::string text; // the text, or the formula, where "#" stands for the cell's row
  double value = 0; // the number, or the formula's cached value
  int style = XS::text;
};

SheetCell textCell(std::string text, int style = XS::text);
SheetCell numberCell(double value, int style);
SheetCell formulaCell(std::string formula, double cached, int style);

// Cells run from column A; a row without cells is not written but keeps its number.
struct SheetRow {
  std::vector<SheetCell> cells;
  std::optional<double> height;
};

// The text as XML character data: &, <, > and " escaped, and the characters that
// XML 1.0 forbids dropped (a name pasted with a control character must not make the
// whole workbook unreadable).
std::string xmlText(std::string_view text);

std::string worksheetXml(const std::vector<SheetRow> &rows);

} // namespace tarvex
