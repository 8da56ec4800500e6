#include "tarvex/catalogue/installation.hpp"

#include "catalog_json.hpp"
#include "tarvex/catalogue/factory_catalog.hpp"
#include "tarvex/json_text.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace tarvex {
namespace {

// How close a stored value must be to the old factory value for a correction to apply.
constexpr double fixTolerance = 1e-9;

enum class StampKind { Missing, Unreadable, Read };

struct StoredStamp {
  StampKind kind;
  FactoryStamp stamp;
};

StoredStamp readStamp(const std::optional<std::string> &text) {
  if (!text) return {StampKind::Missing, {}};
  const Json json = parseOutsideJson(*text);
  if (!json.is_object()) return {StampKind::Unreadable, {}};
  FactoryStamp stamp;
  const auto version = json.find("version");
  if (version != json.end() && version->is_number()) stamp.version = version->get<double>();
  const auto ids = json.find("ids");
  if (ids != json.end() && ids->is_array())
    for (const auto &id : *ids)
      if (id.is_string()) stamp.ids.push_back(id.get<std::string>());
  return {StampKind::Read, stamp};
}

std::vector<std::string> recordIds(const Json &catalog) {
  std::vector<std::string> ids;
  for (const auto &[group, list] : catalog.items())
    for (const auto &record : list) ids.push_back(record.at("id").get<std::string>());
  return ids;
}

using Given = std::function<bool(const Json &list, const std::string &id)>;

// Appends every factory record that this user has not been given yet to the end of its group.
void addFactoryRecords(Json &catalog, const Json &factory, const Given &given) {
  for (const auto &[group, records] : factory.items())
    for (const auto &record : records) {
      const auto &id = record.at("id").get_ref<const std::string &>();
      const auto list = catalog.find(group);
      if (given(list != catalog.end() ? *list : Json::array(), id)) continue;
      groupList(catalog, group).push_back(record);
    }
}

// A correction changes a value only while it still holds the old factory value, so a value
// that the user set stays.
void applyFixes(Json &catalog, double stampVersion) {
  for (const auto &fix : FACTORY_FIXES) {
    if (fix.since <= stampVersion) continue;
    const auto list = catalog.find(std::string(fix.group));
    if (list == catalog.end()) continue;
    Json *record = findRecord(*list, fix.id);
    if (!record) continue;
    const auto value = record->find(std::string(fix.field));
    if (value == record->end() || !value->is_number()) continue;
    if (std::abs(value->get<double>() - fix.from) <= fixTolerance) *value = fix.to;
  }
}

Installation written(Json catalog, const Json &factory) {
  return {std::move(catalog), {FACTORY_VERSION, recordIds(factory)}, {"stamp", "catalog"}};
}

} // namespace

void to_json(Json &json, const FactoryStamp &stamp) {
  json = {{"version", stamp.version}, {"ids", stamp.ids}};
}

void to_json(Json &json, const Installation &installation) {
  json = {{"catalog", installation.catalog},
          {"stamp", installation.stamp},
          {"writes", installation.writes}};
}

Json parseCatalog(const std::optional<std::string> &text) {
  if (!text) return Json::object();
  Json json = parseOutsideJson(*text);
  return json.is_object() ? json : Json::object();
}

Installation installFactoryCatalog(const std::optional<std::string> &catalogText,
                                   const std::optional<std::string> &stampText) {
  const auto [kind, stamp] = readStamp(stampText);
  // Every start after the first: the factory tables are not built at all.
  if (kind == StampKind::Read && stamp.version >= FACTORY_VERSION)
    return {parseCatalog(catalogText), stamp, {}};
  const Json factory = factoryCatalog();
  // The first start of the program with its built-in catalogue.
  if (kind == StampKind::Missing) return written(factory, factory);
  Json catalog = parseCatalog(catalogText);
  // A damaged stamp says nothing about what the user deleted, so keep everything stored.
  if (kind == StampKind::Unreadable) {
    addFactoryRecords(catalog, factory, hasRecord);
    return written(std::move(catalog), factory);
  }
  addFactoryRecords(catalog, factory, [&ids = stamp.ids](const Json &, const std::string &id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  });
  applyFixes(catalog, stamp.version);
  return written(std::move(catalog), factory);
}

} // namespace tarvex
