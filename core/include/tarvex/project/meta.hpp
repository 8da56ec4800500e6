#pragma once
// The order's requisites, shared by both sets of a project, and the texts made of them.
#include "tarvex/json.hpp"

#include <string>

namespace tarvex {

struct ProjectMeta {
  // A JavaScript number, as the page keeps it: numbering by date passes 32 bits.
  double orderNo = 1;
  std::string orderDate; // ISO date: yyyy-mm-dd
  std::string customer;
  std::string company; // the user's own company, the supplier
  std::string responsible;
};

void to_json(Json &json, const ProjectMeta &meta);
void from_json(const Json &json, ProjectMeta &meta);

// ISO date text (four, two and two digits joined by hyphens) of a day that exists:
// "2026-02-31" and "9999-99-99" are not dates.
bool isIsoDate(const std::string &text);

// "2026-10-16" gives "16.10.2026"; any text that is not an ISO date gives "".
std::string fmtDate(const std::string &iso);

// "Заказ №12 от 16.10.2026".
std::string orderTitle(const ProjectMeta &meta);

} // namespace tarvex
