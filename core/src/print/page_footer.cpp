/*
 * Works out the figures printed under a slope's drawing and writes them as JSON. Lengths and areas
 * are summed as doubles and turned into text with three decimals only at the end, so rounding does
 * not build up. The side rows come from the outline first, then from each hole, and the column
 * count and size flags follow from how many rows were kept.
 */
#include "tarvex/print/slope_page.hpp"

#include "tarvex/model/names.hpp"
#include "tarvex/spec/ring_area.hpp"
#include "tarvex/to_fixed.hpp"

#include <algorithm>
#include <cmath>

namespace tarvex {
namespace {

std::string f3(double value) {
  return toFixed(value, 3);
}

// The footer's side rows stop here: five rows a column in a box some 100 mm wide shows a
// few dozen at most and cuts off the rest, and a page of thousands of rows would take the
// preview seconds to lay out.
constexpr std::size_t MAX_SIDE_ROWS = 100;

// The limit counts rows already present, so all rings share it: after an outline of 98 sides, the
// holes get two rows together. The modulo adds the closing side from the last point to the first,
// and names count from 1.
template <typename NameOf>
void addSides(std::vector<SideRow> &rows, const Ring &ring, const NameOf &nameOf) {
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n && rows.size() < MAX_SIDE_ROWS; ++i) {
    const Point &a = ring[i];
    const Point &b = ring[(i + 1) % n];
    rows.push_back({nameOf(static_cast<int>(i) + 1), f3(std::hypot(b.x - a.x, b.y - a.y))});
  }
}

// The extent along y, not the length of any side.
double heightOf(const Ring &ring) {
  if (ring.empty()) return 0;
  const auto [lo, hi] = std::minmax_element(
      ring.begin(), ring.end(), [](const Point &a, const Point &b) { return a.y < b.y; });
  return hi->y - lo->y;
}

} // namespace

PageFooter slopePageFooter(const SlopePage &page) {
  PageFooter f;
  const Skat &skat = page.skat;
  f.lengthLabel = page.groupKey == "siding" ? "h Фасада" : "Длина ската";
  f.length = f3(heightOf(skat.points));
  double area = ringAreaAbs(skat.points);
  if (skat.holes)
    for (const auto &hole : *skat.holes) area -= ringAreaAbs(hole.points);
  f.area = f3(area);
  double run = 0;
  for (const auto &sheet : page.sheets) run += sheet.length;
  f.count = static_cast<int>(page.sheets.size());
  f.run = f3(run);
  // A missing material or an unset width counts as 0, which makes the product 0 too.
  const auto widthOf = [&page](const std::optional<double> Material::*field) {
    return page.material ? (*page.material.*field).value_or(0) : 0;
  };
  f.useful = f3(run * widthOf(&Material::usefulWidth));
  f.full = f3(run * widthOf(&Material::fullWidth));
  addSides(f.sides, skat.points, skatSideName);
  if (skat.holes)
    for (const auto &hole : *skat.holes)
      addSides(f.sides, hole.points, [&hole](int k) { return holeSideName(hole.label, k); });
  // Five rows a column, rounded up, but at least two columns: 11 rows give 15 / 5 = 3. This must
  // follow the last addSides call.
  const int rows = static_cast<int>(f.sides.size());
  f.columns = std::max(2, (rows + 4) / 5);
  f.manySides = rows > 15;
  f.smallRows = rows > 20;
  return f;
}

void to_json(Json &json, const SideRow &row) {
  json = Json{{"name", row.name}, {"length", row.length}};
}

void to_json(Json &json, const PageFooter &f) {
  json = Json{{"lengthLabel", f.lengthLabel},
              {"length", f.length},
              {"area", f.area},
              {"count", f.count},
              {"run", f.run},
              {"useful", f.useful},
              {"full", f.full},
              {"sides", f.sides},
              {"columns", f.columns},
              {"manySides", f.manySides},
              {"smallRows", f.smallRows}};
}

} // namespace tarvex
