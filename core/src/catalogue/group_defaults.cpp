/*
 * Gives a Material with its default member values, whichever group is asked for.
 */
#include "group_defaults.hpp"

namespace tarvex {

Material groupDefaults(std::string_view) {
  return Material{};
}

} // namespace tarvex
