/*
 * Turns a hole template and typed values into a ring placed on a roof slope. The shape is built at
 * the origin first, then moved by the offsets x and y, and the moved ring is checked last. A
 * failed build or an unusable offset gives a refusal, while a ring that fails a check is still
 * returned, with the problem text beside it.
 */
#include "tarvex/templates/hole_place.hpp"

#include "tarvex/model/hole_check.hpp"
#include "tarvex/model/store_gate.hpp"
#include "tarvex/templates/build.hpp"
#include "tarvex/templates/shared.hpp"
#include "tarvex/templates/tables.hpp"

#include "micro.hpp"

#include <cmath>

namespace tarvex {

namespace {

bool isAsciiWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::optional<double> finiteOffset(const TplValues &values, const char *key) {
  const auto it = values.find(key);
  if (it == values.end() || !std::isfinite(it->second)) return std::nullopt;
  return it->second;
}

} // namespace

// Replaces the "a" of a1 to a9 with the given letter, unless an ASCII letter, digit or underscore
// stands before it. With letter "b", "a3" becomes "b3" and "ha3" stays. The digit is copied by the
// next pass of the loop.
std::string renameSideKeys(const std::string &text, const std::string &letter) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool sideKey = text[i] == 'a' && i + 1 < text.size() && text[i + 1] >= '1' &&
                         text[i + 1] <= '9' && (i == 0 || !isAsciiWordChar(text[i - 1]));
    if (sideKey)
      out += letter;
    else
      out += text[i];
  }
  return out;
}

HolePlace placeHoleTemplate(const std::string &id, const std::string &modeId,
                            const TplValues &values, const std::optional<Skat> &skat,
                            const std::optional<std::vector<Hole>> &holes,
                            const std::string &letter) {
  const Template *tpl = findHoleTemplate(id);
  if (!tpl) return tplErr("Не удалось построить фигуру.");
  auto build = buildTemplate(*tpl, modeId, values);
  if (auto *refusal = std::get_if<TplRefusal>(&build)) {
    refusal->error = renameSideKeys(refusal->error, letter);
    return *refusal;
  }
  const auto x = finiteOffset(values, "x");
  const auto y = finiteOffset(values, "y");
  // A missing offset and an infinite or NaN one are refused alike, before either reaches the
  // vertices.
  if (!x || !y) return tplErr("Не удалось построить фигуру — проверьте размеры.");
  HolePlacement placed;
  for (const auto &p : std::get<BuiltTemplate>(build).pts)
    placed.ring.push_back(templates::microShift(p, *x, *y));
  placed.problem = skat ? validateHole(placed.ring, *skat, holes) : "Скат не найден.";
  // Placing rounds each vertex: the ring as placed must still be one the reader keeps.
  if (const auto fault = placed.problem ? std::nullopt : openingStoreFault(placed.ring))
    placed.problem = "Вырез не сохранится: " + storeFaultText(*fault) + ".";
  return placed;
}

void to_json(Json &json, const HolePlacement &placement) {
  json = Json{{"ring", placement.ring}, {"problem", placement.problem}};
}

void to_json(Json &json, const HolePlace &place) {
  std::visit([&json](const auto &alternative) { json = alternative; }, place);
}

} // namespace tarvex
