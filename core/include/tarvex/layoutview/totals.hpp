#pragma once
// The figures of the slope on the layout screen: the totals strip under the drawing and the
// side-length column beside it.
#include "tarvex/json.hpp"
#include "tarvex/layout/engine.hpp"
#include "tarvex/model/skat.hpp"

#include <string>
#include <vector>

namespace tarvex {

// One block of the side-length column: the ring's title over one row per side.
struct DimBlock {
  std::string title;
  std::vector<std::string> rows;
};

struct LayoutTotals {
  double length = 0;  // vertical span of the outline
  double longest = 0; // longest sheet, 0 without sheets
  int columns = 0;    // highest column index plus 1: emptied columns below it still count
  int rows = 0;       // highest course index plus 1
  int count = 0;
  double metres = 0; // running metres: the sheets' lengths summed
  std::string sum;   // the strip's line of six figures
  std::vector<DimBlock> blocks;
};

// groupKey "siding" names the span a facade's height.
LayoutTotals layoutTotals(const Skat &skat, const std::vector<Sheet> &sheets,
                          const std::string &groupKey);

void to_json(Json &json, const DimBlock &block);
void to_json(Json &json, const LayoutTotals &totals);

} // namespace tarvex
