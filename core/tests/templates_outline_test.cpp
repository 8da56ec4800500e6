// Outlines the templates build, against points worked out by hand from each template's
// outline formula (then seated on the axes).
#include "tarvex/model/ring_measure.hpp"
#include "tarvex/templates/tables.hpp"

#include "case_name.hpp"
#include "templates_support.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace {

using tarvex::Ring;
using tarvex::Template;
using tarvex::TplValues;
using tpltest::sameRing;

// The mansard demo: the break lies 2.2 from the wall top (0, 2.5) towards the ridge
// (4, 5.5), 5 away: along = 1.96, off = √0.9984, bulging up and to the left.
const double BX = 1.96 * 0.8 - std::sqrt(0.9984) * 0.6;
const double BY = 2.5 + 1.96 * 0.6 + std::sqrt(0.9984) * 0.8;
// The trap_house demo: the notch roof rises √(1.9² − 1.5²) over its wall of 1.5.
const double ROOF = 1.5 + std::sqrt(1.9 * 1.9 - 1.5 * 1.5);

// Keyed by template id, with slope and opening templates in one map; a template without an entry
// fails its test. Rings run counterclockwise, and each touches both axes, so no coordinate is
// negative. The figures belong to the demo values stored in the templates: change a demo and its
// ring here has to be worked out again. In trap_house the notch spans x 2 to 5, which puts its
// peak at 3.5 and √(3.61 − 2.25) ≈ 1.166 above the notch wall, at about 2.666.
const std::map<std::string, Ring> DEMO_OUTLINES = {
    {"tri", {{0, 0}, {6, 0}, {3, 4}}},
    {"rect", {{0, 0}, {6, 0}, {6, 4}, {0, 4}}},
    {"trap", {{0, 0}, {7, 0}, {5.25, 4}, {1.75, 4}}},
    {"rtri_bl", {{0, 0}, {6, 0}, {0, 4}}},
    {"rtri_br", {{0, 0}, {6, 0}, {6, 4}}},
    {"trap_inv", {{1.75, 0}, {5.25, 0}, {7, 4}, {0, 4}}},
    {"rtri_tl", {{0, 0}, {6, 4}, {0, 4}}},
    {"rtri_tr", {{6, 0}, {6, 4}, {0, 4}}},
    {"para_r", {{0, 0}, {6, 0}, {8, 4}, {2, 4}}},
    {"rtrap_l", {{0, 0}, {7, 0}, {4, 4}, {0, 4}}},
    {"rtrap_r", {{0, 0}, {7, 0}, {7, 4}, {3, 4}}},
    {"para_l", {{2, 0}, {8, 0}, {6, 4}, {0, 4}}},
    {"rtrap_l_inv", {{0, 0}, {4, 0}, {7, 4}, {0, 4}}},
    {"rtrap_r_inv", {{3, 0}, {7, 0}, {7, 4}, {0, 4}}},
    {"vq_top", {{0, 0}, {6, 0}, {6, 2.5}, {0, 4.5}}},
    {"vq_top_m", {{0, 0}, {6, 0}, {6, 4.5}, {0, 2.5}}},
    {"vq_bot", {{0, 0}, {6, 2}, {6, 4.5}, {0, 4.5}}},
    {"vq_bot_m", {{0, 2}, {6, 0}, {6, 4.5}, {0, 4.5}}},
    {"ch_tl", {{0, 0}, {7, 0}, {7, 5}, {2, 5}, {0, 3.5}}},
    {"ch_tr", {{0, 0}, {7, 0}, {7, 3.5}, {5, 5}, {0, 5}}},
    {"ch_both", {{0, 0}, {8, 0}, {8, 3.5}, {6, 5}, {2, 5}, {0, 3.5}}},
    {"house", {{0, 0}, {7, 0}, {7, 3}, {3.5, 5.5}, {0, 3}}},
    {"notch_tl", {{0, 0}, {7, 0}, {7, 5}, {3, 5}, {3, 3}, {0, 3}}},
    {"notch_tr", {{0, 0}, {7, 0}, {7, 3}, {4, 3}, {4, 5}, {0, 5}}},
    {"t_shape", {{2, 0}, {5, 0}, {5, 2.5}, {7, 2.5}, {7, 5}, {0, 5}, {0, 2.5}, {2, 2.5}}},
    {"notch_bl", {{3, 0}, {7, 0}, {7, 5}, {0, 5}, {0, 2}, {3, 2}}},
    {"notch_br", {{0, 0}, {4, 0}, {4, 2}, {7, 2}, {7, 5}, {0, 5}}},
    {"p_rect", {{0, 0}, {2, 0}, {2, 2.5}, {6, 2.5}, {6, 0}, {8, 0}, {8, 5}, {0, 5}}},
    {"z_step", {{0, 0}, {4, 0}, {4, 2}, {7, 2}, {7, 5}, {3, 5}, {3, 3}, {0, 3}}},
    {"z_step_m", {{3, 0}, {7, 0}, {7, 2}, {4, 2}, {4, 5}, {0, 5}, {0, 2}, {3, 2}}},
    {"p_trap", {{0, 0}, {3, 0}, {3, 2.5}, {6, 2.5}, {6, 0}, {9, 0}, {7, 5}, {2, 5}}},
    {"v_rect", {{0, 0}, {1, 0}, {4, 3}, {7, 0}, {8, 0}, {8, 4.5}, {0, 4.5}}},
    {"v_trap", {{0, 0}, {2, 0}, {5, 3}, {8, 0}, {10, 0}, {8.5, 5}, {1.5, 5}}},
    {"v_hex",
     {{0, 0}, {2, 0}, {5, 3}, {8, 0}, {10, 0}, {10, 3.5}, {8.5, 5.5}, {1.5, 5.5}, {0, 3.5}}},
    {"brk_l", {{1.5, 0}, {7.5, 0}, {4.5, 4}, {1.5, 4}, {0, 2}}},
    {"brk_r", {{0, 0}, {6, 0}, {7.5, 2}, {6, 4}, {3, 4}}},
    {"trap_house",
     {{0, 0}, {2, 0}, {2, 1.5}, {3.5, ROOF}, {5, 1.5}, {5, 0}, {7, 0}, {5.5, 5}, {1.5, 5}}},
    {"step_r", {{0, 0}, {9, 0}, {8, 2}, {5, 2}, {4, 4}, {2, 4}}},
    {"step_l", {{0, 0}, {9, 0}, {7, 4}, {5, 4}, {4, 2}, {1, 2}}},
    {"mansard", {{0, 0}, {8, 0}, {8, 2.5}, {8 - BX, BY}, {4, 5.5}, {BX, BY}, {0, 2.5}}},
    {"peak_vr", {{0, 0}, {7, 0}, {7, 2}, {4, 2}, {2, 5}}},
    {"peak_vl", {{0, 0}, {7, 0}, {5, 5}, {3, 2}, {0, 2}}},
    {"tower", {{0, 0}, {7, 0}, {4.5, 3}, {4.5, 5}, {2.5, 5}, {2.5, 3}}},
    {"peak_sr", {{0, 0}, {8, 0}, {6.5, 2.5}, {4.5, 2.5}, {2.5, 5}}},
    {"peak_sl", {{0, 0}, {8, 0}, {5.5, 5}, {3.5, 2.5}, {1.5, 2.5}}},
    {"gslant_r", {{0, 0}, {2.5, 0}, {2.5, 2.5}, {7, 5}, {0, 5}}},
    {"gslant_l", {{4.5, 0}, {7, 0}, {7, 5}, {0, 5}, {4.5, 2.5}}},
    {"h_tri", {{0, 0}, {3.2, 0}, {1.6, 1.6}}},
    {"h_rect", {{0, 0}, {2.6, 0}, {2.6, 1.6}, {0, 1.6}}},
    {"h_house", {{0, 0}, {2.6, 0}, {2.6, 1.2}, {1.3, 2.1}, {0, 1.2}}},
    {"h_hex", {{0, 0}, {2.8, 0}, {2.8, 1.1}, {2.1, 1.9}, {0.7, 1.9}, {0, 1.1}}},
};

// Builds one template from its own demo and compares corners, area and edge count with the
// hand-made ring. The ASSERT macros leave this function only, so after one template fails the
// loops below go on to the next.
void expectDemoOutline(const Template &tpl) {
  // Adds the id to each failure reported below, since one test covers a whole table of templates.
  SCOPED_TRACE(tpl.id);
  const auto want = DEMO_OUTLINES.find(tpl.id);
  // The search has to succeed before want->second is read, as end() must not be dereferenced.
  ASSERT_NE(want, DEMO_OUTLINES.end()) << "no hand-made outline for " << tpl.id;
  const auto result = tarvex::buildTemplate(tpl, tpl.demo.mode, tpl.demo.v);
  const auto *built = std::get_if<tarvex::BuiltTemplate>(&result);
  // Null when the result holds something other than a figure; without stopping here the lines
  // below would dereference it.
  ASSERT_NE(built, nullptr) << tpltest::describe(result);
  EXPECT_TRUE(sameRing(built->pts, want->second));
  // The area is computed from the expected ring, 6 * 4 / 2 = 12 for tri. A small tolerance is
  // needed since some corners come from square roots.
  EXPECT_NEAR(built->area, tarvex::ringAreaPlain(want->second), 1e-5);
  // A closed ring has as many edges as corners, the last one running back to the start: t_shape
  // gives 8 and tri gives 3.
  EXPECT_EQ(built->edges.size(), want->second.size());
}

// The ids come from TEMPLATES(), so a template added there is tested without a change here,
// provided DEMO_OUTLINES has its ring.
TEST(TemplateDemos, SlopeTemplatesBuildTheirOutlines) {
  for (const auto &tpl : tarvex::TEMPLATES()) expectDemoOutline(tpl);
}

// Openings are built standing at (0, 0). Moving them by x and y to their spot on the slope is left
// to placeHoleTemplate.
TEST(TemplateDemos, OpeningTemplatesBuildTheirShapesAtTheOrigin) {
  for (const auto &tpl : tarvex::HOLE_TEMPLATES()) expectDemoOutline(tpl);
}

// The demos give one set of values per template; these cases reach other input modes and the
// optional fields.
struct OutlineCase {
  const char *name;
  const char *id;
  // Selects which values are entered and which are derived: tri takes a height and an offset under
  // hx, but three lengths under sides.
  const char *mode;
  // A key left out stands for an empty field, which is not the same as zero: para_r with x = 0
  // becomes a rectangle, while tri without x puts its apex over the middle of the base.
  TplValues v;
  Ring outline;
};

class TemplateOutline : public testing::TestWithParam<OutlineCase> {};

TEST_P(TemplateOutline, BuildsTheHandMadeOutline) {
  const auto &c = GetParam();
  const auto result = tpltest::build(c.id, c.mode, c.v);
  const auto *built = std::get_if<tarvex::BuiltTemplate>(&result);
  ASSERT_NE(built, nullptr) << tpltest::describe(result);
  EXPECT_TRUE(sameRing(built->pts, c.outline));
}

// Derived figures come from right triangles. trap with 7 below and 3 above overhangs 2 at each
// end, so its height is √(20 − 4) = 4; h_hex cuts in (3 − 1.4) / 2 = 0.8, and a cut of length 1
// rises √(1 − 0.64) = 0.6. A figure reaching left of zero is moved right: tri with x = −2 has its
// apex at 0 and its base from 2 to 8. The twin cases swap which length is greater and get the
// twin's outline. gslant_r keeps (2.5, 2.5) on a straight side, so five corners remain.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateOutline,
    testing::Values(
        OutlineCase{"tri_empty_x_is_isosceles",
                    "tri",
                    "hx",
                    {{"a1", 6}, {"h", 4}},
                    {{0, 0}, {6, 0}, {3, 4}}},
        OutlineCase{"tri_negative_x_is_moved_right",
                    "tri",
                    "hx",
                    {{"a1", 6}, {"h", 4}, {"x", -2}},
                    {{2, 0}, {8, 0}, {0, 4}}},
        OutlineCase{"tri_three_sides_right_angle",
                    "tri",
                    "sides",
                    {{"a1", 5}, {"a2", 3}, {"a3", 4}},
                    {{0, 0}, {5, 0}, {3.2, 2.4}}},
        OutlineCase{"trap_from_sides_isosceles",
                    "trap",
                    "sides",
                    {{"a1", 7}, {"a3", 3}, {"a2", std::sqrt(20.0)}, {"a4", std::sqrt(20.0)}},
                    {{0, 0}, {7, 0}, {5, 4}, {2, 4}}},
        OutlineCase{"trap_inv_empty_x_juts_out_both_sides",
                    "trap_inv",
                    "hx",
                    {{"a1", 3.5}, {"a3", 7}, {"h", 4}},
                    {{1.75, 0}, {5.25, 0}, {7, 4}, {0, 4}}},
        OutlineCase{"trap_inv_from_sides",
                    "trap_inv",
                    "sides",
                    {{"a1", 3}, {"a3", 7}, {"a2", std::sqrt(20.0)}, {"a4", std::sqrt(20.0)}},
                    {{2, 0}, {5, 0}, {7, 4}, {0, 4}}},
        OutlineCase{"rtri_bl_from_hypotenuse",
                    "rtri_bl",
                    "hyp",
                    {{"a1", 3}, {"a2", 5}},
                    {{0, 0}, {3, 0}, {0, 4}}},
        OutlineCase{"rtri_br_from_hypotenuse",
                    "rtri_br",
                    "hyp",
                    {{"a1", 3}, {"a3", 5}},
                    {{0, 0}, {3, 0}, {3, 4}}},
        OutlineCase{"rtri_tl_from_hypotenuse",
                    "rtri_tl",
                    "hyp",
                    {{"a2", 3}, {"a1", 5}},
                    {{0, 0}, {3, 4}, {0, 4}}},
        OutlineCase{"rtri_tr_from_hypotenuse",
                    "rtri_tr",
                    "hyp",
                    {{"a2", 3}, {"a3", 5}},
                    {{3, 0}, {3, 4}, {0, 4}}},
        OutlineCase{"para_r_without_shift_is_a_rectangle",
                    "para_r",
                    "hx",
                    {{"a1", 6}, {"h", 4}, {"x", 0}},
                    {{0, 0}, {6, 0}, {6, 4}, {0, 4}}},
        OutlineCase{"para_r_shift_from_side",
                    "para_r",
                    "side",
                    {{"a1", 6}, {"h", 4}, {"a4", 5}},
                    {{0, 0}, {6, 0}, {9, 4}, {3, 4}}},
        OutlineCase{"para_l_leaning_past_its_width",
                    "para_l",
                    "hx",
                    {{"a1", 6}, {"h", 4}, {"x", 8}},
                    {{8, 0}, {14, 0}, {6, 4}, {0, 4}}},
        OutlineCase{"para_l_shift_from_side",
                    "para_l",
                    "side",
                    {{"a1", 6}, {"h", 4}, {"a4", 5}},
                    {{3, 0}, {9, 0}, {6, 4}, {0, 4}}},
        OutlineCase{"rtrap_l_height_from_slanted_side",
                    "rtrap_l",
                    "side",
                    {{"a1", 7}, {"a3", 4}, {"a2", 5}},
                    {{0, 0}, {7, 0}, {4, 4}, {0, 4}}},
        OutlineCase{"rtrap_l_inv_typed_as_its_twin",
                    "rtrap_l_inv",
                    "h",
                    {{"a1", 7}, {"a3", 4}, {"a4", 4}},
                    {{0, 0}, {7, 0}, {4, 4}, {0, 4}}},
        OutlineCase{"rtrap_r_height_from_slanted_side",
                    "rtrap_r",
                    "side",
                    {{"a1", 7}, {"a3", 4}, {"a4", 5}},
                    {{0, 0}, {7, 0}, {7, 4}, {3, 4}}},
        OutlineCase{"rtrap_r_inv_height_from_slanted_side",
                    "rtrap_r_inv",
                    "side",
                    {{"a1", 4}, {"a3", 7}, {"a4", 5}},
                    {{3, 0}, {7, 0}, {7, 4}, {0, 4}}},
        OutlineCase{"vq_top_m_typed_as_its_twin",
                    "vq_top_m",
                    "s",
                    {{"a1", 6}, {"a4", 4.5}, {"a2", 2.5}},
                    {{0, 0}, {6, 0}, {6, 2.5}, {0, 4.5}}},
        OutlineCase{"ch_both_with_own_a6_and_x",
                    "ch_both",
                    "s",
                    {{"a1", 8}, {"h", 5}, {"a4", 4}, {"a2", 3.5}, {"a6", 2}, {"x", 3}},
                    {{0, 0}, {8, 0}, {8, 3.5}, {7, 5}, {3, 5}, {0, 2}}},
        OutlineCase{"house_with_own_a5_and_x",
                    "house",
                    "s",
                    {{"a1", 7}, {"a2", 3}, {"h", 5.5}, {"a5", 2}, {"x", 2}},
                    {{0, 0}, {7, 0}, {7, 3}, {2, 5.5}, {0, 2}}},
        OutlineCase{"t_shape_with_own_x",
                    "t_shape",
                    "s",
                    {{"a5", 7}, {"h", 5}, {"a1", 3}, {"a2", 2.5}, {"x", 1}},
                    {{1, 0}, {4, 0}, {4, 2.5}, {7, 2.5}, {7, 5}, {0, 5}, {0, 2.5}, {1, 2.5}}},
        OutlineCase{"p_trap_with_own_a5_and_x",
                    "p_trap",
                    "s",
                    {{"a1", 3}, {"a3", 3}, {"a2", 2.5}, {"a7", 5}, {"h", 5}, {"a5", 2}, {"x", 1}},
                    {{0, 0}, {3, 0}, {3, 2.5}, {6, 2.5}, {6, 0}, {8, 0}, {6, 5}, {1, 5}}},
        OutlineCase{"v_rect_with_own_offset",
                    "v_rect",
                    "s",
                    {{"a6", 8}, {"a7", 4.5}, {"w", 4}, {"d", 3}, {"a1", 1}},
                    {{0, 0}, {1, 0}, {3, 3}, {5, 0}, {8, 0}, {8, 4.5}, {0, 4.5}}},
        OutlineCase{"step_r_without_slope_has_vertical_sides",
                    "step_r",
                    "s",
                    {{"a1", 9}, {"x", 0}, {"h", 4}, {"a5", 2}, {"h2", 2}},
                    {{0, 0}, {9, 0}, {9, 2}, {2, 2}, {2, 4}, {0, 4}}},
        OutlineCase{"gslant_r_with_a4_equal_to_a1_keeps_collinear_points",
                    "gslant_r",
                    "s",
                    {{"a1", 2.5}, {"a5", 5}, {"a4", 2.5}, {"a2", 2.5}},
                    {{0, 0}, {2.5, 0}, {2.5, 2.5}, {2.5, 5}, {0, 5}}},
        OutlineCase{"h_tri_height_from_side",
                    "h_tri",
                    "side",
                    {{"a1", 3}, {"a2", 2.5}, {"x", 0}, {"y", 0}},
                    {{0, 0}, {3, 0}, {1.5, 2}}},
        OutlineCase{"h_house_height_from_roof_side",
                    "h_house",
                    "side",
                    {{"a1", 3}, {"a2", 1}, {"a3", 2.5}, {"x", 0}, {"y", 0}},
                    {{0, 0}, {3, 0}, {3, 1}, {1.5, 3}, {0, 1}}},
        OutlineCase{"h_hex_height_from_cut",
                    "h_hex",
                    "side",
                    {{"a1", 3}, {"a2", 1}, {"a4", 1.4}, {"a3", 1}, {"x", 0}, {"y", 0}},
                    {{0, 0}, {3, 0}, {3, 1}, {2.2, 1.6}, {0.8, 1.6}, {0, 1}}}),
    CaseName{});

// What the dialog shows besides the outline: the computed height and offset, and the
// values that empty optional fields came to.
struct ShownCase {
  const char *name;
  const char *id;
  const char *mode;
  TplValues v;
  // An empty optional is an expectation too: the template must then report no height, as rect
  // does.
  std::optional<double> h;
  // Given as a positive distance even where the figure grows to the left: trap_inv reports 2 for a
  // top that begins 2 before its bottom.
  std::optional<double> x;
  // Keyed by the fields' own names, and listing values that were derived, not those entered:
  // ch_both yields a6 and x but not a1 or h.
  TplValues resolved;
  // Not a copy of h and x above. Where tri reports both they agree, but h_house leaves h and x
  // empty and still gives its full height of 3 here.
  TplValues params;
};

class TemplateShownValues : public testing::TestWithParam<ShownCase> {};

// Comparing sizes first makes the one-way loop enough: with equal counts and each wanted key
// present, got can hold no extra key.
void expectValues(const TplValues &got, const TplValues &want) {
  ASSERT_EQ(got.size(), want.size());
  for (const auto &[key, value] : want) {
    // Stops before at(), which would throw on a missing key and hide which one it was.
    ASSERT_TRUE(got.count(key)) << key;
    EXPECT_NEAR(got.at(key), value, 1e-9) << key;
  }
}

TEST_P(TemplateShownValues, ComeWithTheFigure) {
  const auto &c = GetParam();
  const auto result = tpltest::build(c.id, c.mode, c.v);
  const auto *built = std::get_if<tarvex::BuiltTemplate>(&result);
  ASSERT_NE(built, nullptr) << tpltest::describe(result);
  // Presence is compared before the value, so a height reported where none is due fails as well.
  EXPECT_EQ(built->h.has_value(), c.h.has_value());
  // Both must be present to be dereferenced; a one-sided value was already reported by the check
  // above.
  if (c.h && built->h) {
    EXPECT_NEAR(*built->h, *c.h, 1e-9);
  }
  EXPECT_EQ(built->x.has_value(), c.x.has_value());
  if (c.x && built->x) {
    EXPECT_NEAR(*built->x, *c.x, 1e-9);
  }
  // A fatal failure inside expectValues returns from the helper only, so params is checked even
  // when resolved differs.
  expectValues(built->resolved, c.resolved);
  expectValues(built->params, c.params);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateShownValues,
    testing::Values(ShownCase{"tri_isosceles",
                              "tri",
                              "hx",
                              {{"a1", 6}, {"h", 4}},
                              4,
                              3,
                              {{"x", 3}},
                              {{"h", 4}, {"x", 3}}},
                    ShownCase{"tri_sides",
                              "tri",
                              "sides",
                              {{"a1", 5}, {"a2", 3}, {"a3", 4}},
                              2.4,
                              3.2,
                              {{"x", 3.2}},
                              {{"h", 2.4}, {"x", 3.2}}},
                    ShownCase{
                        "trap_inv_shows_x_to_the_left",
                        "trap_inv",
                        "sides",
                        {{"a1", 3}, {"a3", 7}, {"a2", std::sqrt(20.0)}, {"a4", std::sqrt(20.0)}},
                        4,
                        2,
                        {{"x", 2}},
                        {{"h", 4}, {"x", 2}}},
                    ShownCase{"para_l_shift_from_side",
                              "para_l",
                              "side",
                              {{"a1", 6}, {"h", 4}, {"a4", 5}},
                              4,
                              3,
                              {{"x", 3}},
                              {{"h", 4}, {"x", 3}}},
                    ShownCase{"rect_shows_nothing",
                              "rect",
                              "s",
                              {{"a1", 6}, {"a2", 4}},
                              std::nullopt,
                              std::nullopt,
                              {},
                              {}},
                    ShownCase{"ch_both_empty_a6_and_x",
                              "ch_both",
                              "s",
                              {{"a1", 8}, {"h", 5}, {"a4", 4}, {"a2", 3.5}},
                              std::nullopt,
                              std::nullopt,
                              {{"a6", 3.5}, {"x", 2}},
                              {}},
                    ShownCase{"house_empty_a5_and_x",
                              "house",
                              "s",
                              {{"a1", 7}, {"a2", 3}, {"h", 5.5}},
                              std::nullopt,
                              std::nullopt,
                              {{"a5", 3}, {"x", 3.5}},
                              {}},
                    ShownCase{"p_rect_empty_offset",
                              "p_rect",
                              "s",
                              {{"a7", 8}, {"a8", 5}, {"a3", 4}, {"a2", 2.5}},
                              std::nullopt,
                              std::nullopt,
                              {{"a1", 2}},
                              {}},
                    ShownCase{"p_trap_empty_a5_and_x",
                              "p_trap",
                              "s",
                              {{"a1", 3}, {"a3", 3}, {"a2", 2.5}, {"a7", 5}, {"h", 5}},
                              std::nullopt,
                              std::nullopt,
                              {{"a5", 3}, {"x", 2}},
                              {}},
                    ShownCase{"v_trap_empty_a4_and_x",
                              "v_trap",
                              "s",
                              {{"a1", 2}, {"w", 6}, {"d", 3}, {"a6", 7}, {"h", 5}},
                              std::nullopt,
                              std::nullopt,
                              {{"a4", 2}, {"x", 1.5}},
                              {}},
                    ShownCase{"h_house_full_height_from_side",
                              "h_house",
                              "side",
                              {{"a1", 3}, {"a2", 1}, {"a3", 2.5}, {"x", 0}, {"y", 0}},
                              std::nullopt,
                              std::nullopt,
                              {},
                              {{"h", 3}}}),
    CaseName{});

} // namespace
