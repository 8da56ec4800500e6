#pragma once
// Whether an opening may be cut into its slope.
#include "tarvex/model/box_tree.hpp"
#include "tarvex/model/indexed_ring.hpp"
#include "tarvex/model/skat.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tarvex {

// Nothing when the ring lies wholly inside the slope and clear of the other openings,
// else the message to show. The other openings are `others` when given (an empty list
// included), else the slope's own; the opening under test must not be among them.
std::optional<std::string>
validateHole(const Ring &ring, const Skat &skat,
             const std::optional<std::vector<Hole>> &others = std::nullopt);

// Openings checked one after another against one slope, as validateHole checks each: the
// outline indexed once, and each opening tried only against the kept openings whose boxes
// meet its own.
class OpeningCheck {
public:
  explicit OpeningCheck(const IndexedRing &outline); // the outline must outlive the check

  // validateHole's answer for the ring against the outline and the openings kept so far.
  std::optional<std::string> problem(const Ring &ring) const;

  // The ring joins the openings that later ones are checked against; it must outlive the
  // check.
  void keep(const Ring &ring);

private:
  struct Kept {
    const Ring *ring;
    Box box;
    mutable std::optional<IndexedRing> index; // built when first needed
  };
  const IndexedRing &outline_;
  std::vector<Kept> kept_;
};

} // namespace tarvex
