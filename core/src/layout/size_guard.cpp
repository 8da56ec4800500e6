/*
 * Builds the Russian message that names the slopes left uncalculated, in the singular for exactly
 * one id.
 */
#include "tarvex/layout/size_guard.hpp"

namespace tarvex {

std::string tooLargeMessage(const std::vector<int> &ids) {
  std::string list;
  // Ids 3 and 5 become "№3, №5"; the separator depends on the list being empty.
  for (const int id : ids) list += (list.empty() ? "№" : ", №") + std::to_string(id);
  const std::string extent =
      " больше " + std::to_string(static_cast<int>(MAX_SLOPE_EXTENT)) + " м или ";
  const std::string sheets = " больше " + std::to_string(MAX_SHEETS) + " листов.";
  if (ids.size() == 1) return "Скат " + list + " не рассчитан: он" + extent + "требует" + sheets;
  return "Скаты " + list + " не рассчитаны: они" + extent + "требуют" + sheets;
}

} // namespace tarvex
