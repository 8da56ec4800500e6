#include "tarvex/layout/row_ladder.hpp"

#include "tarvex/layout/size_guard.hpp"
#include "tarvex/numeric.hpp"

#include <algorithm>
#include <cmath>

namespace tarvex {
namespace {

constexpr double minAdvance = 1e-6;
constexpr double minPasses = 200;

// A fixed cap of passes would leave the top of a tall slope bare at small row heights,
// so the bound grows with the number of rows the slope can hold.
double passLimit(double top, double vBase, double advance) {
  return std::max(minPasses, std::ceil((top - vBase) / advance) + 2);
}

} // namespace

std::vector<double> ladderJoints(const CutLengths &cuts, double topCapEff,
                                 const LadderInput &input) {
  const double advance = std::max(minAdvance, input.rowHeight - input.overlap);
  const double phase = jsRem(jsRem(input.offsetV, advance) + advance, advance);
  const double top = input.top;
  std::vector<double> joints;
  double cursor = cuts.vBase;
  if (phase > 1e-6) {
    // A short filler row at the eave: the bottom row is never stretched.
    const double firstJoint = cuts.snapDown(cuts.vBase + phase);
    if (firstJoint > cuts.vBase + 1e-6 && firstJoint < top - 1e-6) {
      joints.push_back(firstJoint);
      cursor = firstJoint;
    }
  }
  // One row past the most a layout may have is enough to tell that it is too large.
  const double limit =
      std::min(passLimit(top, cuts.vBase, advance), static_cast<double>(MAX_SHEETS));
  for (double pass = 0; pass < limit && cuts.cutLen(top - cursor) > topCapEff + 1e-6; ++pass) {
    const double joint = cuts.snapDown(std::min(cursor + advance, top));
    if (joint <= cursor + 1e-6) break;
    joints.push_back(joint);
    cursor = joint;
  }
  return joints;
}

std::vector<double> liftedJoints(const std::vector<double> &joints, double stagger, double top) {
  std::vector<double> lifted;
  for (const double joint : joints)
    if (joint + stagger < top - 1e-6) lifted.push_back(joint + stagger);
  return lifted;
}

RowLadder ladderFromJoints(const std::vector<double> &joints, double vBase, double overlap,
                           double top) {
  RowLadder ladder;
  ladder.starts.push_back(vBase);
  for (const double joint : joints) {
    ladder.starts.push_back(joint);
    ladder.ends.push_back(joint + overlap);
  }
  ladder.ends.push_back(top);
  return ladder;
}

} // namespace tarvex
