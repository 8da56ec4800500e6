/*
 * Empties the stored path under the lock, so of several simultaneous callers just one receives it.
 */
#include "startup_file.hpp"

std::optional<QString> StartupFile::take() {
  const std::lock_guard lock(mutex_);
  // A plain move would leave the optional still holding a value, and a second call would return
  // it.
  return std::exchange(path_, std::nullopt);
}
