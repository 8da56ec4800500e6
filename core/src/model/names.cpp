/*
 * Maps opening indices to letters and letters to display numbers, and builds the names of sides
 * from them. The letter "a" alone belongs to the slope's sides, so openings start at "b" and go on
 * to two-letter labels after "z".
 */
#include "tarvex/model/names.hpp"

#include <stdexcept>
#include <string_view>
#include <unordered_set>

namespace tarvex {
namespace {

constexpr std::string_view alphabet = "bcdefghijklmnopqrstuvwxyz";
constexpr int letterCount = 25;
// Indices from 50 on repeat the letters from 25 on, so these are all there are.
constexpr int distinctLetters = 2 * letterCount;

} // namespace

// Index 0 gives "b", 24 "z", 25 "ab" and 49 "az"; 50 wraps round to "ab" again. A negative index
// throws.
std::string holeLetter(int index) {
  if (index < 0) throw std::out_of_range("opening index must not be negative");
  if (index < letterCount) return std::string(1, alphabet[index]);
  return std::string("a") + alphabet[(index - letterCount) % letterCount];
}

// Numbers start at 1, one above holeLetter's index: "b" gives 1, "z" 25, "ab" 26 and "az" 50. A
// label that is empty or not a string counts as 1.
int holeNumber(const Json &label) {
  if (!label.is_string()) return 1;
  const auto &text = label.get_ref<const std::string &>();
  if (text.empty()) return 1;
  const auto found = alphabet.find(text);
  if (found != std::string_view::npos) return static_cast<int>(found) + 1;
  // Two-letter labels count on from 26 by their last letter.
  const auto last = alphabet.find(text.back());
  const int position = last == std::string_view::npos ? -1 : static_cast<int>(last);
  return letterCount + 1 + position;
}

// Returns the first free label in holeLetter's order, so the letter of a deleted opening is handed
// out again. With all fifty in use there is nothing to return.
std::optional<std::string> nextHoleLabel(const std::optional<std::vector<Hole>> &holes) {
  std::unordered_set<std::string> used;
  if (holes)
    for (const auto &hole : *holes) used.insert(hole.label);
  for (int i = 0; i < distinctLetters; ++i) {
    auto letter = holeLetter(i);
    if (!used.contains(letter)) return letter;
  }
  return std::nullopt;
}

std::string skatSideName(int k) {
  return "a" + std::to_string(k);
}

std::string holeSideName(const std::string &label, int k) {
  return label + std::to_string(k);
}

std::string holeTitle(const Json &label) {
  return "№" + std::to_string(holeNumber(label));
}

} // namespace tarvex
