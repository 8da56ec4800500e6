// A sheet's box: the extremes of its corners, taken in any order. A sheet without corners
// (a record that lost them) has the box of nothing, and every edit gives it back unchanged.
#include "layout_materials.hpp"
#include "tarvex/layout/edits.hpp"
#include "tarvex/layout/sheet_box.hpp"
#include "tarvex/layout/sheet_mods.hpp"
#include "tarvex/layout/wave.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using fixtures::groupDefaults;
using tarvex::Box;
using tarvex::Sheet;

// The first corner holds both maxima and the third both minima, so a box read straight from those
// two, without comparing, would come out inverted on both axes.
TEST(SheetBox, TakesTheExtremesOfTheCorners) {
  Sheet sheet;
  sheet.corners = {{2, 5}, {1, 5}, {1, 3}, {2, 3}};
  const Box box = tarvex::boxOf(sheet);
  EXPECT_EQ(box.minX, 1);
  EXPECT_EQ(box.minY, 3);
  EXPECT_EQ(box.maxX, 2);
  EXPECT_EQ(box.maxY, 5);
}

// An all-zero box would fail here: it would contain the origin, meet the box around it and pull
// the other box's minX of 1 and minY of 2 down to 0.
TEST(SheetBox, OfNoCornersHoldsNothingMeetsNothingAndWidensNothing) {
  const Box none = tarvex::boxOf(Sheet{});
  EXPECT_FALSE(none.contains({0, 0}));
  EXPECT_FALSE(tarvex::meet(none, Box{-1, -1, 1, 1}));
  Box other{1, 2, 3, 4};
  other.extend(none);
  EXPECT_EQ(other.minX, 1);
  EXPECT_EQ(other.minY, 2);
  EXPECT_EQ(other.maxX, 3);
  EXPECT_EQ(other.maxY, 4);
}

// Shared by the edit cases and the edge test below; being const, it reaches each of them in the
// same state.
const Sheet cornerless{"s_0_0_0", 0, 0, 2.0, 1.18, {}, true, false};
const auto metalTile = groupDefaults("metallocherepitsa");

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct EditCase {
  std::string name;
  std::function<Sheet(const Sheet &)> edit;
};

class SheetWithoutCorners : public testing::TestWithParam<EditCase> {};

TEST_P(SheetWithoutCorners, ComesBackFromEveryEditAsItWas) {
  const Sheet out = GetParam().edit(cornerless);
  EXPECT_TRUE(out.corners.empty());
  // Length is stored apart from the corners, so an edit that recomputed it from the empty list
  // would show up here, and one that did nothing must not mark the sheet as edited.
  EXPECT_EQ(out.length, cornerless.length);
  EXPECT_EQ(out.edited, cornerless.edited);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, SheetWithoutCorners,
    testing::Values(
        EditCase{"upper_end_moved",
                 [](const Sheet &s) {
                   return tarvex::applySheetMod(s, tarvex::SheetMod{0.5, 0.0}, 0.5, "v");
                 }},
        EditCase{"left_end_moved",
                 [](const Sheet &s) {
                   return tarvex::applySheetMod(s, tarvex::SheetMod{0.0, -0.5}, 0.5, "h");
                 }},
        EditCase{"recut_to_the_wave",
                 [](const Sheet &s) {
                   return tarvex::snapSheetToWave(s, metalTile, "metallocherepitsa", {}, -0.05);
                 }},
        EditCase{"recut_after_its_lower_end_moved",
                 [](const Sheet &s) {
                   return tarvex::snapLoweredSheetToWave(s, metalTile, "metallocherepitsa", {},
                                                         -0.05);
                 }}),
    [](const auto &info) { return info.param.name; });

// The selection does name the sheet, so the refusal comes from its missing corners and not from an
// empty selection. No mod may be stored either, or the state would record a move that never
// happened.
TEST(SheetWithoutCorners, HasNoEdgeToMove) {
  for (const std::string group : {"metallocherepitsa", "profnastil"}) {
    for (const std::string edge : {"top", "bottom"}) {
      const auto change = tarvex::moveSelectedEdge(groupDefaults(group), group, {}, {cornerless},
                                                   {cornerless.id}, -0.05, edge, 0.1);
      EXPECT_FALSE(change.moved) << group << " " << edge;
      EXPECT_TRUE(change.state.mods.empty()) << group << " " << edge;
    }
  }
}

} // namespace
