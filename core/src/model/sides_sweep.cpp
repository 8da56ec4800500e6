#include "tarvex/model/sides_sweep.hpp"

#include "tarvex/model/box_tree.hpp"
#include "tarvex/model/ring_relations.hpp"

#include "sweep_reach.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace tarvex {
namespace {

using sweep::Reach;
using sweep::reachOf;

// Points in the order the line passes them: by x, then by y (the line leans a hair, so a
// vertical side is met from its lower end).
bool before(const Point &a, const Point &b) {
  return a.x < b.x || (a.x == b.x && a.y < b.y);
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

// Whether rounding may have given the orientation `at` of p against t the wrong sign: it
// is within a few units in the last place of the products it is the difference of.
bool turnable(const Segment &t, const Point &p, double at) {
  const Point &a = t.reversed ? t.last : t.first;
  const Point &b = t.reversed ? t.first : t.last;
  const double products = std::abs((b.x - a.x) * (p.y - a.y)) + std::abs((b.y - a.y) * (p.x - a.x));
  return std::abs(at) <= 4 * std::numeric_limits<double>::epsilon() * products;
}

// Pairs of sides (as segments) whose order the sweep cannot tell for sure.
using Pairs = std::vector<std::pair<std::size_t, std::size_t>>;

// The order of the sides the line crosses, from below. Two sides are compared by the one
// the line met later against the other (of two met at once, the later in number), which
// stays true for as long as neither has met the other; asked either way round, the same
// sum decides. The later side's near end decides, or its far end when the near end is an
// end of the other. A near end on the other's line elsewhere, or both ends on it, leave
// the order in doubt, and so does an orientation that rounding may have turned: the pair
// is set aside, and the order of their numbers stands for now. So every order the line
// keeps is that of the sides as drawn, however their ends crowd.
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
    if (near != 0 && !turnable(earlier, later.first, near)) return near;
    const bool atEnd = near == 0 && (later.first == earlier.first || later.first == earlier.last);
    const double far = atEnd ? sideOf(earlier, later.last) : 0;
    if (far == 0 || turnable(earlier, later.last, far)) {
      doubts->emplace_back(s, t);
      return 0;
    }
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

std::vector<std::size_t> segmentOfSide(const RingSides &sides,
                                       const std::vector<Segment> &segments) {
  std::vector<std::size_t> segmentOf(sides.count());
  for (std::size_t k = 0; k < segments.size(); ++k) segmentOf[segments[k].side] = k;
  return segmentOf;
}

std::vector<Box> boxesOf(const Ring &points) {
  std::vector<Box> boxes;
  boxes.reserve(points.size());
  for (const Point &p : points) boxes.push_back(Box::at(p));
  return boxes;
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
// meet, that touch without meeting, that cross as drawn or whose order is in doubt are
// taken off the line at once, their neighbours compared as when sides leave, so that the
// order of those left stays true and the sweep goes on. The sides out of its reach (see
// Reach) never go on the line; neighbours in turn that meet are found before it starts.
class Sweep {
public:
  Sweep(const RingSides &sides, const RingVertices &vertices, bool mirrored)
      : sides_(sides), vertices_(vertices), mirrored_(mirrored), segments_(segmentsOf(sides)),
        segmentOf_(segmentOfSide(sides, segments_)), events_(eventsOf(segments_)),
        line_(Below{&segments_, &doubts_}), place_(segments_.size(), line_.end()),
        present_(segments_.size(), false), off_(segments_.size(), false), reach_(reachOf(sides)) {
    takeOffDoublingBack();
    setAsideTiny();
    setAsideNearEnds();
    setAsideSteep();
  }

  // Runs to the end, or to the first pair that meets when `untilMeeting`.
  void run(bool untilMeeting) {
    if (untilMeeting && !meeting_.empty()) return;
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
  const RingVertices &vertices_;
  bool mirrored_;
  std::vector<Segment> segments_;
  std::vector<std::size_t> segmentOf_; // each side's segment, for the sides of some length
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

  // Neighbours that turn straight back along each other meet all along the stretch they
  // share, where sides nearly in line with them may part them on the line: each pair is
  // tried at once, and never goes on the line.
  void takeOffDoublingBack() {
    for (const Segment &s : segments_) {
      const auto next = sides_.next(s.side);
      if (!next || sides_.meeting(s.side, *next) == SidesMeet::no) continue;
      takeOffAsMeeting(segmentOf_[s.side]);
      takeOffAsMeeting(segmentOf_[*next]);
    }
  }

  // Before the sweep starts.
  void takeOffAsMeeting(std::size_t k) {
    if (off_[k]) return;
    off_[k] = true;
    meeting_.push_back(segments_[k].side);
  }

  // Calls visit(end) for the ends of sides at each vertex in `box`, until a call returns
  // true; returns whether one did. A vertex is the start of its side and the end of the
  // side before, each counted where it has some length.
  template <typename Visit> bool eachEndIn(const Box &box, Visit visit) const {
    const std::size_t vertices = vertices_.count();
    return vertices_.search(box, mirrored_, [&](std::size_t v) {
      if (v < sides_.count() && sides_.hasLength(v) && visit(endAt(v, false))) return true;
      const std::size_t before = (v + vertices - 1) % vertices;
      return before < sides_.count() && sides_.hasLength(before) && visit(endAt(before, true));
    });
  }

  // The event at the start or the end of side i.
  Event endAt(std::size_t i, bool atEnd) const {
    const std::size_t k = segmentOf_[i];
    return {atEnd ? sides_.end(i) : sides_.start(i), atEnd != segments_[k].reversed, k};
  }

  void setAsideTiny() {
    for (std::size_t k = 0; k < segments_.size(); ++k)
      if (measure(segments_[k]).first <= reach_.tiny) setAside(k);
  }

  // The length of a side and its width across x.
  std::pair<double, double> measure(const Segment &s) const {
    return {std::hypot(s.last.x - s.first.x, s.last.y - s.first.y), s.last.x - s.first.x};
  }

  // A side with another end within the reach of its own, other than at one visit of a
  // vertex (a lone end of an open chain, or a side's end and the next side's start at one
  // point), may meet a side there that the line never holds beside it: one whose end the
  // pair check takes as on the side's line. It is tried at once against each such side, and
  // taken off if it meets one. Where more than a few such ends crowd, it is set aside.
  void setAsideNearEnds() {
    std::vector<std::size_t> crowd;
    for (const Event &end : events_) {
      if (off_[end.segment]) continue;
      const auto [length, width] = measure(segments_[end.segment]);
      const std::size_t side = segments_[end.segment].side;
      crowd.clear();
      const bool aside =
          eachEndIn(around(end.at, reach_.ends(length, width)), [&](const Event &other) {
            if (sameEnd(end, other) || oneVisit(end, other)) return false;
            if (onLine(orient(sides_.start(side), sides_.end(side), other.at)))
              crowd.push_back(other.segment);
            return crowd.size() > largestCrowd;
          });
      if (aside) {
        setAside(end.segment);
        continue;
      }
      for (const std::size_t k : crowd)
        if (sides_.meeting(side, segments_[k].side) != SidesMeet::no) {
          takeOffAsMeeting(end.segment);
          takeOffAsMeeting(k);
        }
    }
  }

  static constexpr std::size_t largestCrowd = 32;

  static Box around(const Point &p, double by) { return {p.x - by, p.y - by, p.x + by, p.y + by}; }

  static bool sameEnd(const Event &a, const Event &b) {
    return a.segment == b.segment && a.leaves == b.leaves;
  }

  bool oneVisit(const Event &a, const Event &b) const {
    const bool aEnds = a.leaves != segments_[a.segment].reversed; // at the side's end
    const bool bEnds = b.leaves != segments_[b.segment].reversed;
    if (!(a.at == b.at) || aEnds == bEnds) return false;
    const std::size_t i = segments_[a.segment].side;
    const std::size_t j = segments_[b.segment].side;
    return aEnds ? sides_.follows(i, j) : sides_.follows(j, i);
  }

  // A steep side with a vertex beside it, other than at its own ends.
  void setAsideSteep() {
    for (std::size_t k = 0; k < segments_.size(); ++k) {
      const Segment &s = segments_[k];
      const auto [length, width] = measure(s);
      if (!off_[k] && reach_.steep(length, width) && vertexBeside(s, reach_.beside(length)))
        setAside(k);
    }
  }

  bool vertexBeside(const Segment &s, double reach) const {
    const Box box{s.first.x - reach, std::min(s.first.y, s.last.y) - reach, s.last.x + reach,
                  std::max(s.first.y, s.last.y) + reach};
    return eachEndIn(box,
                     [&](const Event &end) { return !(end.at == s.first) && !(end.at == s.last); });
  }

  // Two sides side by side on the line: whether they meet or touch, and whether their
  // order, which the line may have drawn from other sides, is in doubt. Sides that cross as
  // drawn while the pair check, by its tolerance, finds them apart (nearly in line, an end
  // of one on the line of the other past its end) change places on the line unseen.
  void compare(std::size_t a, std::size_t b) {
    line_.key_comp()(a, b); // notes a doubt, if any
    const std::size_t i = segments_[a].side;
    const std::size_t j = segments_[b].side;
    if (sides_.meeting(i, j) != SidesMeet::no)
      met_.emplace_back(a, b);
    else if (crossAsDrawn(i, j) || (within(a, b, reach_.near) && touching(i, j)))
      doubts_.emplace_back(a, b);
  }

  bool crossAsDrawn(std::size_t i, std::size_t j) const {
    const auto apart = [](double d1, double d2) {
      return (d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0);
    };
    const Point &a = sides_.start(i);
    const Point &b = sides_.end(i);
    const Point &c = sides_.start(j);
    const Point &d = sides_.end(j);
    return apart(orient(c, d, a), orient(c, d, b)) && apart(orient(a, b, c), orient(a, b, d));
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
  // lies within a quarter of `near` of the other side, or the other side is short and, with
  // a vertex beside it, set aside. Two sides in turn share a vertex, and the far end of one lies on
  // the other only where the ring turns back along itself, which is a meeting.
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
    compareBeyond(k, segments_[k].first);
    takeOff();
  }

  // A side found meeting as it leaves is taken off, and so counted, before it leaves.
  void leave(std::size_t k) {
    if (!present_[k]) return;
    compareBeyond(k, segments_[k].last);
    takeOff();
    if (!present_[k]) return;
    remove(k);
    takeOff();
  }

  // Side k compared with the sides past its neighbours, below and above, that pass within
  // the walk of its end p along y and take p as on their line: where vertices crowd, far
  // more sides pass that near than take it so.
  void compareBeyond(std::size_t k, const Point &p) {
    const auto it = place_[k];
    if (it != line_.begin())
      for (auto below = std::prev(it); below != line_.begin() && passesNear(*below, p);) {
        --below;
        if (!passesNear(*below, p)) break;
        if (sideOf(segments_[*below], p) == 0) compare(k, *below);
      }
    for (auto above = std::next(it); above != line_.end() && passesNear(*above, p);) {
      ++above;
      if (above == line_.end() || !passesNear(*above, p)) break;
      if (sideOf(segments_[*above], p) == 0) compare(k, *above);
    }
  }

  // Side k passes within the walk of p along y at p's x.
  bool passesNear(std::size_t k, const Point &p) const {
    const Segment &s = segments_[k];
    return std::abs(orient(s.first, s.last, p)) <= reach_.walk() * (s.last.x - s.first.x);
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

RingVertices::RingVertices(const Ring &points) : count_(points.size()), tree_(boxesOf(points)) {}

SweptSides sweepSides(const RingSides &sides, const RingVertices &vertices, bool mirrored,
                      bool untilMeeting) {
  Sweep sweep(sides, vertices, mirrored);
  sweep.run(untilMeeting);
  return {sweep.meeting(), sweep.doubtful()};
}

} // namespace tarvex
