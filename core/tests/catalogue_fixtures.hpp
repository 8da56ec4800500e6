#pragma once
// Small helpers that build stored catalogues and stamps for the catalogue tests.
#include "tarvex/catalogue/factory_catalog.hpp"
#include "tarvex/json.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace catalogue_fixtures {

using tarvex::Json;

inline std::vector<std::string> idsOf(const Json &list) {
  std::vector<std::string> ids;
  for (const auto &record : list) ids.push_back(record.at("id").get<std::string>());
  return ids;
}

inline std::vector<std::string> allIds(const Json &catalog) {
  std::vector<std::string> ids;
  for (const auto &[group, list] : catalog.items())
    for (const auto &id : idsOf(list)) ids.push_back(id);
  return ids;
}

inline std::vector<std::string> groupKeys(const Json &catalog) {
  std::vector<std::string> keys;
  for (const auto &[group, list] : catalog.items()) keys.push_back(group);
  return keys;
}

inline bool startsWith(const std::string &text, const std::string &prefix) {
  return text.rfind(prefix, 0) == 0;
}

// The factory catalogue with only the records whose ids start with the prefix.
inline Json factoryWithPrefix(const std::string &prefix) {
  Json catalog = tarvex::factoryCatalog();
  for (auto &[group, list] : catalog.items()) {
    Json kept = Json::array();
    for (const auto &record : list)
      if (startsWith(record.at("id").get<std::string>(), prefix)) kept.push_back(record);
    list = kept;
  }
  return catalog;
}

inline void removeRecord(Json &list, const std::string &id) {
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const Json &record) { return record.at("id") == id; }),
             list.end());
}

inline Json *findRecord(Json &list, const std::string &id) {
  for (auto &record : list)
    if (record.at("id") == id) return &record;
  return nullptr;
}

inline std::string stampText(double version, const std::vector<std::string> &ids) {
  return Json{{"version", version}, {"ids", ids}}.dump();
}

// An own record as the wizard stores it, with a field this version does not know.
inline Json ownRecord(const std::string &id, const std::string &maker) {
  return Json::parse(R"({"id":")" + id + R"(","maker":")" + maker +
                     R"(","name":"Мой лист","colour":"RAL 3005","fullWidth":1.2,)"
                     R"("usefulWidth":1.1,"lmax":8,"lmin":0.5,"overlap":0.15})");
}

} // namespace catalogue_fixtures
