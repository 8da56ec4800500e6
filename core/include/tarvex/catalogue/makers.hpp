#pragma once
// The makers under which the catalogue lists materials, and which maker a record belongs to.
#include "tarvex/catalogue/factory_tables.hpp"
#include "tarvex/json.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tarvex {

struct Maker {
  std::string_view key;
  std::string_view label;
  FactoryTable table; // empty for makers without factory materials
};

// In the order in which their materials are listed and restored.
extern const std::array<Maker, 3> MAKERS;

Json makersJson();

// The maker of a stored record; nullopt when no record is given.
std::optional<std::string> makerOf(const Json &material);

// The maker's label, or an empty text for a key that names no maker.
std::string makerLabel(const std::string &key);

} // namespace tarvex
