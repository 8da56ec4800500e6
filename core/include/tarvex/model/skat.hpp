#pragma once
// The slope and the opening cut out of it, as the page, the files and the engine hold them.
#include "tarvex/json.hpp"
#include "tarvex/model/point.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvex {

// An opening. Its letter is handed out once and kept for life, so mirroring the slope or
// deleting another opening never renames it.
struct Hole {
  std::string label;
  Ring points;
  friend bool operator==(const Hole &, const Hole &) = default;
};

// A slope (or a wall face), drawn flat in its own plane.
struct Skat {
  int id = 0; // the 1-based position in the set's list
  Ring points;
  std::string color;                      // "#" and six hex digits
  std::optional<std::vector<Hole>> holes; // written only when there is at least one
  friend bool operator==(const Skat &, const Skat &) = default;
};

// Slope colours: a new slope takes entry (id - 1) mod 8.
inline constexpr std::array<std::string_view, 8> PALETTE = {
    "#d6a24c", "#5b9bd5", "#7fb069", "#c96f6f", "#9a7fce", "#4fb3a9", "#d68a52", "#7f9cc9"};

// The most slopes a set may hold.
inline constexpr int MAX_POLYGONS = 50;

void to_json(Json &json, const Hole &hole);
void from_json(const Json &json, Hole &hole);
void to_json(Json &json, const Skat &skat);
void from_json(const Json &json, Skat &skat);

} // namespace tarvex
