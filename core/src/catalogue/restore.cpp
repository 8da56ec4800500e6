/*
 * Rebuilds one group in a copy of the catalogue: the chosen maker's factory records come fresh
 * from its table, the other makers' are kept as stored. Records follow the order of MAKERS, with
 * the user's own at the end.
 */
#include "tarvex/catalogue/restore.hpp"

#include "catalog_json.hpp"
#include "tarvex/catalogue/factory_catalog.hpp"
#include "tarvex/catalogue/makers.hpp"

namespace tarvex {
namespace {

void appendFresh(Json &list, const Maker &maker, const std::string &group) {
  for (const auto &[tableGroup, rows] : maker.table) {
    if (tableGroup != group) continue;
    for (const auto &row : rows) list.push_back(factoryMaterial(group, row));
  }
}

void appendKept(Json &list, const Json &old, const Maker &maker) {
  for (const auto &record : old)
    if (isFactoryRecord(record) && makerOf(record) == maker.key) list.push_back(record);
}

} // namespace

Json restoreFactoryGroup(const Json &catalog, const std::string &group, const std::string &maker) {
  Json result = catalog.is_object() ? catalog : Json::object();
  const Json old = groupList(result, group);
  Json list = Json::array();
  // The chosen maker's stored factory records are not copied, so edits to them are lost; an
  // unknown maker key keeps them all.
  for (const auto &each : MAKERS) {
    if (each.key == maker)
      appendFresh(list, each, group);
    else
      appendKept(list, old, each);
  }
  for (const auto &record : old)
    if (!isFactoryRecord(record)) list.push_back(record);
  result[group] = std::move(list);
  return result;
}

} // namespace tarvex
