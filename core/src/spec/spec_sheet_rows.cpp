/*
 * Lays out the specification as spreadsheet rows and packs them into a workbook. Each helper
 * appends to one shared vector, and a row's position there is its row number in the sheet, so the
 * order of calls in specSheetRows fixes both the look and the ranges used in formulas. Blank rows
 * take up a number too. buildSpecXlsx then passes the rows through worksheetXml and xlsxPackage.
 */
#include "tarvex/layout/size_guard.hpp"
#include "tarvex/numeric_format.hpp"
#include "tarvex/spec/spec_xlsx.hpp"
#include "tarvex/spec/xlsx_package.hpp"

namespace tarvex {
namespace {

using Rows = std::vector<SheetRow>;

int nextRow(const Rows &rows) {
  // Spreadsheet rows count from 1, so after 12 rows the next one is 13.
  return static_cast<int>(rows.size()) + 1;
}

std::string orDash(const std::string &text) {
  return text.empty() ? "—" : text;
}

void labelled(Rows &rows, const char *label, const std::string &value) {
  rows.push_back({{textCell(label), textCell(value, XS::bold)}, {}});
}

// Adds six rows, the last one blank as a spacer.
void head(Rows &rows, const Material &m, const ProjectMeta &meta) {
  rows.push_back({{textCell("СПЕЦИФИКАЦИЯ", XS::title)}, 22});
  rows.push_back({{textCell(orderTitle(meta), XS::bold)}, {}});
  labelled(rows, "Поставщик:", orDash(meta.company));
  labelled(rows, "Заказчик:", orDash(meta.customer));
  labelled(rows, "Материал:", orDash(m.name));
  rows.emplace_back();
}

void parameters(Rows &rows, const Material &m, const std::string &groupKey) {
  const auto param = [&rows](const char *label, std::optional<double> value) {
    // A width or overlap that is not set is shown as 0, not left blank.
    rows.push_back({{textCell(label), numberCell(r3(value.value_or(0)), XS::param)}, {}});
  };
  param("Ширина листа полезная, м", m.usefulWidth);
  param("Ширина листа полная, м", m.fullWidth);
  // This row and the eave row below depend on the material group, so the tables that follow start
  // at varying rows and must find their place through nextRow.
  if (groupKey == "metallocherepitsa" && m.waveLength.value_or(0) > 0)
    param("Длина волны (шаг ступени), м", m.waveLength);
  param("Нахлёст между листами по длине, м", m.overlap);
  if (groupKey != "siding") param("Карнизный свес, м", m.eaveOverhang);
  rows.emplace_back();
}

// The total of rows first to last of a column. Without any row the total is a plain 0: a
// SUM over the empty range would reach back to the total's own cell.
SheetCell sumCell(char column, int first, int last, double cached, int style) {
  if (last < first) return numberCell(0, style);
  // Column C with rows 13 to 15 becomes SUM(C13:C15); the cached value is stored beside the
  // formula.
  return formulaCell(std::string("SUM(") + column + std::to_string(first) + ":" + column +
                         std::to_string(last) + ")",
                     cached, style);
}

void slopeTable(Rows &rows, const SpecData &d, const std::string &groupKey) {
  SheetRow header{{}, 32};
  for (const char *title :
       {"№ ската", groupKey == "siding" ? "h Фасада, м" : "Длина ската, м", "S ската, м²",
        "Листов, шт.", "Погонных метров", "S полезная листов, м²", "S полная листов, м²"})
    header.cells.push_back(textCell(title, XS::head));
  rows.push_back(header);
  // Taken after the header is pushed and before any data row. With six head rows, five parameter
  // rows and the header in row 12, the first slope is in row 13; three slopes then make last 15
  // and put the total in row 16.
  const int first = nextRow(rows);
  for (const SpecRow &r : d.rows)
    rows.push_back({{numberCell(r.id, XS::idx), numberCell(r3(r.len), XS::num),
                     numberCell(r3(r.area), XS::num), numberCell(r.count, XS::integer),
                     numberCell(r3(r.run), XS::num), numberCell(r3(r.useful), XS::num),
                     numberCell(r3(r.full), XS::num)},
                    {}});
  const int last = nextRow(rows) - 1;
  const SpecTotal &t = d.total;
  // The empty second cell holds column B, so the sums stay under their own columns. The letters C
  // to G must follow the order of the cells in the slope rows above.
  rows.push_back({{textCell("Итого", XS::cellB), textCell("", XS::cellB),
                   sumCell('C', first, last, r3(t.area), XS::numB),
                   sumCell('D', first, last, t.count, XS::intB),
                   sumCell('E', first, last, r3(t.run), XS::numB),
                   sumCell('F', first, last, r3(t.useful), XS::numB),
                   sumCell('G', first, last, r3(t.full), XS::numB)},
                  {}});
}

// Picks the singular or plural Russian wording by the count. Slopes 3 and 5 are listed as "№3,
// №5". The caller makes sure the list is not empty.
std::string missingWarning(const std::vector<int> &missing) {
  const bool one = missing.size() == 1;
  std::string list;
  for (const int id : missing) list += (list.empty() ? "№" : ", №") + std::to_string(id);
  return std::string("Внимание: ") + (one ? "скат" : "скаты") + " " + list + " не " +
         (one ? "рассчитан и не вошёл" : "рассчитаны и не вошли") + " в спецификацию.";
}

std::string eaveNote(const std::vector<std::string> &eaves) {
  std::string list;
  for (const std::string &e : eaves) list += (list.empty() ? "" : "; ") + e;
  return "Индивидуальный карнизный свес: " + list + ".";
}

// The "Всего" cells cache what their SUM formulas give from the cells above them, so a
// reader that does not recalculate shows the same figures as one that does.
void lengthTable(Rows &rows, const SpecData &d) {
  rows.emplace_back();
  rows.push_back({{textCell("Листы на заказ", XS::bold)}, {}});
  rows.push_back({{textCell("Длина листа, м", XS::head), textCell("Количество, шт.", XS::head),
                   textCell("Погонных метров", XS::head)},
                  32});
  const int first = nextRow(rows);
  int count = 0;
  double run = 0;
  for (const SpecLength &l : d.lengths) {
    // Each row is rounded before it is added, as the column's cells are: 4 sheets of 2.35 m give
    // 9.4.
    const double metres = r3(l.len * l.n);
    count += l.n;
    run += metres;
    // Each # is replaced by the row's own number when the XML is written, so in row 20 this reads
    // A20*B20.
    rows.push_back({{numberCell(r3(l.len), XS::num), numberCell(l.n, XS::integer),
                     formulaCell("A#*B#", metres, XS::num)},
                    {}});
  }
  // Must be read before the total row is pushed, or the sum would include its own cell.
  const int last = nextRow(rows) - 1;
  rows.push_back({{textCell("Всего", XS::cellB), sumCell('B', first, last, count, XS::intB),
                   sumCell('C', first, last, r3(run), XS::numB)},
                  {}});
}

} // namespace

std::vector<SheetRow> specSheetRows(const SpecData &d, const Material &m,
                                    const std::string &groupKey, const ProjectMeta &meta,
                                    const std::string &today) {
  Rows rows;
  head(rows, m, meta);
  parameters(rows, m, groupKey);
  // When no slope was laid, both tables are left out and the warnings come straight after the
  // parameters.
  if (!d.rows.empty()) slopeTable(rows, d, groupKey);
  if (!d.missing.empty()) rows.push_back({{textCell(missingWarning(d.missing), XS::warn)}, {}});
  // A slope that is too large is also in the missing list, so it appears in both warnings: the
  // first says it was left out, this one says why.
  if (!d.tooLarge.empty()) rows.push_back({{textCell(tooLargeMessage(d.tooLarge), XS::warn)}, {}});
  if (!d.eaves.empty()) rows.push_back({{textCell(eaveNote(d.eaves))}, {}});
  if (!d.rows.empty()) lengthTable(rows, d);
  rows.emplace_back();
  labelled(rows, "Расчет произвёл:", meta.responsible);
  rows.push_back({{textCell("Рассчитано в программе Tarvex · " + fmtDate(today), XS::small)}, {}});
  return rows;
}

Bytes buildSpecXlsx(const SpecData &spec, const Material &material, const std::string &groupKey,
                    const ProjectMeta &meta, const std::string &today, const ZipStamp &stamp) {
  return xlsxPackage(worksheetXml(specSheetRows(spec, material, groupKey, meta, today)), stamp);
}

} // namespace tarvex
