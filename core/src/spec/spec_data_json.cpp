/*
 * Converts the specification structs to JSON and back. SpecData nests the other types, so its two
 * functions rely on the row, length and total converters here. Each key must be spelled the same
 * in a type's to_json and from_json, or the value is lost on a round trip.
 */
#include "tarvex/spec/spec_data.hpp"

#include "tarvex/record_fields.hpp"

namespace tarvex {

void to_json(Json &json, const SpecRow &r) {
  json = Json{{"id", r.id},   {"len", r.len},       {"area", r.area}, {"count", r.count},
              {"run", r.run}, {"useful", r.useful}, {"full", r.full}};
}

void from_json(const Json &json, SpecRow &r) {
  // Every field has a fallback, and its type sets the type read: 0 for the whole-number fields,
  // 0.0 for measures.
  r.id = fieldOr(json, "id", 0);
  r.len = fieldOr(json, "len", 0.0);
  r.area = fieldOr(json, "area", 0.0);
  r.count = fieldOr(json, "count", 0);
  r.run = fieldOr(json, "run", 0.0);
  r.useful = fieldOr(json, "useful", 0.0);
  r.full = fieldOr(json, "full", 0.0);
}

void to_json(Json &json, const SpecLength &l) {
  json = Json{{"len", l.len}, {"n", l.n}};
}

void from_json(const Json &json, SpecLength &l) {
  l.len = fieldOr(json, "len", 0.0);
  l.n = fieldOr(json, "n", 0);
}

void to_json(Json &json, const SpecTotal &t) {
  json = Json{
      {"area", t.area}, {"count", t.count}, {"run", t.run}, {"useful", t.useful}, {"full", t.full}};
}

void from_json(const Json &json, SpecTotal &t) {
  t.area = fieldOr(json, "area", 0.0);
  t.count = fieldOr(json, "count", 0);
  t.run = fieldOr(json, "run", 0.0);
  t.useful = fieldOr(json, "useful", 0.0);
  t.full = fieldOr(json, "full", 0.0);
}

void to_json(Json &json, const SpecData &d) {
  // The vectors and the total are converted element by element through the to_json overloads
  // above.
  json = Json{{"rows", d.rows},         {"lengths", d.lengths}, {"missing", d.missing},
              {"tooLarge", d.tooLarge}, {"eaves", d.eaves},     {"total", d.total}};
}

void from_json(const Json &json, SpecData &d) {
  // Lists fall back to empty and the total to a default SpecTotal; no total is recomputed from the
  // rows.
  d.rows = fieldOr(json, "rows", std::vector<SpecRow>{});
  d.lengths = fieldOr(json, "lengths", std::vector<SpecLength>{});
  d.missing = wholeNumberList(json, "missing");
  d.tooLarge = wholeNumberList(json, "tooLarge");
  d.eaves = fieldOr(json, "eaves", std::vector<std::string>{});
  d.total = fieldOr(json, "total", SpecTotal{});
}

} // namespace tarvex
