#include "tarvex/model/sides_sweep.hpp"

#include "tarvex/model/ring_relations.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace tarvex {
namespace {

// Points in the order the line passes them: by x, then by y (the line leans a hair, so a
// vertical side is met from its lower end).
bool before(const Point &a, const Point &b) {
  return a.x < b.x || (a.x == b.x && a.y < b.y);
}

// The pair check takes a point as on a side's line when their orientation is within
// SIGN_TOLERANCE: within SIGN_TOLERANCE / length of the line, rounding aside. The sweep
// compares two sides only where the line crosses both, so it misses such a point past a
// side's stretch of x, and the far reach of a short side. It leaves to be checked one by
// one, against the sides whose boxes meet theirs:
// - the sides at vertices nearer each other than `near`, other than at one visit;
// - sides shorter than `fine`, which take points farther than a quarter of `near` from
//   their line as on it;
// - steep sides (less than `fine` across x) with a vertex within `near` beside them.
// A longer side takes as on it only points within a quarter of `near` of its line; if it
// is not steep either, such a point past its stretch of x lies within `near` of its end.
// Rounding grows with the coordinates, and `near` with it.
struct Reach {
  double near;
  double fine;
};

Reach reachOf(const RingSides &sides) {
  double size = 0;
  for (std::size_t i = 0; i < sides.count(); ++i)
    for (const Point &p : {sides.start(i), sides.end(i)})
      size = std::max({size, std::abs(p.x), std::abs(p.y)});
  const double near = 1e-6 + 1e-12 * size;
  return {near, 4 * SIGN_TOLERANCE / near};
}

// Items sorted along one axis, items[first, last): each run of them whose neighbours lie
// within `near` of each other along it.
template <typename Item, typename Coordinate, typename Run>
void eachRun(const std::vector<Item> &items, std::size_t first, std::size_t last, double near,
             Coordinate along, Run run) {
  while (first < last) {
    std::size_t end = first + 1;
    while (end < last && along(items[end]) <= along(items[end - 1]) + near) ++end;
    run(first, end);
    first = end;
  }
}

struct Segment {
  Point first; // the end the line meets first
  Point last;
  std::size_t side;
  bool reversed; // the ring runs along the side from `last` to `first`
};

// Where p lies against the line of t: above it (positive), below it, or on it (0). Reckoned
// as the pair check reckons it, from the side's own start to its end and on the line within
// the check's tolerance, so that the sweep and the check see every point on the same side.
double sideOf(const Segment &t, const Point &p) {
  const double at = t.reversed ? -orient(t.last, t.first, p) : orient(t.first, t.last, p);
  return onLine(at) ? 0 : at;
}

// Pairs of sides (as segments) whose order the sweep cannot tell for sure.
using Pairs = std::vector<std::pair<std::size_t, std::size_t>>;

// The order of the sides the line crosses, from below. Two sides are compared by the one
// the line met later against the other (of two met at once, the later in number), which
// stays true for as long as neither has met the other; asked either way round, the same
// sum decides. The later side's near end decides, or its far end when the near end is an
// end of the other. A near end on the other's line elsewhere, or both ends on it, leave
// the order in doubt: the pair is set aside, and the order of their numbers stands for now.
struct Below {
  const std::vector<Segment> *segments;
  Pairs *doubts;

  bool operator()(std::size_t a, std::size_t b) const {
    if (a == b) return false;
    const bool aFirst = before((*segments)[a].first, (*segments)[b].first) ||
                        (!before((*segments)[b].first, (*segments)[a].first) && a < b);
    const double side = aFirst ? -against(b, a) : against(a, b);
    return side != 0 ? side < 0 : a < b;
  }

  // Where side `s` lies against side `t`, met no later: above it (positive) or below.
  double against(std::size_t s, std::size_t t) const {
    const Segment &later = (*segments)[s];
    const Segment &earlier = (*segments)[t];
    const double near = sideOf(earlier, later.first);
    if (near != 0) return near;
    const bool atEnd = later.first == earlier.first || later.first == earlier.last;
    const double far = atEnd ? sideOf(earlier, later.last) : 0;
    if (far == 0) doubts->emplace_back(s, t);
    return far;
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
    segments.push_back(before(a, b) ? Segment{a, b, i, false} : Segment{b, a, i, true});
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

// Each side is compared with its neighbours on the line as it comes in, and the two it
// parted as it leaves: of the sides that meet, the pair that meets first along the line
// are neighbours at some moment before the line passes where they meet. Two sides that
// meet, that touch without meeting or whose order is in doubt are taken off the line at
// once, their neighbours compared as when sides leave, so that the order of those left
// stays true and the sweep goes on. The sides out of its reach never go on the line.
class Sweep {
public:
  explicit Sweep(const RingSides &sides)
      : sides_(sides), segments_(segmentsOf(sides)), events_(eventsOf(segments_)),
        line_(Below{&segments_, &doubts_}), place_(segments_.size(), line_.end()),
        present_(segments_.size(), false), off_(segments_.size(), false), reach_(reachOf(sides)) {
    setAsideShort();
    setAsideNearEnds();
    setAsideSteep();
  }

  // Runs to the end, or to the first pair that meets when `untilMeeting`.
  void run(bool untilMeeting) {
    for (const Event &e : events_) {
      if (e.leaves)
        leave(e.segment);
      else
        enter(e.segment);
      if (untilMeeting && !meeting_.empty()) return;
    }
  }

  const std::vector<std::size_t> &meeting() const { return meeting_; }
  const std::vector<std::size_t> &doubtful() const { return doubtful_; }

private:
  const RingSides &sides_;
  std::vector<Segment> segments_;
  std::vector<Event> events_;
  Pairs doubts_;
  // Every side goes in, whatever the order makes of it: a set would refuse a side that
  // the order took for the same as another, and lose track of its place.
  std::multiset<std::size_t, Below> line_;
  std::vector<std::multiset<std::size_t, Below>::iterator> place_;
  std::vector<bool> present_;         // on the line
  std::vector<bool> off_;             // set aside or taken off: never on the line again
  Pairs met_;                         // pairs found meeting, not yet taken off
  std::vector<std::size_t> meeting_;  // ring sides taken off as meeting
  std::vector<std::size_t> doubtful_; // ring sides set aside or taken off in doubt
  Reach reach_;

  void setAside(std::size_t k) {
    if (off_[k]) return;
    off_[k] = true;
    doubtful_.push_back(segments_[k].side);
  }

  void setAsideShort() {
    for (std::size_t k = 0; k < segments_.size(); ++k) {
      const Segment &s = segments_[k];
      if (std::hypot(s.last.x - s.first.x, s.last.y - s.first.y) < reach_.fine) setAside(k);
    }
  }

  // Ends near each other other than at one visit of a vertex (a lone end of an open chain,
  // or a side's end and the next side's start at one point): a third side may run between
  // them, or through a vertex the ring visits twice, touching the sides there without
  // meeting them, and part them on the line. The events are in order of x already.
  void setAsideNearEnds() {
    const auto x = [](const Event &e) { return e.at.x; };
    const auto y = [](const Event &e) { return e.at.y; };
    std::vector<Event> column;
    const auto alongY = [&](const std::vector<Event> &ends, std::size_t first, std::size_t last) {
      eachRun(ends, first, last, reach_.near, y, [&](std::size_t from, std::size_t to) {
        if (to - from == 1 || (to - from == 2 && oneVisit(ends[from], ends[from + 1]))) return;
        for (std::size_t k = from; k < to; ++k) setAside(ends[k].segment);
      });
    };
    eachRun(events_, 0, events_.size(), reach_.near, x, [&](std::size_t first, std::size_t last) {
      if (last - first == 1) return;
      // Ends of one x are in order of y already.
      if (events_[first].at.x == events_[last - 1].at.x) return alongY(events_, first, last);
      column.assign(events_.begin() + static_cast<std::ptrdiff_t>(first),
                    events_.begin() + static_cast<std::ptrdiff_t>(last));
      std::sort(column.begin(), column.end(),
                [](const Event &a, const Event &b) { return a.at.y < b.at.y; });
      alongY(column, 0, column.size());
    });
  }

  bool oneVisit(const Event &a, const Event &b) const {
    const bool aEnds = a.leaves != segments_[a.segment].reversed; // at the side's end
    const bool bEnds = b.leaves != segments_[b.segment].reversed;
    if (!(a.at == b.at) || aEnds == bEnds) return false;
    const std::size_t i = segments_[a.segment].side;
    const std::size_t j = segments_[b.segment].side;
    return aEnds ? sides_.follows(i, j) : sides_.follows(j, i);
  }

  // A steep side with a vertex beside it, other than at its own ends. The events are in
  // order of x, and of y within one x.
  void setAsideSteep() {
    for (std::size_t k = 0; k < segments_.size(); ++k) {
      const Segment &s = segments_[k];
      if (s.last.x - s.first.x < reach_.fine && vertexBeside(s)) setAside(k);
    }
  }

  bool vertexBeside(const Segment &s) const {
    const double near = reach_.near;
    const double low = std::min(s.first.y, s.last.y);
    const double high = std::max(s.first.y, s.last.y);
    auto at = std::partition_point(events_.begin(), events_.end(),
                                   [&](const Event &e) { return e.at.x < s.first.x - near; });
    while (at != events_.end() && at->at.x <= s.last.x + near) {
      const double x = at->at.x;
      const auto column =
          std::partition_point(at, events_.end(), [&](const Event &e) { return e.at.x == x; });
      at = std::partition_point(at, column, [&](const Event &e) { return e.at.y < low - near; });
      for (; at != column && at->at.y <= high + near; ++at)
        if (!(at->at == s.first) && !(at->at == s.last)) return true;
      at = column;
    }
    return false;
  }

  // Two sides side by side on the line: whether they meet or touch, and whether their
  // order, which the line may have drawn from other sides, is in doubt.
  void compare(std::size_t a, std::size_t b) {
    line_.key_comp()(a, b); // notes a doubt, if any
    const std::size_t i = segments_[a].side;
    const std::size_t j = segments_[b].side;
    if (sides_.meeting(i, j) != SidesMeet::no)
      met_.emplace_back(a, b);
    else if (within(a, b, reach_.near) && touching(i, j))
      doubts_.emplace_back(a, b);
  }

  // The boxes of two sides come within `by` of each other.
  bool within(std::size_t a, std::size_t b, double by) const {
    const Segment &s = segments_[a];
    const Segment &t = segments_[b];
    const auto [sLow, sHigh] = std::minmax(s.first.y, s.last.y);
    const auto [tLow, tHigh] = std::minmax(t.first.y, t.last.y);
    return s.first.x <= t.last.x + by && t.first.x <= s.last.x + by && sLow <= tHigh + by &&
           tLow <= sHigh + by;
  }

  // An end of one side on the other, as the pair check sees a point on a line. Such a point
  // lies within a quarter of `near` of the other side, or the other side is short and set
  // aside. Two sides in turn share a vertex, and the far end of one lies on the other only
  // where the ring turns back along itself, which is a meeting.
  bool touching(std::size_t i, std::size_t j) const {
    if (sides_.follows(i, j) || sides_.follows(j, i)) return false;
    const auto endOn = [&](const Point &p, std::size_t on) {
      const Point &a = sides_.start(on);
      const Point &b = sides_.end(on);
      if (!onLine(orient(a, b, p))) return false;
      const double t = (p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y);
      return t >= 0 && t <= (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
    };
    return endOn(sides_.start(i), j) || endOn(sides_.end(i), j) || endOn(sides_.start(j), i) ||
           endOn(sides_.end(j), i);
  }

  void enter(std::size_t k) {
    if (off_[k]) return;
    const auto it = line_.insert(k);
    place_[k] = it;
    present_[k] = true;
    if (it != line_.begin()) compare(k, *std::prev(it));
    const auto above = std::next(it);
    if (above != line_.end()) compare(k, *above);
    takeOff();
  }

  void leave(std::size_t k) {
    if (!present_[k]) return;
    remove(k);
    takeOff();
  }

  void remove(std::size_t k) {
    const auto it = place_[k];
    const auto above = std::next(it);
    const bool between = it != line_.begin() && above != line_.end();
    const std::size_t below = between ? *std::prev(it) : 0;
    const std::size_t over = between ? *above : 0;
    line_.erase(it);
    present_[k] = false;
    if (between) compare(below, over);
  }

  // A worklist rather than recursion: sides taken off bring new neighbours together,
  // which may meet in turn, as far along the line as that goes.
  void takeOff() {
    while (!met_.empty() || !doubts_.empty()) {
      const bool met = !met_.empty();
      const auto [a, b] = met ? met_.back() : doubts_.back();
      (met ? met_ : doubts_).pop_back();
      for (const std::size_t k : {a, b}) {
        if (!present_[k]) continue;
        remove(k);
        off_[k] = true;
        (met ? meeting_ : doubtful_).push_back(segments_[k].side);
      }
    }
  }
};

} // namespace

SweptSides sweepSides(const RingSides &sides, bool untilMeeting) {
  Sweep sweep(sides);
  sweep.run(untilMeeting);
  return {sweep.meeting(), sweep.doubtful()};
}

} // namespace tarvex
