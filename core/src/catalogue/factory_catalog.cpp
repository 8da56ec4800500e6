/*
 * Turns the makers' rows into catalogue records and keeps the corrections that
 * installFactoryCatalog applies to stored ones. restoreFactoryGroup also builds its records
 * through factoryMaterial, so a row gives the same record either way.
 */
#include "tarvex/catalogue/factory_catalog.hpp"

#include "catalog_json.hpp"
#include "tarvex/catalogue/makers.hpp"
#include "tarvex/material/defaults.hpp"

#include <string>

namespace tarvex {

constexpr std::array<FactoryFix, 1> FACTORY_FIXES{{
    {3, "metallocherepitsa", "mp-mt-02", "waveLength", 0.350, 0.400},
}};

Json factoryFixesJson() {
  Json json = Json::array();
  for (const auto &fix : FACTORY_FIXES)
    json.push_back({{"since", fix.since},
                    {"group", fix.group},
                    {"id", fix.id},
                    {"field", fix.field},
                    {"from", fix.from},
                    {"to", fix.to}});
  return json;
}

Material factoryMaterial(std::string_view group, const FactoryRow &row) {
  Material own;
  own.id = std::string(row.id);
  own.factoryId = std::string(row.id);
  own.name = std::string(row.name);
  own.fullWidth = row.fullWidth;
  own.usefulWidth = row.usefulWidth;
  own.lmin = row.lmin;
  own.lmax = row.lmax;
  if (row.further) {
    // The row names its extra field as text, so the value is set through JSON, and before the
    // defaults are applied.
    Json json = own;
    json[std::string(row.further->field)] = row.further->value;
    own = json.get<Material>();
  }
  return withMaterialDefaults(std::string(group), own);
}

Json factoryCatalog() {
  Json catalog = Json::object();
  for (const auto &maker : MAKERS)
    for (const auto &[group, rows] : maker.table) {
      Json &list = groupList(catalog, group);
      for (const auto &row : rows) list.push_back(factoryMaterial(group, row));
    }
  return catalog;
}

} // namespace tarvex
