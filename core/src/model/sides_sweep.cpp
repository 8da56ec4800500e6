#include "tarvex/model/sides_sweep.hpp"

#include "tarvex/model/ring_relations.hpp"

#include <algorithm>
#include <set>
#include <vector>

namespace tarvex {
namespace {

// Points in the order the line passes them: by x, then by y (the line leans a hair, so a
// vertical side is met from its lower end).
bool before(const Point &a, const Point &b) {
  return a.x < b.x || (a.x == b.x && a.y < b.y);
}

struct Segment {
  Point first; // the end the line meets first
  Point last;
  std::size_t side;
};

// Where `s` lies against the line of `t`, which the sweep met no later than `s`: above it
// (positive) or below; by its far end when its near end is on that line.
double against(const Segment &t, const Segment &s) {
  const double at = orient(t.first, t.last, s.first);
  return at != 0 ? at : orient(t.first, t.last, s.last);
}

// The order of the sides the line crosses, from below. Two sides are compared by the one
// the line met later against the other, which stays true for as long as no two cross;
// the sweep stops at the first pair that meets. Sides along one line keep their numbers'
// order: they overlap, and meet.
struct Below {
  const std::vector<Segment> *segments;

  bool operator()(std::size_t a, std::size_t b) const {
    if (a == b) return false;
    const Segment &s = (*segments)[a];
    const Segment &t = (*segments)[b];
    const double side = before(s.first, t.first) ? -against(s, t) : against(t, s);
    return side != 0 ? side < 0 : a < b;
  }
};

struct Event {
  Point at;
  bool leaves; // the side ends here, else it begins
  std::size_t segment;
};

std::vector<Segment> segmentsOf(const RingSides &sides) {
  std::vector<Segment> segments;
  segments.reserve(sides.count());
  for (std::size_t i = 0; i < sides.count(); ++i) {
    if (!sides.hasLength(i)) continue;
    const Point &a = sides.start(i);
    const Point &b = sides.end(i);
    segments.push_back(before(a, b) ? Segment{a, b, i} : Segment{b, a, i});
  }
  return segments;
}

// Sides begin before any ends at the same point, so a side that ends where another
// begins is still there to be compared with it.
std::vector<Event> eventsOf(const std::vector<Segment> &segments) {
  std::vector<Event> events;
  events.reserve(2 * segments.size());
  for (std::size_t k = 0; k < segments.size(); ++k) {
    events.push_back({segments[k].first, false, k});
    events.push_back({segments[k].last, true, k});
  }
  std::sort(events.begin(), events.end(), [](const Event &a, const Event &b) {
    if (before(a.at, b.at)) return true;
    if (before(b.at, a.at)) return false;
    return !a.leaves && b.leaves;
  });
  return events;
}

class Sweep {
public:
  explicit Sweep(const RingSides &sides)
      : sides_(sides), segments_(segmentsOf(sides)), line_(Below{&segments_}),
        place_(segments_.size(), line_.end()) {}

  // Each side is compared with its neighbours on the line as it comes in, and the two it
  // parted as it leaves: the first two sides to meet are neighbours at some moment before
  // the line passes where they meet.
  bool findsMeeting() {
    for (const Event &e : eventsOf(segments_))
      if (e.leaves ? leave(e.segment) : enter(e.segment)) return true;
    return false;
  }

private:
  const RingSides &sides_;
  std::vector<Segment> segments_;
  std::set<std::size_t, Below> line_;
  std::vector<std::set<std::size_t, Below>::iterator> place_;

  bool meet(std::size_t a, std::size_t b) const {
    return sides_.meeting(segments_[a].side, segments_[b].side) != SidesMeet::no;
  }

  bool enter(std::size_t k) {
    const auto it = line_.insert(k).first;
    place_[k] = it;
    if (it != line_.begin() && meet(k, *std::prev(it))) return true;
    const auto above = std::next(it);
    return above != line_.end() && meet(k, *above);
  }

  bool leave(std::size_t k) {
    const auto it = place_[k];
    const auto above = std::next(it);
    const bool between = it != line_.begin() && above != line_.end();
    const std::size_t below = between ? *std::prev(it) : 0;
    line_.erase(it);
    return between && meet(below, *above);
  }
};

} // namespace

bool anySidesMeet(const RingSides &sides) {
  return Sweep(sides).findsMeeting();
}

} // namespace tarvex
