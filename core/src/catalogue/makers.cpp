/*
 * Lists the makers with their factory tables and tells which maker a stored material belongs to.
 * The order of MAKERS is the order in which factoryCatalog and restoreFactoryGroup append records.
 */
#include "tarvex/catalogue/makers.hpp"

namespace tarvex {

constexpr std::array<Maker, 3> MAKERS{{
    {"gl", "Листград", FACTORY_TABLE},
    {"mp", "Сталькров", FACTORY_TABLE_MP},
    {"other", "Прочие", {}},
}};

Json makersJson() {
  Json json = Json::array();
  for (const auto &maker : MAKERS)
    json.push_back(
        {{"key", maker.key}, {"label", maker.label}, {"table", factoryTableJson(maker.table)}});
  return json;
}

std::optional<std::string> makerOf(const Json &material) {
  if (!material.is_object()) return std::nullopt;
  const auto factoryId = material.find("factoryId");
  // A factory id outranks the `maker` field: "mp-mt-02" gives "mp", and an id without that prefix
  // gives "gl".
  if (factoryId != material.end() && factoryId->is_string())
    return factoryId->get_ref<const std::string &>().starts_with("mp-") ? "mp" : "gl";
  const auto maker = material.find("maker");
  if (maker != material.end() && (*maker == "gl" || *maker == "mp"))
    return maker->get<std::string>();
  // Own materials made before makers existed carry no maker.
  return "other";
}

std::string makerLabel(const std::string &key) {
  for (const auto &maker : MAKERS)
    if (maker.key == key) return std::string(maker.label);
  return "";
}

} // namespace tarvex
