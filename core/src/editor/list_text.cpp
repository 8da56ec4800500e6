/*
 * Words the Russian messages about a list of slope numbers, with the noun in the form the count
 * demands, and pairs each listed number with its new one.
 */
#include "tarvex/editor/list_text.hpp"

namespace tarvex {
namespace {

constexpr std::size_t NAMED_IDS = 8;

} // namespace

std::string skatWord(int n) {
  const int last = n % 10;
  const int lastTwo = n % 100;
  // The last digit picks the form, except that 11 to 14 take the last one: 21 gives "скат", 22
  // "ската", 12 "скатов".
  if (last == 1 && lastTwo != 11) return "скат";
  if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return "ската";
  return "скатов";
}

std::string delPopLine(const std::vector<int> &ids) {
  std::string named;
  for (std::size_t i = 0; i < ids.size() && i < NAMED_IDS; ++i) {
    named += (i ? ", №" : "№") + std::to_string(ids[i]);
  }
  // Ten ids are written as the first eight followed by " и ещё 2".
  if (ids.size() > NAMED_IDS) named += " и ещё " + std::to_string(ids.size() - NAMED_IDS);
  if (ids.size() == 1) return "Скат " + named + ".";
  const int count = static_cast<int>(ids.size());
  return "Отмечено " + std::to_string(count) + " " + skatWord(count) + ": " + named + ".";
}

std::vector<Renumbering> renumberMap(const std::vector<int> &ids) {
  std::vector<Renumbering> steps;
  steps.reserve(ids.size());
  // The new number is the position counted from 1: ids 2, 5 give 2 to 1 and 5 to 2. An id that
  // keeps its number still gets a step.
  for (std::size_t i = 0; i < ids.size(); ++i) steps.push_back({ids[i], static_cast<int>(i) + 1});
  return steps;
}

void to_json(Json &json, const Renumbering &step) {
  json = Json{{"from", step.from}, {"to", step.to}};
}

} // namespace tarvex
