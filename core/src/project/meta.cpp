#include "tarvex/project/meta.hpp"

#include "tarvex/numeric_format.hpp"
#include "tarvex/record_fields.hpp"

#include <cctype>

namespace tarvex {
namespace {

bool isIsoDate(const std::string &s) {
  if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
  for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

} // namespace

void to_json(Json &json, const ProjectMeta &m) {
  json = Json{{"orderNo", m.orderNo},
              {"orderDate", m.orderDate},
              {"customer", m.customer},
              {"company", m.company},
              {"responsible", m.responsible}};
}

void from_json(const Json &json, ProjectMeta &m) {
  m = ProjectMeta{};
  if (!json.is_object()) return;
  const auto no = json.find("orderNo");
  if (no != json.end() && no->is_number()) m.orderNo = no->get<double>();
  m.orderDate = optionalText(json, "orderDate").value_or("");
  m.customer = optionalText(json, "customer").value_or("");
  m.company = optionalText(json, "company").value_or("");
  m.responsible = optionalText(json, "responsible").value_or("");
}

std::string fmtDate(const std::string &iso) {
  if (!isIsoDate(iso)) return "";
  return iso.substr(8, 2) + "." + iso.substr(5, 2) + "." + iso.substr(0, 4);
}

std::string orderTitle(const ProjectMeta &meta) {
  return "Заказ №" + jsNumberText(meta.orderNo) + " от " + fmtDate(meta.orderDate);
}

} // namespace tarvex
