#pragma once
// The scheme's labels: queued as they are drawn, then pushed apart so that names of short
// neighbouring sides do not cover each other.
#include "tarvex/model/point.hpp"

#include <string>
#include <vector>

namespace tarvex::templates {

enum class Anchor { Start, Middle, End };

struct SchemeLabel {
  std::string text{};
  Point pos{};
  Anchor anchor = Anchor::Middle;
  Point pref{}; // the unit direction to move in when two labels sit on the same spot
  std::string color{};
  bool italic = false;
  bool bold = false;
  Point origin{}; // where it was queued; a label never moves more than 14 px from there
};

// At most 80 passes of moving each overlapping pair 1.2 px apart each.
void pushApart(std::vector<SchemeLabel> &labels);

} // namespace tarvex::templates
