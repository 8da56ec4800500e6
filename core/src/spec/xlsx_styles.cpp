/*
 * Builds the styles part of a workbook as one XML string, once, during static initialization.
 * Cells refer to a format by its position, so the rows of CELL_FORMATS must stay in step with the
 * enumerators of XS. stylesXml turns each row into an xf element through cellFormatXml and puts
 * the result after the font, fill and border lists. The rows index those lists by position, so
 * reordering a list means renumbering the table.
 */
#include "tarvex/spec/worksheet.hpp"
#include "tarvex/spec/xlsx_names.hpp"
#include "tarvex/spec/xlsx_package.hpp"

#include <array>

namespace tarvex {
namespace {

struct CellFormat {
  // An id, not a position: 0 and 1 are built into the spreadsheet format, while 164 is declared in
  // stylesXml as 0.000.
  int numFmt;
  int font;
  // Spreadsheet programs expect fills 0 and 1 to be none and gray125, so the first colour of our
  // own is 2.
  int fill;
  int border;
  // Must not be null, and goes into the XML unescaped.
  const char *alignment; // attributes of <alignment>, or empty for none
};

// In the order of XS.
constexpr std::array<CellFormat, 14> CELL_FORMATS{{
    {0, 0, 0, 0, ""},                                                         // text
    {0, 1, 0, 0, ""},                                                         // bold
    {0, 2, 0, 0, ""},                                                         // title
    {164, 0, 0, 1, ""},                                                       // num
    {1, 0, 0, 1, ""},                                                         // integer
    {0, 1, 2, 1, "horizontal=\"center\" vertical=\"center\" wrapText=\"1\""}, // head
    {0, 0, 0, 1, ""},                                                         // cell
    {164, 1, 0, 1, ""},                                                       // numB
    {1, 1, 0, 1, ""},                                                         // intB
    {0, 1, 0, 1, ""},                                                         // cellB
    {164, 0, 0, 0, "horizontal=\"left\""},                                    // param
    {0, 3, 0, 0, ""},                                                         // warn
    {0, 4, 0, 0, ""},                                                         // small
    {1, 0, 0, 1, "horizontal=\"center\""},                                    // idx
}};
// Catches a row added or dropped without its enumerator, but not two rows swapped.
static_assert(CELL_FORMATS.size() == XS::idx + 1);

// The leading space lets calls be chained straight after an element name.
std::string attribute(const char *name, int value) {
  return std::string(" ") + name + "=\"" + std::to_string(value) + "\"";
}

// Each format sets the apply flag for exactly what differs from format 0.
std::string cellFormatXml(const CellFormat &f) {
  std::string out = "<xf" + attribute("numFmtId", f.numFmt) + attribute("fontId", f.font) +
                    attribute("fillId", f.fill) + attribute("borderId", f.border) +
                    attribute("xfId", 0);
  const bool aligned = *f.alignment != '\0';
  // The head row {0, 1, 2, 1, ...} gets the font, fill, border and alignment flags but no
  // applyNumberFormat.
  if (f.numFmt) out += attribute("applyNumberFormat", 1);
  if (f.font) out += attribute("applyFont", 1);
  if (f.fill) out += attribute("applyFill", 1);
  if (f.border) out += attribute("applyBorder", 1);
  if (!aligned) return out + "/>";
  return out + attribute("applyAlignment", 1) + "><alignment " + f.alignment + "/></xf>";
}

std::string font(const std::string &inner) {
  return "<font>" + inner + "<name val=\"Arial\"/><family val=\"2\"/></font>";
}

std::string thinLine(const char *side) {
  return std::string("<") + side + " style=\"thin\"><color rgb=\"FFB0A68F\"/></" + side + ">";
}

std::string stylesXml() {
  std::string xfs;
  for (const CellFormat &f : CELL_FORMATS) xfs += cellFormatXml(f);
  // The schema fixes the order of these sections. The counts of fonts, fills and borders are typed
  // by hand and must follow their lists; the cellXfs count comes from the table.
  return std::string(XML_DECLARATION) + "<styleSheet xmlns=\"" + NS_MAIN + "\">" +
         "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"0.000\"/></numFmts>" +
         "<fonts count=\"5\">" + font("<sz val=\"11\"/>") + font("<b/><sz val=\"11\"/>") +
         font("<b/><sz val=\"14\"/>") + font("<b/><sz val=\"11\"/><color rgb=\"FFC0392B\"/>") +
         font("<sz val=\"9\"/><color rgb=\"FF777777\"/>") + "</fonts>" +
         "<fills count=\"3\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill "
         "patternType=\"gray125\"/></fill><fill><patternFill patternType=\"solid\"><fgColor "
         "rgb=\"FFF3EAD7\"/><bgColor indexed=\"64\"/></patternFill></fill></fills>" +
         "<borders count=\"2\"><border><left/><right/><top/><bottom/><diagonal/></border><border>" +
         thinLine("left") + thinLine("right") + thinLine("top") + thinLine("bottom") +
         "<diagonal/></border></borders>" +
         "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
         "borderId=\"0\"/></cellStyleXfs>" +
         "<cellXfs count=\"" + std::to_string(CELL_FORMATS.size()) + "\">" + xfs + "</cellXfs>" +
         "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" "
         "builtinId=\"0\"/></cellStyles></styleSheet>";
}

} // namespace

const std::string XLSX_STYLES = stylesXml();

} // namespace tarvex
