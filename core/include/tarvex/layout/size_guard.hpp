#pragma once
// The largest slope the engine lays. A finite but absurd outline from a file would
// otherwise lay rows and sheets until memory runs out; past these bounds the engine
// lays nothing and says so with `tooLarge`.
#include <cstddef>
#include <string>
#include <vector>

namespace tarvex {

// The widest and tallest slope in metres, the eave overhang below the outline counted.
inline constexpr double MAX_SLOPE_EXTENT = 1000;

// The most sheets of one slope; the rows of its ladder and the columns of its grid are
// counted against the same bound before anything is allocated for them.
inline constexpr std::size_t MAX_SHEETS = 20000;

// What the layout screen and the bill say of the calculated slopes `ids` that the guard
// refused: "Скат №4 не рассчитан: он больше 1000 м или требует больше 20000 листов.", or
// the plural for several.
std::string tooLargeMessage(const std::vector<int> &ids);

} // namespace tarvex
