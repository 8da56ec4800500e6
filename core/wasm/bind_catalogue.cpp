#include "export.hpp"
#include "export_constant.hpp"

#include "tarvex/catalogue.hpp"

#include <string>

using tarvex::Json;
using tarvex::wasm::exportConstant;
using tarvex::wasm::exportFunction;

namespace {

// The tables as the page reads them: constants, called without arguments.
Json factoryTableGl() {
  return tarvex::factoryTableJson(tarvex::FACTORY_TABLE);
}
Json factoryTableMp() {
  return tarvex::factoryTableJson(tarvex::FACTORY_TABLE_MP);
}

// A row as the page holds it: [id, name, full, useful, Lmin, Lmax, {further}]. The row's
// texts are viewed, not copied, so the record is built while the row lives.
tarvex::Material factoryMaterialOfRow(const std::string &group, const Json &row) {
  tarvex::FactoryRow parsed{row.at(0).get_ref<const std::string &>(),
                            row.at(1).get_ref<const std::string &>(),
                            row.at(2).get<double>(),
                            row.at(3).get<double>(),
                            row.at(4).get<double>(),
                            row.at(5).get<double>(),
                            {}};
  if (row.size() < 7 || row.at(6).empty()) return tarvex::factoryMaterial(group, parsed);
  const auto further = row.at(6).begin();
  parsed.further = tarvex::FurtherField{further.key(), further.value().get<double>()};
  return tarvex::factoryMaterial(group, parsed);
}

} // namespace

EMSCRIPTEN_BINDINGS(catalogue) {
  exportFunction<&factoryTableGl>("FACTORY_TABLE");
  exportFunction<&factoryTableMp>("FACTORY_TABLE_MP");
  exportFunction<&tarvex::makersJson>("MAKERS");
  exportConstant<&tarvex::FACTORY_VERSION>("FACTORY_VERSION");
  exportFunction<&tarvex::factoryFixesJson>("FACTORY_FIXES");
  exportFunction<&tarvex::makerOf>("makerOf");
  exportFunction<&tarvex::makerLabel>("makerLabel");
  exportFunction<&factoryMaterialOfRow>("factoryMaterial");
  exportFunction<&tarvex::factoryCatalog>("factoryCatalog");
  exportFunction<&tarvex::parseCatalog>("parseCatalog");
  exportFunction<&tarvex::installFactoryCatalog>("installFactoryCatalog");
  exportFunction<&tarvex::restoreFactoryGroup>("restoreFactoryGroup");
}
