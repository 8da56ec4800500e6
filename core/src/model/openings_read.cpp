#include "tarvex/model/openings_read.hpp"

#include "tarvex/model/hole_check.hpp"
#include "tarvex/model/holes.hpp"

namespace tarvex {

OpeningsRead readOpenings(const Json &raw, const Ring &outline, Ring (*clean)(const Ring &)) {
  OpeningsRead read;
  auto stored = storedOpenings(raw, clean);
  if (stored.size() > MAX_HOLES) {
    read.overLimit = static_cast<int>(stored.size() - MAX_HOLES);
    stored.resize(MAX_HOLES);
  }
  const Skat slope{0, outline, "", std::nullopt};
  std::vector<StoredOpening> kept;
  std::vector<Hole> keptRings; // the kept openings as validateHole takes them
  for (auto &opening : stored) {
    if (validateHole(opening.points, slope, keptRings)) {
      ++read.leftOut;
      continue;
    }
    keptRings.push_back({"", opening.points});
    kept.push_back(std::move(opening));
  }
  read.holes = lettered(kept);
  return read;
}

} // namespace tarvex
