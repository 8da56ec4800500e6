/*
 * Allows a reload unless the previous crash, reloaded or not, is under a minute old.
 */
#include "renderer_crashes.hpp"

bool RendererCrashes::reloadAfterCrashAt(Clock::time_point when) {
  const bool again = last_ && when - *last_ < calmSpell;
  last_ = when;
  return !again;
}
