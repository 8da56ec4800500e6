#include "tarvex/model/ring_simplicity.hpp"

#include "tarvex/model/ring_boxes.hpp"
#include "tarvex/model/ring_measure.hpp"
#include "tarvex/model/ring_relations.hpp"
#include "tarvex/model/sides_sweep.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarvex {
namespace {

double dot(const Point &o, const Point &a, const Point &b) {
  return (a.x - o.x) * (b.x - o.x) + (a.y - o.y) * (b.y - o.y);
}

// Where p stands along the side from a to b: 0 at a, 1 at b.
double along(const Point &p, const Point &a, const Point &b) {
  return dot(a, p, b) / dot(a, b, b);
}

// Both ends of one segment on the line of the other (the longer, so the answer does not
// depend on the order they are asked in), and their stretches sharing more than a point.
bool overlapAlongLine(Point a, Point b, Point c, Point d) {
  if (dot(a, b, b) < dot(c, d, d)) {
    std::swap(a, c);
    std::swap(b, d);
  }
  if (!onLine(orient(a, b, c)) || !onLine(orient(a, b, d))) return false;
  const double tc = along(c, a, b);
  const double td = along(d, a, b);
  return std::max(std::min(tc, td), 0.0) < std::min(std::max(tc, td), 1.0);
}

} // namespace

RingSides::RingSides(const Ring &points, bool closed) : points_(points), closed_(closed) {
  const std::size_t n = points.size();
  const std::size_t sides = n < 2 ? 0 : closed ? n : n - 1;
  boxes_.reserve(sides);
  turn_.assign(sides, -1);
  for (std::size_t i = 0; i < sides; ++i) {
    boxes_.push_back(sideBox(start(i), end(i)));
    if (start(i) == end(i)) continue;
    turn_[i] = static_cast<long>(order_.size());
    order_.push_back(i);
  }
}

long RingSides::step(long turn, long by) const {
  const long count = static_cast<long>(order_.size());
  const long to = turn + by;
  if (closed_) return (to % count + count) % count;
  return to < 0 || to >= count ? -1 : to;
}

bool RingSides::follows(std::size_t i, std::size_t j) const {
  return step(turn_[i], 1) == turn_[j];
}

std::optional<std::size_t> RingSides::next(std::size_t i) const {
  const long turn = step(turn_[i], 1);
  if (turn < 0) return std::nullopt;
  return order_[static_cast<std::size_t>(turn)];
}

// An end of side j lies within side i, and j and the side on from that end leave it on
// opposite sides of i's line: the ring passes through i there.
bool RingSides::passesThrough(std::size_t i, std::size_t j) const {
  const Point &a = start(i);
  const Point &b = end(i);
  for (const bool atEnd : {false, true}) {
    const Point &e = atEnd ? end(j) : start(j);
    const long onward = step(turn_[j], atEnd ? 1 : -1);
    if (onward < 0 || !onLine(orient(a, b, e))) continue;
    const double t = along(e, a, b);
    if (!(t > 0 && t < 1)) continue;
    const std::size_t k = order_[static_cast<std::size_t>(onward)];
    const Point &back = atEnd ? start(j) : end(j);
    const Point &on = atEnd ? end(k) : start(k);
    if (strictlyOpposite(orient(a, b, back), orient(a, b, on))) return true;
  }
  return false;
}

SidesMeet RingSides::meeting(std::size_t i, std::size_t j) const {
  if (i > j) std::swap(i, j); // the same answer whichever is asked first, to the last bit
  if (i == j || turn_[i] < 0 || turn_[j] < 0 || !meet(boxes_[i], boxes_[j])) return SidesMeet::no;
  const Point &a = start(i);
  const Point &b = end(i);
  const Point &c = start(j);
  const Point &d = end(j);
  if (follows(i, j) || follows(j, i)) {
    // Neighbours share a vertex; they meet only by turning straight back along each other.
    const bool jAfter = follows(i, j);
    const Point &from = jAfter ? a : c;
    const Point &at = jAfter ? b : d;
    const Point &to = jAfter ? d : b;
    return onLine(orient(from, at, to)) && dot(at, from, to) > 0 ? SidesMeet::touch : SidesMeet::no;
  }
  if (segmentsCross(a, b, c, d)) return SidesMeet::cross;
  if (a == c || a == d || b == c || b == d || overlapAlongLine(a, b, c, d)) return SidesMeet::touch;
  if (passesThrough(i, j) || passesThrough(j, i)) return SidesMeet::cross;
  return SidesMeet::no;
}

namespace {

// Every pair of sides that meet, each pair once, until `found` asks to stop; whether it
// did. The sides near a group of neighbouring sides are looked up once for the group.
template <typename Found> bool eachMeeting(const RingSides &sides, Found found) {
  const BoxTree tree(sides.boxes());
  const auto &boxes = sides.boxes();
  std::vector<std::size_t> near;
  return tree.eachGroup([&](const Box &group, auto first, auto last) {
    near.clear();
    tree.search(group, [&](std::size_t j) {
      near.push_back(j);
      return false;
    });
    for (auto i = first; i != last; ++i)
      for (const std::size_t j : near) {
        if (j <= *i || !meet(boxes[*i], boxes[j])) continue;
        const SidesMeet how = sides.meeting(*i, j);
        if (how != SidesMeet::no && found(*i, j, how)) return true;
      }
    return false;
  });
}

// Far enough from overflow that every orientation the sweep orders sides by is a number.
constexpr double sweepReach = 1e100;

bool withinSweep(const Ring &ring) {
  return std::all_of(ring.begin(), ring.end(), [](const Point &p) {
    return std::abs(p.x) <= sweepReach && std::abs(p.y) <= sweepReach;
  });
}

// The ring mirrored across its diagonal: the sweep across x of its sides is a sweep across
// y of the ring's. Every orientation only changes its sign, to the bit, so its sides meet
// as the ring's do.
Ring transposed(const Ring &ring) {
  Ring out;
  out.reserve(ring.size());
  for (const Point &p : ring) out.push_back({p.y, p.x});
  return out;
}

// The sides a sweep gave (that meet another, or that it could not judge), as flags.
std::vector<bool> flagged(std::size_t count, const SweptSides &swept) {
  std::vector<bool> flags(count, false);
  for (const auto *list : {&swept.meeting, &swept.doubtful})
    for (const std::size_t i : *list) flags[i] = true;
  return flags;
}

// The sides of `from` whose boxes meet the box of side i, by a tree over their boxes.
class SidesAmong {
public:
  SidesAmong(const RingSides &sides, const std::vector<bool> &from) {
    std::vector<Box> boxes;
    for (std::size_t i = 0; i < from.size(); ++i) {
      if (!from[i]) continue;
      ids_.push_back(i);
      boxes.push_back(sides.boxes()[i]);
    }
    tree_ = BoxTree(boxes);
  }

  template <typename Visit> bool search(const Box &box, Visit visit) const {
    return tree_.search(box, [&](std::size_t k) { return visit(ids_[k]); });
  }

private:
  std::vector<std::size_t> ids_;
  BoxTree tree_{std::vector<Box>{}};
};

// Of two sides that meet, one at least is given by the sweep across x and one at least by
// the sweep across y (see sweepSides). So a pair that meets has a side given by both, or a
// side given only across x and one given only across y: each side given by both is tried
// against every side whose box meets its own, and each given only across x against those
// given only across y. A crowd of steep sides, which the sweep across x sets aside by the
// thousand, lies flat across y. Every pair that meets with one of them, until `each` asks
// to stop; whether it did.
template <typename Each>
bool eachMeetingOf(const RingSides &sides, const std::vector<bool> &acrossX,
                   const std::vector<bool> &acrossY, Each each) {
  const std::size_t count = sides.count();
  std::vector<bool> both(count), onlyX(count), onlyY(count);
  for (std::size_t i = 0; i < count; ++i) {
    both[i] = acrossX[i] && acrossY[i];
    onlyX[i] = acrossX[i] && !acrossY[i];
    onlyY[i] = acrossY[i] && !acrossX[i];
  }
  const auto tryAgainst = [&](const std::vector<bool> &tried, const std::vector<bool> &among) {
    if (std::none_of(tried.begin(), tried.end(), [](bool b) { return b; })) return false;
    const SidesAmong candidates(sides, among);
    for (std::size_t i = 0; i < count; ++i) {
      if (!tried[i]) continue;
      const bool stop = candidates.search(sides.boxes()[i], [&](std::size_t j) {
        const SidesMeet how = sides.meeting(i, j);
        return how != SidesMeet::no && each(i, j, how);
      });
      if (stop) return true;
    }
    return false;
  };
  return tryAgainst(both, std::vector<bool>(count, true)) || tryAgainst(onlyX, onlyY);
}

bool anyOf(const std::vector<bool> &flags) {
  return std::any_of(flags.begin(), flags.end(), [](bool b) { return b; });
}

// Every pair that meets of the sides the sweeps across x and y give (see eachMeetingOf).
template <typename Each>
void sweepBothWays(const Ring &points, bool closed, const RingSides &sides, Each each) {
  const RingVertices vertices(points);
  const auto acrossX = flagged(sides.count(), sweepSides(sides, vertices, false, false));
  if (!anyOf(acrossX)) return;
  const Ring mirrored = transposed(points);
  const auto acrossY =
      flagged(sides.count(), sweepSides(RingSides(mirrored, closed), vertices, true, false));
  eachMeetingOf(sides, acrossX, acrossY, each);
}

} // namespace

// The sweeps find, in n log n however the sides lie, the sides that meet another and those
// they cannot judge; only pairs of those are then tried one by one (see eachMeetingOf). The
// boxes alone serve coordinates too large for the sweep, in time that a fan of long sides
// makes square.
SelfMeetings selfMeetings(const Ring &points, bool closed) {
  const RingSides sides(points, closed);
  std::vector<bool> meets(sides.count(), false);
  SelfMeetings result;
  const auto note = [&](std::size_t i, std::size_t j, SidesMeet how) {
    meets[i] = meets[j] = true;
    result.crossing = result.crossing || how == SidesMeet::cross;
    return false;
  };
  if (!withinSweep(points))
    eachMeeting(sides, note);
  else
    sweepBothWays(points, closed, sides, note);
  for (std::size_t i = 0; i < meets.size(); ++i)
    if (meets[i]) result.sides.push_back(static_cast<int>(i));
  return result;
}

bool isSimpleRing(const Ring &ring) {
  const RingSides sides(ring, true);
  const auto stop = [](std::size_t, std::size_t, SidesMeet) { return true; };
  if (!withinSweep(ring)) return !eachMeeting(sides, stop);
  const RingVertices vertices(ring);
  const auto sweptX = sweepSides(sides, vertices, false, true);
  if (!sweptX.meeting.empty()) return false;
  if (sweptX.doubtful.empty()) return true;
  const Ring mirrored = transposed(ring);
  const auto sweptY = sweepSides(RingSides(mirrored, true), vertices, true, true);
  if (!sweptY.meeting.empty()) return false;
  return !eachMeetingOf(sides, flagged(sides.count(), sweptX), flagged(sides.count(), sweptY),
                        stop);
}

ContourFault contourFault(const Ring &points, bool closed) {
  const auto meetings = selfMeetings(points, closed);
  const bool flat = closed && isDegenerateRing(points);
  if (!meetings.sides.empty() && (meetings.crossing || !flat)) return ContourFault::sidesMeet;
  return flat ? ContourFault::noArea : ContourFault::none;
}

} // namespace tarvex
