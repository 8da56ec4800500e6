/*
 * Checks and extends the openings being edited on one slope before they are saved.
 * sessionHoleProblems gives a result for each opening, which sessionErrorText pairs with the
 * openings by position to build the message. sessionAddRing cleans a drawn ring and gives it a
 * letter, returning the opening or a refusal for the caller to act on. sessionSaveRefusal puts the
 * whole set through storeFault.
 */
#include "tarvex/editor/hole_session.hpp"

#include "tarvex/model/box_tree.hpp"
#include "tarvex/model/indexed_ring.hpp"
#include "tarvex/model/names.hpp"
#include "tarvex/model/ring_boxes.hpp"
#include "tarvex/model/ring_cleanup.hpp"
#include "tarvex/model/ring_measure.hpp"
#include "tarvex/model/ring_simplicity.hpp"
#include "tarvex/model/store_gate.hpp"

#include <algorithm>

namespace tarvex {
namespace {

std::vector<Box> boxesOf(const std::vector<Hole> &holes) {
  std::vector<Box> boxes;
  boxes.reserve(holes.size());
  for (const auto &hole : holes) boxes.push_back(ringBox(hole.points));
  return boxes;
}

// Openings whose boxes do not meet can neither cross nor hold each other's vertices, so
// each opening is tested only against those whose boxes meet its own.
class SessionOpenings {
public:
  explicit SessionOpenings(const std::vector<Hole> &holes)
      : boxes_(boxesOf(holes)), byBox_(boxes_) {
    indexed_.reserve(holes.size());
    for (const auto &hole : holes) indexed_.emplace_back(hole.points);
  }

  bool overlapsAnother(std::size_t index) const {
    // The tree's indices are positions in the list of openings, shared by `boxes_` and `indexed_`.
    // An opening's box meets itself, so its own index is left out.
    return byBox_.search(boxes_[index], [&](std::size_t other) {
      return other != index && ringsOverlap(indexed_[index], indexed_[other]);
    });
  }

private:
  // Declared before `byBox_`, which is built from it: members are initialised in declaration
  // order.
  std::vector<Box> boxes_;
  BoxTree byBox_;
  std::vector<IndexedRing> indexed_;
};

std::optional<std::string> problemOf(const IndexedRing &outline, const SessionOpenings &openings,
                                     const Ring &ring, std::size_t index) {
  // Only the first problem found is told, so an opening that leaves the outline and also crosses
  // itself gets just this text.
  if (outline.leftBy(ring)) return "выходит за пределы ската";
  if (openings.overlapsAnother(index)) return "пересекается с другим вырезом";
  switch (contourFault(ring, true)) {
  case ContourFault::sidesMeet:
    return "пересекает сам себя";
  case ContourFault::noArea:
    return "не имеет площади";
  case ContourFault::none:
    break;
  }
  return std::nullopt;
}

} // namespace

std::vector<std::optional<std::string>> sessionHoleProblems(const Ring &outline,
                                                            const std::vector<Hole> &holes) {
  const IndexedRing indexedOutline(outline);
  const SessionOpenings openings(holes);
  std::vector<std::optional<std::string>> problems;
  problems.reserve(holes.size());
  for (std::size_t i = 0; i < holes.size(); ++i)
    problems.push_back(problemOf(indexedOutline, openings, holes[i].points, i));
  return problems;
}

std::string sessionErrorText(const std::vector<Hole> &holes,
                             const std::vector<std::optional<std::string>> &problems) {
  std::string parts;
  // Extra entries in the longer of the two lists are ignored.
  const auto count = std::min(holes.size(), problems.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (!problems[i]) continue;
    if (!parts.empty()) parts += "; ";
    parts += holeTitle(holes[i].label) + " " + *problems[i];
  }
  // The prefix comes once, ahead of the whole list, not before each opening.
  return parts.empty() ? parts : "Вырез " + parts;
}

std::optional<std::string> sessionNextLetter(const std::vector<Hole> &holes,
                                             const std::vector<std::string> &removed) {
  // Removed letters count as taken until the session is saved, as sessionLetterRefusal tells the
  // user.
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
  // Too few points give neither an opening nor a refusal, so the caller has no text to show.
  if (pts.size() < 3) return {};
  // The cleaned ring is both the one tested for area and the one stored.
  auto ring = removeCollinearPoints(pts);
  if (isDegenerateRing(ring)) return {std::nullopt, "Вырез нулевой площади не добавлен."};
  const auto letter = sessionNextLetter(holes, removed);
  if (!letter) return {std::nullopt, sessionLetterRefusal(removed)};
  return {Hole{*letter, std::move(ring)}, ""};
}

std::string sessionSaveRefusal(const Skat &skat, const std::vector<Hole> &holes) {
  // An empty list is passed as nullopt, so storeFault sees a slope without openings.
  const auto fault = storeFault(skat.points, holes.empty() ? std::nullopt : std::optional(holes));
  if (!fault) return "";
  return "Вырезы ската №" + std::to_string(skat.id) + " не сохранены: " + storeFaultText(*fault) +
         ".";
}

void to_json(Json &json, const SessionRingAddition &addition) {
  json = Json{{"hole", addition.hole}, {"refusal", addition.refusal}};
}

} // namespace tarvex
