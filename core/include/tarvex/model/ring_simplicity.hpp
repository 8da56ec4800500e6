#pragma once
// Whether a ring is simple, decided in one place for the readers of files and the editor's
// checks alike. Two sides of a ring meet when they cross, when one passes through the other
// at a vertex, when they overlap along a stretch of line, or when they share a vertex out
// of turn (the ring visits a point twice); neighbouring sides meet when the ring doubles
// back along itself. A simple ring has no two sides that meet. Allowed: a point repeated at
// once (a side of no length, passed over), a vertex on the straight line between its
// neighbours, and a vertex that touches another side without passing through it.
#include "tarvex/model/box_tree.hpp"
#include "tarvex/model/point.hpp"

#include <cstddef>
#include <optional>
#include <vector>

namespace tarvex {

enum class SidesMeet { no, touch, cross };

// The sides of a closed ring, or of an open chain of vertices as the editor draws it
// (without its closing side), and how any two of them meet.
class RingSides {
public:
  RingSides(const Ring &points, bool closed);

  std::size_t count() const { return boxes_.size(); }
  const std::vector<Box> &boxes() const { return boxes_; } // see sideBox

  // How sides i and j meet: `cross` when they cross or one passes through the other at a
  // vertex, `touch` when they only share a stretch or a point out of turn. A side of no
  // length meets nothing.
  SidesMeet meeting(std::size_t i, std::size_t j) const;

  const Point &start(std::size_t i) const { return points_[i]; }
  const Point &end(std::size_t i) const { return points_[(i + 1) % points_.size()]; }
  bool hasLength(std::size_t i) const { return turn_[i] >= 0; }
  // Of two sides of some length, j is the next after i.
  bool follows(std::size_t i, std::size_t j) const;
  // The side of some length next after side i (itself of some length); nothing past the
  // end of an open chain.
  std::optional<std::size_t> next(std::size_t i) const;

private:
  const Ring &points_; // must outlive the sides
  bool closed_;
  std::vector<Box> boxes_;
  std::vector<std::size_t> order_; // the sides of some length, in turn
  std::vector<long> turn_;         // each side's place in order_, -1 for none

  long step(long turn, long by) const; // the turn `by` places on, -1 past an open end
  bool passesThrough(std::size_t i, std::size_t j) const;
};

struct SelfMeetings {
  std::vector<int> sides; // the sides that meet another, ascending
  bool crossing = false;  // some pair crosses rather than only touches
};

// The sides of the ring (closed) or of the open chain that meet another side.
SelfMeetings selfMeetings(const Ring &points, bool closed);

// No two sides of the closed ring meet.
bool isSimpleRing(const Ring &ring);

// What keeps a contour from standing for a slope or an opening. A closed contour without
// area whose sides only touch (a ring flattened onto a line) has no area rather than
// sides that meet.
enum class ContourFault { none, sidesMeet, noArea };
ContourFault contourFault(const Ring &points, bool closed);

} // namespace tarvex
