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

// Every pair of sides that meet with one of `found`, until `each` asks to stop; whether it
// did. Each side of `found` is tried against the sides whose boxes meet its own.
template <typename Each>
bool eachMeetingWith(const RingSides &sides, const std::vector<std::size_t> &found, Each each) {
  if (found.empty()) return false;
  const BoxTree tree(sides.boxes());
  for (const std::size_t i : found) {
    const bool stop = tree.search(sides.boxes()[i], [&](std::size_t j) {
      const SidesMeet how = sides.meeting(i, j);
      return how != SidesMeet::no && each(i, j, how);
    });
    if (stop) return true;
  }
  return false;
}

// Far enough from overflow that every orientation the sweep orders sides by is a number.
constexpr double sweepReach = 1e100;

bool withinSweep(const Ring &ring) {
  return std::all_of(ring.begin(), ring.end(), [](const Point &p) {
    return std::abs(p.x) <= sweepReach && std::abs(p.y) <= sweepReach;
  });
}

} // namespace

// The sweep finds, in n log n however the sides lie, the sides that meet another and those
// it cannot judge, which hold a side of every pair that meets; each of them is then tried
// against the sides whose boxes meet its own. The boxes alone serve coordinates too large
// for the sweep, in time that a fan of long sides makes square.
SelfMeetings selfMeetings(const Ring &points, bool closed) {
  const RingSides sides(points, closed);
  std::vector<bool> meets(sides.count(), false);
  SelfMeetings result;
  const auto note = [&](std::size_t i, std::size_t j, SidesMeet how) {
    meets[i] = meets[j] = true;
    result.crossing = result.crossing || how == SidesMeet::cross;
    return false;
  };
  if (withinSweep(points)) {
    auto swept = sweepSides(sides, false);
    swept.meeting.insert(swept.meeting.end(), swept.doubtful.begin(), swept.doubtful.end());
    eachMeetingWith(sides, swept.meeting, note);
  } else {
    eachMeeting(sides, note);
  }
  for (std::size_t i = 0; i < meets.size(); ++i)
    if (meets[i]) result.sides.push_back(static_cast<int>(i));
  return result;
}

bool isSimpleRing(const Ring &ring) {
  const RingSides sides(ring, true);
  const auto stop = [](std::size_t, std::size_t, SidesMeet) { return true; };
  if (!withinSweep(ring)) return !eachMeeting(sides, stop);
  const auto swept = sweepSides(sides, true);
  return swept.meeting.empty() && !eachMeetingWith(sides, swept.doubtful, stop);
}

ContourFault contourFault(const Ring &points, bool closed) {
  const auto meetings = selfMeetings(points, closed);
  const bool flat = closed && isDegenerateRing(points);
  if (!meetings.sides.empty() && (meetings.crossing || !flat)) return ContourFault::sidesMeet;
  return flat ? ContourFault::noArea : ContourFault::none;
}

} // namespace tarvex
