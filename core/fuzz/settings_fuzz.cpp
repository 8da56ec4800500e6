// The stored program settings, the requisites made from them, and their merge with the
// settings another window stored.
#include "tarvex/project/settings.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// A remembered list is bounded, trimmed and free of repeats whatever the stored text held.
void checkList(const std::vector<std::string> &list) {
  if (list.size() > tarvex::MAX_REMEMBERED_NAMES) __builtin_trap();
  std::unordered_set<std::string> seen;
  for (const auto &name : list)
    if (name.empty() || !seen.insert(name).second) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const auto settings =
      tarvex::readSettings(std::string(reinterpret_cast<const char *>(data), size));
  for (const auto *list : {&settings.customers, &settings.companies, &settings.responsibles})
    checkList(*list);
  // Merged with themselves and with the defaults, either side changed.
  const tarvex::AppSettings none;
  for (const auto &merged : {tarvex::mergeSettings(none, settings, settings),
                             tarvex::mergeSettings(settings, none, settings),
                             tarvex::mergeSettings(none, settings, none)})
    for (const auto *list : {&merged.customers, &merged.companies, &merged.responsibles})
      checkList(*list);
  (void)tarvex::Json(tarvex::freshMeta(settings, "2026-12-17")).dump();
  (void)tarvex::Json(settings).dump();
  return 0;
}
