/*
 * Exercises the edits a user makes to a laid slope: moving sheet edges, changing eave and row
 * height, shifting the layout, turning it, and splitting or deleting sheets. Each edit takes a
 * SkatState and gives back a change holding a new state and a moved flag, which is false when a
 * limit or a missing target leaves nothing to do. Edits to single sheets are stored in mods under
 * the sheet's id, and edits that lay the slope out anew clear them, because those ids would then
 * mean other sheets. Feeding the returned state into the next call is what makes repeated presses
 * add up.
 */
#include "layout_materials.hpp"
#include "tarvex/layout/edits.hpp"
#include "tarvex/layout/sheet_mods.hpp"
#include "tarvex/layout/wave.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using fixtures::groupDefaults;
using fixtures::sheetSpan;
using tarvex::Json;
using tarvex::MaybeMaterial;
using tarvex::Sheet;
using tarvex::SkatState;

constexpr double eaveGridline = -0.05;

// Presses an edge key again and again on one picked sheet, laying the sheet afresh from
// its untouched form after each press as the recompute does. Gives the length after each
// press, stopping at the first press that moves nothing.
std::vector<double> press(const std::string &group, Sheet untouched, const std::string &edge,
                          double delta, int times) {
  const MaybeMaterial m = groupDefaults(group);
  SkatState st;
  Sheet sheet = untouched;
  std::vector<double> lengths;
  for (int i = 0; i < times; ++i) {
    // The sheet passed in is the one as it now stands, while the state carries the sum of the
    // earlier presses.
    const auto change =
        tarvex::moveSelectedEdge(m, group, st, {sheet}, {sheet.id}, eaveGridline, edge, delta);
    if (!change.moved) break;
    st = change.state;
    // The edit holds total offsets from the laid sheet. Applying it to the sheet already moved
    // would count the earlier presses twice.
    sheet = tarvex::applySheetMod(untouched, st.mods.at(sheet.id), 0.5, "v");
    // Snapping comes after the edit, so the recorded length has to survive the wave rules as well
    // as the edit's own limits.
    sheet = tarvex::snapSheetToWave(sheet, m, group, st, eaveGridline);
    lengths.push_back(sheet.length);
  }
  return lengths;
}

// y0 and y1 are the ends of the untouched sheet, delta is what one press asks for, and lengths
// holds the result of each accepted press.
struct EdgeCase {
  const char *name;
  std::string group;
  double y0, y1;
  std::string edge;
  double delta;
  int presses;
  std::vector<double> lengths;
};

class MoveSelectedEdge : public testing::TestWithParam<EdgeCase> {};

TEST_P(MoveSelectedEdge, StepsTheLengthWithinItsLimits) {
  const auto &c = GetParam();
  const auto lengths =
      press(c.group, sheetSpan(c.y0, c.y1, true, false), c.edge, c.delta, c.presses);
  ASSERT_EQ(lengths.size(), c.lengths.size());
  for (size_t i = 0; i < lengths.size(); ++i) EXPECT_NEAR(lengths[i], c.lengths[i], 1e-9) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoveSelectedEdge,
    testing::Values(
        EdgeCase{"mm_press_moves_a_rounding_step",
                 "profnastil",
                 -0.05,
                 5.0,
                 "top",
                 0.001,
                 2,
                 {5.1, 5.15}},
        EdgeCase{"top_down", "profnastil", -0.05, 5.0, "top", -0.1, 1, {4.95}},
        EdgeCase{"bottom_down", "profnastil", -0.05, 5.0, "bottom", -0.01, 1, {5.1}},
        EdgeCase{"stops_at_longest_then_refuses", "profnastil", 0, 7.95, "top", 0.1, 3, {8.0}},
        EdgeCase{"stops_at_shortest_then_refuses", "profnastil", 0, 0.55, "top", -0.1, 3, {0.5}},
        EdgeCase{"metal_tile_top_steps_off_the_crest",
                 "metallocherepitsa",
                 -0.05,
                 3.0,
                 "top",
                 0.001,
                 4,
                 {3.1, 3.15, 3.25, 3.3}},
        EdgeCase{"metal_tile_bottom_down_by_waves",
                 "metallocherepitsa",
                 -0.05,
                 3.0,
                 "bottom",
                 -0.35,
                 2,
                 {3.4, 3.75}},
        EdgeCase{"metal_tile_bottom_up_until_refused",
                 "metallocherepitsa",
                 -0.05,
                 3.0,
                 "bottom",
                 0.35,
                 9,
                 {2.7, 2.35, 2.0, 1.65, 1.3, 0.95, 0.6}}),
    [](const auto &info) { return std::string(info.param.name); });

// A press of 0.01 is widened to the rounding step of 0.05, taking the lower end from -0.05 to
// -0.1. Here the corner itself is checked, as the length alone can't tell which end moved.
TEST(MoveSelectedEdge, MovesTheLowerEndDownByTheStep) {
  const MaybeMaterial m = groupDefaults("profnastil");
  const auto sheet = sheetSpan(-0.05, 5.0, true, false);
  const auto change =
      tarvex::moveSelectedEdge(m, "profnastil", {}, {sheet}, {sheet.id}, 0, "bottom", -0.01);
  const auto moved = tarvex::applySheetMod(sheet, change.state.mods.at(sheet.id), 0.5, "v");
  EXPECT_NEAR(moved.corners[0].y, -0.1, 1e-9);
}

TEST(MoveSelectedEdge, PassesOverPicksThatAreNotLaid) {
  const MaybeMaterial m = groupDefaults("profnastil");
  const auto sheet = sheetSpan(-0.05, 5.0, true, false);
  // A picked id with no laid sheet behind it must not leave an edit in the state, where it could
  // take hold of a later sheet given the same id.
  const auto none =
      tarvex::moveSelectedEdge(m, "profnastil", {}, {sheet}, {"s_9_0_0"}, 0, "top", 0.1);
  EXPECT_FALSE(none.moved);
  EXPECT_TRUE(none.state.mods.empty());
  EXPECT_FALSE(
      tarvex::moveSelectedEdge(std::nullopt, "", {}, {sheet}, {sheet.id}, 0, "top", 0.1).moved);
}

// The new offset joins the existing record instead of replacing it, so the split survives. The
// fallback of -1 makes a missing offset fail the comparison without throwing.
TEST(MoveSelectedEdge, AddsToAnEditAlreadyThere) {
  const MaybeMaterial m = groupDefaults("profnastil");
  SkatState st;
  st.mods["s_0_0_0"].split = true;
  const auto sheet = sheetSpan(0, 5.0, true, false);
  const auto change =
      tarvex::moveSelectedEdge(m, "profnastil", st, {sheet}, {sheet.id}, 0, "top", 0.05);
  const auto &mod = change.state.mods.at("s_0_0_0");
  EXPECT_TRUE(mod.split);
  EXPECT_NEAR(mod.dTop.value_or(-1), 0.05, 1e-9);
}

// Shared by the eave and the row height tests. A missing start means the material's own value is
// in force.
struct ChangeCase {
  const char *name;
  std::string group;
  std::optional<double> start;
  int dir;
  std::optional<double> next; // missing: nothing moves
};

class ChangeEave : public testing::TestWithParam<ChangeCase> {};

// A change of eave lays the slope anew, so the deletion recorded beforehand has to be gone
// afterwards.
TEST_P(ChangeEave, StepsWithinZeroAndTheMaximum) {
  const auto &c = GetParam();
  SkatState st;
  st.eave = c.start;
  st.mods["s_0_0_0"].deleted = true;
  const auto change = tarvex::changeEave(groupDefaults(c.group), c.group, st, c.dir);
  EXPECT_EQ(change.moved, c.next.has_value());
  // A refused step has no new value to compare.
  if (!c.next) return;
  EXPECT_NEAR(change.state.eave.value_or(-1), *c.next, 1e-9);
  EXPECT_TRUE(change.state.mods.empty());
}

// A step is 0.01: the material's 0.05 becomes 0.06. On metal tile the limit is 0.34, one step
// short of a whole wave of 0.35; the profnastil limit is 0.3.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeEave,
    testing::Values(ChangeCase{"from_material_up", "metallocherepitsa", std::nullopt, 1, 0.06},
                    ChangeCase{"just_below_wave_max", "metallocherepitsa", 0.33, 1, 0.34},
                    ChangeCase{"at_wave_max", "metallocherepitsa", 0.34, 1, std::nullopt},
                    ChangeCase{"at_zero", "metallocherepitsa", 0.0, -1, std::nullopt},
                    ChangeCase{"at_plain_max", "profnastil", 0.3, 1, std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ChangeEave, NothingWithoutAMaterial) {
  EXPECT_FALSE(tarvex::changeEave(std::nullopt, "", {}, 1).moved);
}

class ChangeRowHeight : public testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeRowHeight, MovesWithinTheLimits) {
  const auto &c = GetParam();
  SkatState st;
  st.rowHeight = c.start;
  const auto change = tarvex::changeRowHeight(groupDefaults(c.group), c.group, st, c.dir, 0.001);
  EXPECT_EQ(change.moved, c.next.has_value());
  if (c.next) {
    EXPECT_NEAR(change.state.rowHeight.value_or(-1), *c.next, 1e-9);
  }
}

// On metal tile a press moves one wave: 7.85 becomes 7.5, while 8.2 would pass the longest sheet,
// so nothing moves. The minimum of 0.5 is one wave of 0.35 plus the overlap of 0.15. On profnastil
// the millimetre asked for becomes a rounding step, and a height off the grid goes to the next
// grid value in the press's direction, as 3.33 to 3.35, rather than a full step further.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeRowHeight,
    testing::Values(
        ChangeCase{"wave_plus_at_default_is_pulled_back", "metallocherepitsa", std::nullopt, 1,
                   std::nullopt},
        ChangeCase{"wave_minus_from_default", "metallocherepitsa", std::nullopt, -1, 7.5},
        ChangeCase{"wave_minimum_is_one_wave_and_overlap", "metallocherepitsa", 0.5, -1,
                   std::nullopt},
        ChangeCase{"wave_up_from_minimum", "metallocherepitsa", 0.5, 1, 0.85},
        // a hand-set height read from a file far above the maximum counts as not set, so
        // the keys move from the default height, on the wave grid
        ChangeCase{"wave_far_above_maximum", "metallocherepitsa", 1e8, -1, 7.5},
        ChangeCase{"wave_beyond_whole_wave_steps", "metallocherepitsa", 1e20, 1, std::nullopt},
        ChangeCase{"plain_plus_at_upper_limit", "profnastil", std::nullopt, 1, std::nullopt},
        ChangeCase{"plain_minus_moves_a_rounding_step", "profnastil", std::nullopt, -1, 7.95},
        ChangeCase{"plain_off_grid_lands_on_grid", "profnastil", 3.33, 1, 3.35},
        ChangeCase{"plain_stops_at_lower_limit", "profnastil", 0.52, -1, 0.5},
        ChangeCase{"seam_plus_at_stagger_limit", "falts", std::nullopt, 1, std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

// gdx and gdy are the shifts expected after a single press of one millimetre from zero; the axis
// not pressed must stay at 0.
struct NudgeCase {
  const char *name;
  std::string group;
  std::optional<std::string> orient;
  bool vertical;
  double gdx, gdy;
};

class Nudge : public testing::TestWithParam<NudgeCase> {};

TEST_P(Nudge, ShiftsTheWholeLayoutAndDropsSheetEdits) {
  const auto &c = GetParam();
  SkatState st;
  st.orient = c.orient;
  st.mods["s_0_0_0"].split = true;
  const MaybeMaterial m = groupDefaults(c.group);
  const auto change = c.vertical ? tarvex::nudgeVertical(m, c.group, st, 1, 0.001)
                                 : tarvex::nudgeHorizontal(m, c.group, st, 1, 0.001);
  EXPECT_TRUE(change.moved);
  EXPECT_NEAR(change.state.gdx, c.gdx, 1e-12);
  EXPECT_NEAR(change.state.gdy, c.gdy, 1e-12);
  EXPECT_TRUE(change.state.mods.empty());
}

// The shift along the sheets' length moves the joints and so goes by rounding steps of 0.05, or by
// whole waves on metal tile. The shift across them alters no length and takes the millimetre as
// asked. Siding lies horizontally unless told otherwise, so the two axes change roles for it, and
// change back with the orientation "v".
INSTANTIATE_TEST_SUITE_P(
    Cases, Nudge,
    testing::Values(
        NudgeCase{"rows_land_on_rounding_steps", "profnastil", {}, true, 0, 0.05},
        NudgeCase{"metal_tile_rows_move_a_wave", "metallocherepitsa", {}, true, 0, 0.35},
        NudgeCase{"siding_rows_move_by_the_step", "siding", {}, true, 0, 0.001},
        NudgeCase{"columns_move_by_the_step", "profnastil", {}, false, 0.001, 0},
        NudgeCase{"siding_joints_land_on_rounding_steps", "siding", {}, false, 0.05, 0},
        NudgeCase{"vertical_siding_columns_move_by_the_step", "siding", "v", false, 0.001, 0}),
    [](const auto &info) { return std::string(info.param.name); });

// An empty state already runs from left to right, so asking for that changes nothing. A real turn
// also zeroes the shift and drops the edits, which were made for the old column positions.
TEST(SetDirection, RecordsNothingForTheDirectionInForce) {
  const MaybeMaterial m = groupDefaults("profnastil");
  EXPECT_FALSE(tarvex::setDirection(m, "profnastil", {}, true).moved);
  SkatState st;
  st.gdx = 0.3;
  st.mods["s_0_0_0"].deleted = true;
  const auto change = tarvex::setDirection(m, "profnastil", st, false);
  EXPECT_TRUE(change.moved);
  EXPECT_EQ(change.state.direction, "right_to_left");
  EXPECT_EQ(change.state.gdx, 0);
  EXPECT_TRUE(change.state.mods.empty());
}

// The same flag selects the vertical sense here, because the rows of horizontal siding are stacked
// upwards or downwards.
TEST(SetDirection, HorizontalSidingStartsFromTheTopOrBottom) {
  const auto change = tarvex::setDirection(groupDefaults("siding"), "siding", {}, false);
  EXPECT_EQ(change.state.direction, "top_to_bottom");
}

// Of the fields set beforehand only the direction survives; shifts, row height, stagger tier and
// edits return to their starting values.
TEST(SetOrient, StartsEverythingPositionalOver) {
  const MaybeMaterial m = groupDefaults("siding");
  SkatState st;
  st.gdx = 0.3;
  st.gdy = 0.2;
  st.rowHeight = 3.0;
  st.staggerTier = 1;
  st.direction = "top_to_bottom";
  st.mods["s_0_0_0"].deleted = true;
  const auto change = tarvex::setOrient(m, "siding", st, "v");
  ASSERT_TRUE(change.moved);
  // Comparing the whole record also catches a field that was left standing but has no check of its
  // own.
  EXPECT_EQ(Json(change.state), Json::parse(R"({"direction":"top_to_bottom","mods":{},"gdx":0,
    "gdy":0,"rowHeight":null,"eave":null,"staggerTier":0,"orient":"v"})"));
  // "h" is already in force for siding, and profnastil doesn't take it at all.
  EXPECT_FALSE(tarvex::setOrient(m, "siding", {}, "h").moved);
  EXPECT_FALSE(tarvex::setOrient(groupDefaults("profnastil"), "profnastil", {}, "h").moved);
}

// The tier toggles between 0 and 1, so two flips restore the first pattern. Profnastil has no
// stagger to turn over, and its flip is refused.
TEST(FlipStagger, TurnsThePatternOverOnlyWithAStagger) {
  const auto once = tarvex::flipStagger(groupDefaults("falts"), "falts", {});
  EXPECT_TRUE(once.moved);
  EXPECT_EQ(once.state.staggerTier, 1);
  EXPECT_EQ(tarvex::flipStagger(groupDefaults("falts"), "falts", once.state).state.staggerTier, 0);
  EXPECT_FALSE(tarvex::flipStagger(groupDefaults("profnastil"), "profnastil", {}).moved);
}

// Of three picks one is 5 long and gets marked, one is only 0.4 long and can't be divided, and one
// isn't laid. One valid pick is enough for moved to be true; with none it stays false.
TEST(SplitSelectedSheets, MarksOnlyPickedSheetsThatCanSplit) {
  const MaybeMaterial m = groupDefaults("profnastil");
  const std::vector<Sheet> sheets{sheetSpan(0, 5, true, false, 0, 1.18, "s_0_0_0"),
                                  sheetSpan(0, 0.4, true, false, 1.1, 2.28, "s_1_0_0")};
  const auto change =
      tarvex::splitSelectedSheets(m, "profnastil", {}, sheets, {"s_0_0_0", "s_1_0_0", "s_7_0_0"});
  EXPECT_TRUE(change.moved);
  EXPECT_EQ(Json(change.state)["mods"], Json::parse(R"({"s_0_0_0":{"split":true}})"));
  EXPECT_FALSE(tarvex::splitSelectedSheets(m, "profnastil", {}, sheets, {"s_1_0_0"}).moved);
}

// Unlike the split, this call gets no list of laid sheets, so it marks every id it is given. The
// earlier dTop stays beside the new mark.
TEST(DeleteSelectedSheets, KeepsTheOtherFieldsOfAnEdit) {
  SkatState st;
  st.mods["s_0_0_0"].dTop = 0.1;
  const auto change = tarvex::deleteSelectedSheets(st, {"s_0_0_0", "s_1_0_0"});
  EXPECT_TRUE(change.moved);
  EXPECT_EQ(Json(change.state)["mods"],
            Json::parse(R"({"s_0_0_0":{"dTop":0.1,"deleted":true},"s_1_0_0":{"deleted":true}})"));
  EXPECT_FALSE(tarvex::deleteSelectedSheets(st, {}).moved);
}

} // namespace
