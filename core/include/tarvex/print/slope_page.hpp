#pragma once
// The printed page of one calculated slope: its dimensioned drawing as SVG markup in
// millimetres and the figures of its footer.
#include "tarvex/json.hpp"
#include "tarvex/layout/engine.hpp"
#include "tarvex/material/material.hpp"
#include "tarvex/model/skat.hpp"
#include "tarvex/print/page_geometry.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tarvex {

// A slope with its sheets as the layout pipeline laid them.
struct SlopePage {
  Skat skat;
  std::vector<Sheet> sheets;
  double waveBase = 0;
  std::optional<Material> material;
  std::string groupKey;
  std::string direction = "left_to_right";
};

void from_json(const Json &json, SlopePage &page);

// The outline's points and the four corners of every sheet (sheets stick out past the
// outline, at the eave for instance); all zero for an empty page.
Extent drawingExtent(const SlopePage &page);

// The drawing as one SVG element of class "pp-draw", one unit a millimetre. Every text
// in it is escaped, so the markup parses as XML whatever the labels hold.
std::string slopePageSvg(const SlopePage &page);

struct SideRow {
  std::string name;   // "a1", "b2"...
  std::string length; // metres with three decimals
};

// The footer's figures as printed (three decimals), its side rows and how they are set.
struct PageFooter {
  std::string lengthLabel; // "Длина ската", or "h Фасада" for siding
  std::string length;
  std::string area;
  int count = 0;
  std::string run;
  std::string useful;
  std::string full;
  std::vector<SideRow> sides; // the outline's, then each opening's; the first 100 at most
  int columns = 2;            // text columns of the side rows
  bool manySides = false;     // more than 15 rows widen the footer's last column
  bool smallRows = false;     // more than 20 rows print smaller
};

PageFooter slopePageFooter(const SlopePage &page);

void to_json(Json &json, const SideRow &row);
void to_json(Json &json, const PageFooter &footer);

} // namespace tarvex
