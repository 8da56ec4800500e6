#include "tarvex/layout/params.hpp"

namespace tarvex {

// The shift keys act in screen directions: with the axes swapped (horizontal siding) the
// horizontal shift moves the joints along the wall and the vertical shift the rows, and
// the sign follows the mirror so that a shift right or up always moves the layout that way.
std::optional<LayoutParams> layoutParams(const MaybeMaterial &m, const std::string &groupKey,
                                         const SkatState &st) {
  if (!m) return std::nullopt;
  const std::string direction = activeDirection(m, groupKey, st);
  const std::string orient = activeOrient(m, groupKey, st);
  const bool swap = orient == "h";
  const bool flipU = direction == "right_to_left" || (swap && direction == "top_to_bottom");
  const bool flipV = !swap && direction == "top_to_bottom";

  LayoutParams params;
  params.usefulWidth = m->usefulWidth;
  params.fullWidth = m->fullWidth;
  params.direction = direction;
  params.orient = orient;
  params.eaveOverhang = activeEave(m, groupKey, st);
  params.overlap = m->overlap;
  params.lmax = activeRowHeight(m, groupKey, st);
  // The top piece of a column may use the whole longest sheet unless a row height was set.
  params.topCap = soundRowHeight(m, groupKey, st) ? st.rowHeight : m->lmax;
  params.lmin = m->lmin;
  params.rounding = m->rounding;
  params.waveStep = activeWave(m, groupKey, st);
  params.offsetU = (flipU ? -1 : 1) * (swap ? st.gdy : st.gdx);
  params.offsetV = (flipV ? -1 : 1) * (swap ? st.gdx : st.gdy);
  params.staggerOffset = activeStagger(m, groupKey, st);
  params.staggerTier = st.staggerTier != 0 ? 1 : 0;
  return params;
}

} // namespace tarvex
