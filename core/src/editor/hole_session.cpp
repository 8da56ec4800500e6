#include "tarvex/editor/hole_session.hpp"

#include "tarvex/model/names.hpp"
#include "tarvex/model/ring_cleanup.hpp"
#include "tarvex/model/ring_measure.hpp"
#include "tarvex/model/ring_relations.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvex {
namespace {

// Each opening's extent along x and y, a little wider than its points, so that rounding
// in the exact tests can never reach past it; a point that is not a number widens it to
// everything.
struct Extent2 {
  Span x, y;
};

Extent2 extentOf(const Ring &ring) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  Extent2 e{{inf, -inf}, {inf, -inf}};
  for (const auto &p : ring) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {{-inf, inf}, {-inf, inf}};
    e.x = {std::min(e.x.lo, p.x), std::max(e.x.hi, p.x)};
    e.y = {std::min(e.y.lo, p.y), std::max(e.y.hi, p.y)};
  }
  const double margin =
      1e-9 *
      (1 + std::max({std::abs(e.x.lo), std::abs(e.x.hi), std::abs(e.y.lo), std::abs(e.y.hi)}));
  return {{e.x.lo - margin, e.x.hi + margin}, {e.y.lo - margin, e.y.hi + margin}};
}

bool meet(const Span &a, const Span &b) {
  return a.lo <= b.hi && b.lo <= a.hi;
}

// Openings whose extents do not meet can neither cross nor hold each other's vertices, so
// each opening is tested only against those whose extents meet its own.
class SessionOpenings {
public:
  explicit SessionOpenings(const std::vector<Hole> &holes) : byX_(spans(holes)) {
    indexed_.reserve(holes.size());
    for (const auto &hole : holes) indexed_.emplace_back(hole.points);
  }

  bool overlapsAnother(std::size_t index) const {
    byX_.meeting(extents_[index].x.lo, extents_[index].x.hi, found_);
    return std::any_of(found_.begin(), found_.end(), [&](std::size_t other) {
      return other != index && meet(extents_[index].y, extents_[other].y) &&
             ringsOverlap(indexed_[index], indexed_[other]);
    });
  }

private:
  std::vector<Extent2> extents_; // declared first: spans() fills it while byX_ is built
  IntervalIndex byX_;
  std::vector<IndexedRing> indexed_;
  mutable std::vector<std::size_t> found_;

  std::vector<Span> spans(const std::vector<Hole> &holes) {
    std::vector<Span> xs;
    for (const auto &hole : holes) {
      extents_.push_back(extentOf(hole.points));
      xs.push_back(extents_.back().x);
    }
    return xs;
  }
};

std::optional<std::string> problemOf(const IndexedRing &outline, const SessionOpenings &openings,
                                     const Ring &ring, std::size_t index) {
  if (outline.leftBy(ring)) return "выходит за пределы ската";
  if (openings.overlapsAnother(index)) return "пересекается с другим вырезом";
  if (isDegenerateRing(ring)) return "не имеет площади";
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
