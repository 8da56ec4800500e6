/*
 * Turns saved JSON into AppSettings and uses those settings to fill in an order's details.
 * readSettings parses the text and from_json fills the struct, passing each name list through
 * cleanList so that it stays trimmed, unique and capped. mergeSettings reconciles two edited
 * copies against their common base and cleans the merged lists the same way. freshMeta starts a
 * new order from the settings, while normalizeMeta repairs a stored one and falls back on the same
 * next order number.
 */
#include "tarvex/project/settings.hpp"

#include "tarvex/js_convert.hpp"
#include "tarvex/json_text.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace tarvex {
namespace {

std::string trim(const std::string &text) {
  const auto first = text.find_first_not_of(" \t\n\v\f\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\n\v\f\r") - first + 1);
}

// The finite check is needed because infinity equals its own truncation and would otherwise pass
// as whole.
bool isWholeAtLeast(double value, double least) {
  return std::isfinite(value) && std::trunc(value) == value && value >= least;
}

// Only a JSON number counts here: the text "7", 7.5 and -1 all give 0, so the next order becomes
// 1.
double storedOrderNo(const Json &settings) {
  const auto it = settings.find("lastOrderNo");
  if (it == settings.end() || !it->is_number()) return 0;
  const double value = it->get<double>();
  return isWholeAtLeast(value, 0) ? value : 0;
}

// parseInt(String(v), 10): the leading decimal integer of the value's text.
double leadingInteger(const Json &value) {
  const std::string text = trim(jsText(value));
  std::size_t at = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
  // With no stray character the search gives npos and substr keeps the whole text. "12/3" gives
  // 12, while "abc" or a lone "-" leaves nothing after the sign and gives NaN.
  const std::size_t digits = text.find_first_not_of("0123456789", at);
  const std::string number = text.substr(0, digits);
  if (number.size() == at) return std::nan("");
  return std::strtod(number.c_str(), nullptr);
}

// An earlier choice wins even if it is no longer in the list; with neither a choice nor a list the
// result is empty.
std::string firstOr(const std::string &chosen, const std::vector<std::string> &list) {
  if (!chosen.empty()) return chosen;
  return list.empty() ? "" : list.front();
}

using Names = std::vector<std::string>;

// Three-way merge: a name survives if both sides have it or if one side added it, and goes if
// either side removed it from the base. With base {A, B}, mine {A, C} and stored {B, D}, A and B
// were each removed by one side, so the result is {C, D}.
Names mergeNames(const Names &base, const Names &mine, const Names &stored) {
  const std::unordered_set<std::string> inBase(base.begin(), base.end());
  const std::unordered_set<std::string> inMine(mine.begin(), mine.end());
  const std::unordered_set<std::string> inStored(stored.begin(), stored.end());
  Names merged;
  for (const auto &name : mine)
    if (inStored.contains(name) || !inBase.contains(name)) merged.push_back(name);
  for (const auto &name : stored)
    if (!inMine.contains(name) && !inBase.contains(name)) merged.push_back(name);
  // Names from mine come first, so when the merged list is over the cap they are the first to be
  // dropped.
  return cleanList(merged);
}

// An edit in mine wins even if stored changed too; stored is used only when mine still equals the
// base. The result refers to one of the arguments and must not outlive them.
const std::string &changedOr(const std::string &base, const std::string &mine,
                             const std::string &stored) {
  return mine != base ? mine : stored;
}

} // namespace

void to_json(Json &json, const AppSettings &s) {
  json = Json{{"customers", s.customers},       {"companies", s.companies},
              {"responsibles", s.responsibles}, {"lastOrderNo", s.lastOrderNo},
              {"lastCompany", s.lastCompany},   {"lastResponsible", s.lastResponsible}};
}

void from_json(const Json &json, AppSettings &s) {
  // Resetting first means that input which is not an object yields defaults, not leftovers from
  // the target's earlier state.
  s = AppSettings{};
  if (!json.is_object()) return;
  const auto list = [&json](const char *key) {
    const auto it = json.find(key);
    return it == json.end() ? std::vector<std::string>{} : cleanList(*it);
  };
  s.customers = list("customers");
  s.companies = list("companies");
  s.responsibles = list("responsibles");
  s.lastOrderNo = storedOrderNo(json);
  s.lastCompany = jsTextField(json, "lastCompany");
  s.lastResponsible = jsTextField(json, "lastResponsible");
}

AppSettings readSettings(const std::optional<std::string> &text) {
  if (!text) return {};
  return parseOutsideJson(*text).get<AppSettings>();
}

// The first of several equal names keeps its place, and comparison happens after trimming, so "Ann
// " and "Ann" are one entry. Input that is not an array gives an empty list.
std::vector<std::string> cleanList(const Json &value) {
  std::vector<std::string> kept;
  if (!value.is_array()) return kept;
  std::unordered_set<std::string> seen;
  for (const auto &entry : value) {
    auto text = trim(jsText(entry));
    if (!text.empty() && seen.insert(text).second) kept.push_back(std::move(text));
  }
  // The cap drops names from the front, so the ones added last are kept.
  if (kept.size() > MAX_REMEMBERED_NAMES)
    kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(MAX_REMEMBERED_NAMES));
  return kept;
}

// The larger order number wins whatever the base held: 12 in mine and 15 in stored give 15, so the
// next order is 16.
AppSettings mergeSettings(const AppSettings &base, const AppSettings &mine,
                          const AppSettings &stored) {
  return {mergeNames(base.customers, mine.customers, stored.customers),
          mergeNames(base.companies, mine.companies, stored.companies),
          mergeNames(base.responsibles, mine.responsibles, stored.responsibles),
          std::max(mine.lastOrderNo, stored.lastOrderNo),
          changedOr(base.lastCompany, mine.lastCompany, stored.lastCompany),
          changedOr(base.lastResponsible, mine.lastResponsible, stored.lastResponsible)};
}

ProjectMeta freshMeta(const AppSettings &settings, const std::string &today) {
  return {settings.lastOrderNo + 1, today, "", firstOr(settings.lastCompany, settings.companies),
          firstOr(settings.lastResponsible, settings.responsibles)};
}

std::optional<ProjectMeta> normalizeMeta(const Json &meta, const AppSettings &settings,
                                         const std::string &today) {
  // An array gets through as well, but field() finds no keys in it and hands back null for each.
  if (!meta.is_object() && !meta.is_array()) return std::nullopt;
  const auto field = [&meta](const char *key) {
    if (!meta.is_object()) return Json();
    const auto it = meta.find(key);
    return it == meta.end() ? Json() : *it;
  };
  ProjectMeta m;
  const double no = leadingInteger(field("orderNo"));
  // NaN fails the whole-number check too, so an unreadable number, 0 or a negative one is replaced
  // by the next free number.
  m.orderNo = isWholeAtLeast(no, 1) ? no : settings.lastOrderNo + 1;
  const std::string dateText = jsText(field("orderDate"));
  m.orderDate = isIsoDate(dateText) ? dateText : today;
  m.customer = jsTextField(meta, "customer");
  m.company = jsTextField(meta, "company");
  m.responsible = jsTextField(meta, "responsible");
  return m;
}

} // namespace tarvex
