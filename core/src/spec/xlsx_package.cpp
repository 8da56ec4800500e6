/*
 * Wraps finished worksheet XML into a complete xlsx file, which is a ZIP archive of XML parts.
 * xlsxPackage adds the content types, the workbook, the styles and the relationship files that
 * link them. Part names and relationship ids are repeated across these pieces, so a change to one
 * must be made in the others.
 */
#include "tarvex/spec/xlsx_package.hpp"

#include "tarvex/concat.hpp"
#include "tarvex/spec/xlsx_names.hpp"

namespace tarvex {
namespace {

// The shared start of three content types; it ends in a dot so that each use appends only its own
// ending.
const std::string SHEETML = "application/vnd.openxmlformats-officedocument.spreadsheetml.";
const std::string REL_TYPE = concat({NS_OFFICE_REL, "/"});

// Part names here begin with a slash, while the same files are named without one in the archive.
std::string contentTypes() {
  return concat(
      {XML_DECLARATION, "<Types xmlns=\"", NS_CONTENT_TYPES,
       "\"><Default Extension=\"rels\" "
       "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default "
       "Extension=\"xml\" ContentType=\"application/xml\"/><Override "
       "PartName=\"/xl/workbook.xml\" ContentType=\"",
       SHEETML, "sheet.main+xml\"/><Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"",
       SHEETML, "worksheet+xml\"/><Override PartName=\"/xl/styles.xml\" ContentType=\"", SHEETML,
       "styles+xml\"/></Types>"});
}

std::string relationship(const char *id, const char *type, const char *target) {
  return concat(
      {"<Relationship Id=\"", id, "\" Type=\"", REL_TYPE, type, "\" Target=\"", target, "\"/>"});
}

std::string relationships(const std::string &inner) {
  return concat({XML_DECLARATION, "<Relationships xmlns=\"", NS_PACKAGE_REL, "\">", inner,
                 "</Relationships>"});
}

std::string workbook() {
  // The sheet's rId1 must match the worksheet relationship in xl/_rels/workbook.xml.rels. Setting
  // fullCalcOnLoad makes the spreadsheet recalculate the formulas on opening.
  return concat(
      {XML_DECLARATION, "<workbook xmlns=\"", NS_MAIN, "\" xmlns:r=\"", NS_OFFICE_REL,
       "\"><sheets><sheet name=\"Спецификация\" sheetId=\"1\" r:id=\"rId1\"/></sheets><calcPr "
       "calcId=\"191029\" fullCalcOnLoad=\"1\"/></workbook>"});
}

} // namespace

Bytes xlsxPackage(const std::string &worksheet, const ZipStamp &stamp) {
  // Targets are relative to the folder of the part they belong to: the root file names
  // xl/workbook.xml, while the workbook's own file names worksheets/sheet1.xml without the xl
  // prefix.
  const std::vector<ZipFile> files{
      {"[Content_Types].xml", bytesOf(contentTypes())},
      {"_rels/.rels",
       bytesOf(relationships(relationship("rId1", "officeDocument", "xl/workbook.xml")))},
      {"xl/workbook.xml", bytesOf(workbook())},
      {"xl/_rels/workbook.xml.rels",
       bytesOf(relationships(relationship("rId1", "worksheet", "worksheets/sheet1.xml") +
                             relationship("rId2", "styles", "styles.xml")))},
      {"xl/worksheets/sheet1.xml", bytesOf(worksheet)},
      {"xl/styles.xml", bytesOf(XLSX_STYLES)},
  };
  return zipStore(files, stamp);
}

} // namespace tarvex
