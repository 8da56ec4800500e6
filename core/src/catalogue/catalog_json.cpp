/*
 * Finds records by id in a catalogue's JSON lists and makes a group's list on demand. Types are
 * tested before values are read, so a malformed record counts as no match instead of throwing.
 */
#include "catalog_json.hpp"

#include <string>

namespace tarvex {
namespace {

bool hasId(const Json &record, std::string_view id) {
  if (!record.is_object()) return false;
  const auto it = record.find("id");
  return it != record.end() && it->is_string() && it->get_ref<const std::string &>() == id;
}

} // namespace

bool isFactoryRecord(const Json &record) {
  if (!record.is_object()) return false;
  const auto it = record.find("factoryId");
  return it != record.end() && it->is_string();
}

// The reference points into `catalog`, so what a caller pushes lands there directly.
Json &groupList(Json &catalog, std::string_view group) {
  Json &list = catalog[std::string(group)];
  if (!list.is_array()) list = Json::array();
  return list;
}

bool hasRecord(const Json &list, std::string_view id) {
  if (!list.is_array()) return false;
  for (const auto &record : list)
    if (hasId(record, id)) return true;
  return false;
}

Json *findRecord(Json &list, std::string_view id) {
  if (!list.is_array()) return nullptr;
  for (auto &record : list)
    if (hasId(record, id)) return &record;
  return nullptr;
}

} // namespace tarvex
