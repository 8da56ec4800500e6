#pragma once
// The factory catalogue as records, its version and the corrections of older versions.
#include "tarvex/catalogue/factory_tables.hpp"
#include "tarvex/json.hpp"
#include "tarvex/material/material.hpp"

#include <array>
#include <string_view>

namespace tarvex {

// Raised whenever the factory materials change, so that an update gives users the new ones.
inline constexpr int FACTORY_VERSION = 3;

// A factory value corrected in a later version; applied only while a record still holds `from`.
struct FactoryFix {
  int since;
  std::string_view group;
  std::string_view id;
  std::string_view field;
  double from;
  double to;
};

extern const std::array<FactoryFix, 1> FACTORY_FIXES;

Json factoryFixesJson();

// A new record: the group's defaults, then the row's id, name and sizes, then its further field.
Material factoryMaterial(std::string_view group, const FactoryRow &row);

// Group key -> the factory records of every maker, in maker order within each group.
Json factoryCatalog();

} // namespace tarvex
