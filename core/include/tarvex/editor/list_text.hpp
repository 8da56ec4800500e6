#pragma once
// The slope list's words and numbering.
#include "tarvex/json.hpp"

#include <string>
#include <vector>

namespace tarvex {

// "скат", "ската" or "скатов" for a count.
std::string skatWord(int n);

// The delete pop-up's line for the ticked ids (ascending): "Скат №2." for one,
// "Отмечено 2 ската: №2, №5." for several; past eight ids " и ещё " and the rest's count.
std::string delPopLine(const std::vector<int> &ids);

// Ids 1..n in list order: the new id of each slope, by its old one.
struct Renumbering {
  int from = 0;
  int to = 0;
};
std::vector<Renumbering> renumberMap(const std::vector<int> &ids);

void to_json(Json &json, const Renumbering &step);

} // namespace tarvex
