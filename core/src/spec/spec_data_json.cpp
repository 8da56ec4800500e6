#include "tarvex/spec/spec_data.hpp"

namespace tarvex {
namespace {
template <typename T> T field(const Json &json, const char *key, T fallback) {
  const auto it = json.find(key);
  return it == json.end() || it->is_null() ? fallback : it->get<T>();
}
} // namespace

void to_json(Json &json, const SpecRow &r) {
  json = Json{{"id", r.id},   {"len", r.len},       {"area", r.area}, {"count", r.count},
              {"run", r.run}, {"useful", r.useful}, {"full", r.full}};
}

void from_json(const Json &json, SpecRow &r) {
  r.id = field(json, "id", 0);
  r.len = field(json, "len", 0.0);
  r.area = field(json, "area", 0.0);
  r.count = field(json, "count", 0);
  r.run = field(json, "run", 0.0);
  r.useful = field(json, "useful", 0.0);
  r.full = field(json, "full", 0.0);
}

void to_json(Json &json, const SpecLength &l) {
  json = Json{{"len", l.len}, {"n", l.n}};
}

void from_json(const Json &json, SpecLength &l) {
  l.len = field(json, "len", 0.0);
  l.n = field(json, "n", 0);
}

void to_json(Json &json, const SpecTotal &t) {
  json = Json{
      {"area", t.area}, {"count", t.count}, {"run", t.run}, {"useful", t.useful}, {"full", t.full}};
}

void from_json(const Json &json, SpecTotal &t) {
  t.area = field(json, "area", 0.0);
  t.count = field(json, "count", 0);
  t.run = field(json, "run", 0.0);
  t.useful = field(json, "useful", 0.0);
  t.full = field(json, "full", 0.0);
}

void to_json(Json &json, const SpecData &d) {
  json = Json{{"rows", d.rows},
              {"lengths", d.lengths},
              {"missing", d.missing},
              {"eaves", d.eaves},
              {"total", d.total}};
}

void from_json(const Json &json, SpecData &d) {
  d.rows = field(json, "rows", std::vector<SpecRow>{});
  d.lengths = field(json, "lengths", std::vector<SpecLength>{});
  d.missing = field(json, "missing", std::vector<int>{});
  d.eaves = field(json, "eaves", std::vector<std::string>{});
  d.total = field(json, "total", SpecTotal{});
}

} // namespace tarvex
