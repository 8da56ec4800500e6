/*
 * Converts template data to JSON and finds a template's mode by id. The overloads build on one
 * another, so a template writes its modes and demo through theirs. Several optional fields are
 * left out when unset, so a reader must treat a missing key as the default.
 */
#include "tarvex/templates/template.hpp"

namespace tarvex {

// The pointer refers into this template's modes and is valid only while they stay in place; an
// unknown id gives null.
const TplMode *Template::mode(const std::string &modeId) const {
  for (const auto &m : modes)
    if (m.id == modeId) return &m;
  return nullptr;
}

void to_json(Json &json, const TplMode &mode) {
  json = Json{{"id", mode.id}, {"name", mode.name}, {"inputs", mode.inputs}, {"hint", mode.hint}};
}

void to_json(Json &json, const TplDemo &demo) {
  json = Json{{"mode", demo.mode}, {"v", demo.v}};
}

void to_json(Json &json, const TplGuide &guide) {
  json = Json{{"a", guide.a}, {"b", guide.b}};
  if (guide.label) json["label"] = *guide.label;
  if (guide.below) json["below"] = true;
  if (guide.above) json["above"] = true;
  // Level 1 is the default and is not written, so a missing "lvl" means 1.
  if (guide.lvl != 1) json["lvl"] = guide.lvl;
}

void to_json(Json &json, const TplRefusal &refusal) {
  json = Json{{"error", refusal.error}, {"bad", refusal.bad}};
}

void to_json(Json &json, const Template &tpl) {
  json = Json{{"id", tpl.id}, {"name", tpl.name}, {"edges", tpl.edges}};
  if (tpl.symWord) json["symWord"] = *tpl.symWord;
  if (!tpl.optWords.empty()) {
    Json words = Json::object();
    for (const auto &[key, word] : tpl.optWords) words[key] = word;
    json["optWords"] = std::move(words);
  }
  json["modes"] = tpl.modes;
  json["demo"] = tpl.demo;
}

void to_json(Json &json, const BuiltTemplate &built) {
  json = Json{{"pts", built.pts}, {"edges", built.edges}, {"area", built.area}};
  if (built.h) json["h"] = *built.h;
  if (built.x) json["x"] = *built.x;
  json["guides"] = built.guides;
  json["resolved"] = built.resolved;
  json["params"] = built.params;
}

void to_json(Json &json, const TplBuild &build) {
  // The alternative held picks its own to_json and no tag is added; a refusal is recognised by its
  // "error" key.
  std::visit([&json](const auto &alternative) { json = alternative; }, build);
}

void to_json(Json &json, const TplGroup &group) {
  Json ids = Json::array();
  // Empty places become null instead of being dropped, which keeps the positions of the ids after
  // them.
  for (const auto &id : group.ids) ids.push_back(id ? Json(*id) : Json(nullptr));
  json = Json{{"title", group.title}, {"ids", std::move(ids)}};
}

} // namespace tarvex
