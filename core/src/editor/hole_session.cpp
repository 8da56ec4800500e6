#include "tarvex/editor/hole_session.hpp"

#include "tarvex/model/names.hpp"
#include "tarvex/model/ring_cleanup.hpp"
#include "tarvex/model/ring_measure.hpp"
#include "tarvex/model/ring_relations.hpp"

#include <algorithm>

namespace tarvex {
namespace {

bool overlapsAnother(const std::vector<Hole> &holes, std::size_t index) {
  for (std::size_t other = 0; other < holes.size(); ++other) {
    if (other != index && ringsOverlap(holes[index].points, holes[other].points)) return true;
  }
  return false;
}

std::optional<std::string> problemOf(const Ring &outline, const std::vector<Hole> &holes,
                                     std::size_t index) {
  const auto &ring = holes[index].points;
  if (ringLeaves(ring, outline)) return "выходит за пределы ската";
  if (overlapsAnother(holes, index)) return "пересекается с другим вырезом";
  if (isDegenerateRing(ring)) return "не имеет площади";
  return std::nullopt;
}

} // namespace

std::vector<std::optional<std::string>> sessionHoleProblems(const Ring &outline,
                                                            const std::vector<Hole> &holes) {
  std::vector<std::optional<std::string>> problems;
  problems.reserve(holes.size());
  for (std::size_t i = 0; i < holes.size(); ++i) problems.push_back(problemOf(outline, holes, i));
  return problems;
}

std::string sessionErrorText(const std::vector<Hole> &holes,
                             const std::vector<std::optional<std::string>> &problems) {
  std::string parts;
  const auto count = std::min(holes.size(), problems.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (!problems[i]) continue;
    if (!parts.empty()) parts += "; ";
    parts += holeTitle(holes[i].label) + " " + *problems[i];
  }
  return parts.empty() ? parts : "Вырез " + parts;
}

std::optional<std::string> sessionNextLetter(const std::vector<Hole> &holes,
                                             const std::vector<std::string> &removed) {
  std::vector<Hole> taken = holes;
  for (const auto &label : removed) taken.push_back(Hole{label, {}});
  return nextHoleLabel(taken);
}

std::string sessionLetterRefusal(const std::vector<std::string> &removed) {
  std::string text = "Новый вырез не добавлен: на скате может быть не больше 50 вырезов.";
  if (!removed.empty()) text += " Номера удалённых вырезов освободятся после «Сохранить в список».";
  return text;
}

SessionRingAddition sessionAddRing(const Ring &pts, const std::vector<Hole> &holes,
                                   const std::vector<std::string> &removed) {
  if (pts.size() < 3) return {};
  auto ring = removeCollinearPoints(pts);
  if (isDegenerateRing(ring)) return {std::nullopt, "Вырез нулевой площади не добавлен."};
  const auto letter = sessionNextLetter(holes, removed);
  if (!letter) return {std::nullopt, sessionLetterRefusal(removed)};
  return {Hole{*letter, std::move(ring)}, ""};
}

void to_json(Json &json, const SessionRingAddition &addition) {
  json = Json{{"hole", addition.hole}, {"refusal", addition.refusal}};
}

} // namespace tarvex
