#pragma once
#include <chrono>
#include <optional>

// When the web engine's renderer dies (out of memory, a crash), the page comes back by a
// reload and the recovery copy offers the work back. A page that dies again within a
// minute would only die again: then the window keeps still and says so.
class RendererCrashes {
public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::seconds calmSpell{60};

  // True when the page should be loaded again after a crash at `when`.
  bool reloadAfterCrashAt(Clock::time_point when);

private:
  std::optional<Clock::time_point> last_;
};
