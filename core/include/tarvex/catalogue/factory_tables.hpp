#pragma once
// The built-in materials of the two makers whose catalogues the program carries.
#include "tarvex/json.hpp"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace tarvex {

// A value laid over a factory record after its sizes (a flat profile's eave, a wave).
struct FurtherField {
  std::string_view field;
  double value;
};

// One factory material: id, name, full and useful width, Lmin, Lmax in metres.
struct FactoryRow {
  std::string_view id;
  std::string_view name;
  double fullWidth;
  double usefulWidth;
  double lmin;
  double lmax;
  std::optional<FurtherField> further;
};

struct FactoryGroupRows {
  std::string_view group;
  std::span<const FactoryRow> rows;
};

// A maker's table: its groups in the order metal tile, standing seam, profiled sheet, siding.
using FactoryTable = std::span<const FactoryGroupRows>;

extern const std::array<FactoryGroupRows, 4> FACTORY_TABLE;    // maker "gl"
extern const std::array<FactoryGroupRows, 4> FACTORY_TABLE_MP; // maker "mp"

// The stored shape: group key -> rows, each row [id, name, full, useful, Lmin, Lmax, {further}].
Json factoryTableJson(FactoryTable table);

} // namespace tarvex
