/*
 * Holds the template tables and looks templates up by id. Ordinary and hole templates live in
 * separate tables, so findTemplate does not search the hole table and a caller that accepts both
 * has to try both. Each table is built on the first call and kept until the program ends, which
 * keeps the returned references and pointers valid.
 */
#include "tarvex/templates/tables.hpp"

#include "groups.hpp"

#include <algorithm>

namespace tarvex {

namespace {

std::vector<Template> joined(std::initializer_list<std::vector<Template>> groups) {
  std::vector<Template> all;
  for (const auto &group : groups) all.insert(all.end(), group.begin(), group.end());
  return all;
}

// Returns a pointer into the table itself, so the table must outlive it. The first match wins if
// an id occurs twice, and an unknown id gives null.
const Template *findIn(const std::vector<Template> &table, const std::string &id) {
  const auto it =
      std::find_if(table.begin(), table.end(), [&id](const Template &tpl) { return tpl.id == id; });
  return it == table.end() ? nullptr : &*it;
}

} // namespace

const std::vector<Template> &TEMPLATES() {
  static const auto table = joined({templates::basicTemplates(), templates::cornerTemplates(),
                                    templates::notchTemplates(), templates::complexTemplates()});
  return table;
}

const std::vector<Template> &HOLE_TEMPLATES() {
  static const auto table = templates::holeTemplates();
  return table;
}

// Titles with ids in listed order. A std::nullopt entry holds a place without naming a template,
// so code that walks the ids must test each one before looking it up.
const std::vector<TplGroup> &TEMPLATE_GROUPS() {
  static const std::vector<TplGroup> groups{
      {"Основные",
       {"tri", "rect", "trap", "rtri_bl", "rtri_br", "trap_inv", "rtri_tl", "rtri_tr", "para_r",
        "rtrap_l", "rtrap_r", "para_l", "rtrap_l_inv", "rtrap_r_inv", "vq_top", "vq_top_m",
        "vq_bot", "vq_bot_m"}},
      {"Срезанные углы и фронтоны", {"ch_tl", "ch_tr", "ch_both", "house"}},
      {"Вырезы и уступы",
       {"notch_tl", "notch_tr", "t_shape", "notch_bl", "notch_br", "p_rect", "z_step", "z_step_m",
        "p_trap", "v_rect", "v_trap", "v_hex"}},
      {"Сложные формы",
       {"brk_l", "brk_r", "trap_house", "step_r", "step_l", "mansard", "peak_vr", "peak_vl",
        "tower", "peak_sr", "peak_sl", std::nullopt, "gslant_r", "gslant_l", std::nullopt}},
  };
  return groups;
}

const Template *findTemplate(const std::string &id) {
  return findIn(TEMPLATES(), id);
}

const Template *findHoleTemplate(const std::string &id) {
  return findIn(HOLE_TEMPLATES(), id);
}

} // namespace tarvex
