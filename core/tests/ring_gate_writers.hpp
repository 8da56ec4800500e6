#pragma once
// Every writer of the program's outlines, each run on one slope as the program runs it,
// and the project reader that must take back whatever they stored. A writer either stores
// a slope or refuses and keeps the old one; both must come back whole from a file.
#include "tarvex/editor/hole_session.hpp"
#include "tarvex/editor/slope_moves.hpp"
#include "tarvex/model/store_gate.hpp"
#include "tarvex/project/exchange.hpp"
#include "tarvex/project/set_file.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tarvex::gate {

using Holes = std::optional<std::vector<Hole>>;

// What one writer made of a slope: what it stores, or nothing when it refused with `why`.
struct Written {
  std::string writer;
  std::optional<Skat> stored;
  std::string why;
};

inline Written stored(std::string writer, const Skat &from, Ring points, Holes holes) {
  Skat skat = from;
  skat.points = std::move(points);
  skat.holes = std::move(holes);
  return {std::move(writer), std::move(skat), ""};
}

// The editor stores an edit of the slope unchanged ("Сохранить в список").
inline Written editUnchanged(const Skat &skat) {
  const auto commit = commitContour(skat.points, skat.holes, skat.points, skat.id);
  if (commit.degenerate || !commit.refusal.empty() || !commit.unstored.empty())
    return {"edit", std::nullopt, commit.refusal + commit.unstored};
  return stored("edit", skat, commit.points, commit.holes);
}

// The editor stores the slope's outline drawn anew.
inline Written drawnAnew(const Skat &skat) {
  const auto commit = commitContour(skat.points, std::nullopt, std::nullopt, 0);
  if (commit.degenerate || !commit.unstored.empty()) return {"draw", std::nullopt, commit.unstored};
  return stored("draw", skat, commit.points, std::nullopt);
}

inline Written transformed(const Skat &skat, const std::string &kind) {
  auto out = transformPolygon(skat, kind);
  if (!out.refusal.empty()) return {kind, std::nullopt, out.refusal};
  return stored(kind, skat, std::move(out.points), std::move(out.holes));
}

// The openings session: every opening drawn again as a closed ring, then saved.
inline Written sessionRedrawn(const Skat &skat) {
  std::vector<Hole> working;
  for (const auto &hole : skat.holes.value_or(std::vector<Hole>{})) {
    auto added = sessionAddRing(hole.points, working, {});
    if (!added.hole) return {"session", std::nullopt, added.refusal};
    working.push_back(std::move(*added.hole));
  }
  const auto refusal = sessionSaveRefusal(skat, working);
  if (!refusal.empty()) return {"session", std::nullopt, refusal};
  return stored("session", skat, skat.points,
                working.empty() ? std::nullopt : Holes(std::move(working)));
}

inline Json slopeJson(const Skat &skat) {
  Json slope{{"id", skat.id}, {"points", skat.points}, {"color", skat.color}};
  if (skat.holes) slope["holes"] = *skat.holes;
  return slope;
}

// The import of a slope exchange file that holds the slope.
inline Written imported(const Skat &skat) {
  auto incoming = polysFromIncoming(Json::array({slopeJson(skat)}), skat.id, 1);
  if (incoming.slopes.empty()) return {"import", std::nullopt, "left out"};
  return {"import", std::move(incoming.slopes[0]), ""};
}

inline std::vector<Written> everyWriter(const Skat &skat) {
  return {editUnchanged(skat),
          drawnAnew(skat),
          transformed(skat, "flipH"),
          transformed(skat, "flipV"),
          transformed(skat, "rot"),
          sessionRedrawn(skat),
          imported(skat)};
}

// The slope as the project reader takes it back from a set that stores it; nothing when
// it leaves the slope out.
inline std::optional<Skat> readBack(const Skat &skat) {
  const Json set = setFromFile(Json{{"polygons", Json::array({slopeJson(skat)})}});
  const Json &polygons = set.at("polygons");
  if (polygons.empty()) return std::nullopt;
  Skat back = polygons[0].get<Skat>();
  back.id = skat.id;
  return back;
}

// Whether the reader takes the slope back exactly as stored, every opening included.
inline bool keptWhole(const Skat &skat) {
  const auto back = readBack(skat);
  return back && back->points == skat.points && back->holes == skat.holes;
}

} // namespace tarvex::gate
