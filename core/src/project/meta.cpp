/*
 * Reads and writes the order details of a project and formats them for display. Reading takes the
 * date as plain text; fmtDate tests it with isIsoDate, so a day that is not in the calendar shows
 * as nothing.
 */
#include "tarvex/project/meta.hpp"

#include "tarvex/numeric_format.hpp"
#include "tarvex/record_fields.hpp"

#include <cctype>
#include <string>

namespace tarvex {
namespace {

bool isIsoDateForm(const std::string &s) {
  if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
  // The cast matters: isdigit is undefined for the negative values that bytes past ASCII take
  // where char is signed.
  for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

int daysInMonth(int year, int month) {
  constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Century years are leap only when divisible by 400: 2000 is, 1900 is not.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

} // namespace

bool isIsoDate(const std::string &s) {
  if (!isIsoDateForm(s)) return false;
  const int year = std::stoi(s.substr(0, 4));
  const int month = std::stoi(s.substr(5, 2));
  const int day = std::stoi(s.substr(8, 2));
  // The month is tested first because daysInMonth indexes its table with it. For 2023-02-29 the
  // last test fails, 29 being past 28.
  return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

void to_json(Json &json, const ProjectMeta &m) {
  json = Json{{"orderNo", m.orderNo},
              {"orderDate", m.orderDate},
              {"customer", m.customer},
              {"company", m.company},
              {"responsible", m.responsible}};
}

void from_json(const Json &json, ProjectMeta &m) {
  // A value that is no object leaves the defaults, not what m held before.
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
