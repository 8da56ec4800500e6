// Why a template refuses: each template's own checks (their texts, the fields they mark
// and which check wins when two would refuse) and the checks common to all templates.
#include "tarvex/templates/shared.hpp"
#include "tarvex/templates/tables.hpp"

#include "case_name.hpp"
#include "templates_support.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using tarvex::TplRefusal;
using tarvex::TplValues;
using Keys = std::vector<std::string>;

// One row of a refusal table: the values typed into one mode of one template and the exact answer
// expected. Rows are filled by position, and name, id and mode share a type, so swapping two of
// them still compiles and merely builds something else. gtest wants case names that are unique
// within a suite and made of letters, digits and underscores. Where a row sits on a limit, such as
// a cut as wide as the whole, it pins down that equality is refused as well.
struct RefusalCase {
  const char *name;
  const char *id;
  const char *mode;
  TplValues v;
  // Compared as a whole, so a changed dash or full stop in a template's text fails the case.
  std::string error;
  // The fields to be marked, in the order the refusal lists them: {"a3", "a1"} does not match
  // {"a1", "a3"}. An empty list is an expectation too. It says that the refusal blames no field,
  // as when the side at fault was derived and has no input of its own.
  Keys bad;
};

// Holds no state. The groups below all feed the one test body through it, and the prefix of each
// INSTANTIATE_TEST_SUITE_P keeps their case names apart.
class TemplateRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(TemplateRefusal, NamesTheFaultAndMarksItsFields) {
  const auto &c = GetParam();
  const auto result = tpltest::build(c.id, c.mode, c.v);
  const auto *refusal = std::get_if<TplRefusal>(&result);
  // Must stay an ASSERT: get_if gives null when a figure was built, and the next lines read
  // through the pointer.
  ASSERT_NE(refusal, nullptr) << "built a figure";
  EXPECT_EQ(refusal->error, c.error);
  EXPECT_EQ(refusal->bad, c.bad);
}

// The refusal shared by templates that work out a leg from a typed hypotenuse; key is the field of
// the hypotenuse, which is also the one marked. Equality counts as too short: with a leg of 6 and
// a hypotenuse of 6 the other leg would be zero.
std::string hyp(const std::string &key) {
  return "Гипотенуза " + key + " должна быть длиннее катета.";
}
// The general refusal, used when the solver's result cannot be a figure at all: a value is
// missing, the number of points differs from the template's sides, or a coordinate is infinite. An
// unknown mode or template gets a shorter text, without the request to check the sizes.
const std::string CHECK_SIZES = "Не удалось построить фигуру — проверьте размеры.";
// Sides that merely touch get this text too. In the z_step row of the Common group a1 is 4 and a3
// is 3, so the whole is 7 wide. A top a5 of 3 then ends at 7 - 3 = 4, right above the end of a1.
// The left part is a8 = 2 high, the same as a2, so two corners of the figure meet at (4, 2).
const std::string CROSSING = "При таких размерах стороны фигуры пересекаются — проверьте размеры.";

// The templates' own checks, group by group.
INSTANTIATE_TEST_SUITE_P(
    Basic, TemplateRefusal,
    testing::Values(
        RefusalCase{"tri_side_equal_to_the_sum",
                    "tri",
                    "sides",
                    {{"a1", 3}, {"a2", 4}, {"a3", 7}},
                    "Такого треугольника не существует: каждая сторона должна быть меньше суммы "
                    "двух других.",
                    {"a1", "a2", "a3"}},
        RefusalCase{"trap_equal_bases_by_sides",
                    "trap",
                    "sides",
                    {{"a1", 5}, {"a3", 5}, {"a2", 3}, {"a4", 3}},
                    "При равных a1 и a3 боковыми сторонами фигуру не задать — выберите «Высота и "
                    "смещение».",
                    {"a1", "a3"}},
        RefusalCase{"trap_sides_that_do_not_meet",
                    "trap",
                    "sides",
                    {{"a1", 7}, {"a3", 3}, {"a2", 1}, {"a4", 1}},
                    "Такой фигуры не существует: боковые стороны a2 и a4 не сходятся при этих a1 "
                    "и a3.",
                    {"a2", "a4"}},
        RefusalCase{"trap_inv_equal_bases_by_sides",
                    "trap_inv",
                    "sides",
                    {{"a1", 5}, {"a3", 5}, {"a2", 3}, {"a4", 3}},
                    "При равных a1 и a3 боковыми сторонами фигуру не задать — выберите «Высота и "
                    "смещение».",
                    {"a1", "a3"}},
        RefusalCase{"rtri_bl_hypotenuse_equal_to_leg",
                    "rtri_bl",
                    "hyp",
                    {{"a1", 6}, {"a2", 6}},
                    hyp("a2"),
                    {"a2"}},
        RefusalCase{"rtri_br_hypotenuse_shorter",
                    "rtri_br",
                    "hyp",
                    {{"a1", 6}, {"a3", 5}},
                    hyp("a3"),
                    {"a3"}},
        RefusalCase{"rtri_tl_hypotenuse_shorter",
                    "rtri_tl",
                    "hyp",
                    {{"a2", 6}, {"a1", 5}},
                    hyp("a1"),
                    {"a1"}},
        RefusalCase{"rtri_tr_hypotenuse_shorter",
                    "rtri_tr",
                    "hyp",
                    {{"a2", 6}, {"a3", 5}},
                    hyp("a3"),
                    {"a3"}},
        RefusalCase{"para_r_side_not_longer_than_height",
                    "para_r",
                    "side",
                    {{"a1", 6}, {"h", 4}, {"a4", 4}},
                    hyp("a4"),
                    {"a4"}},
        RefusalCase{"para_l_side_not_longer_than_height",
                    "para_l",
                    "side",
                    {{"a1", 6}, {"h", 4}, {"a4", 3}},
                    hyp("a4"),
                    {"a4"}},
        RefusalCase{"rtrap_l_slant_not_longer_than_run",
                    "rtrap_l",
                    "side",
                    {{"a1", 7}, {"a3", 4}, {"a2", 3}},
                    hyp("a2"),
                    {"a2"}},
        RefusalCase{"rtrap_r_inv_slant_not_longer_than_run",
                    "rtrap_r_inv",
                    "side",
                    {{"a1", 4}, {"a3", 7}, {"a4", 2}},
                    hyp("a4"),
                    {"a4"}}),
    CaseName{});

// Two rows break two rules at once to fix the order of the checks. In the first ch_tl row a3
// equals a1 and a5 = 6 is above a2 = 5, yet the top is reported; in ch_both the top a4 likewise
// wins over a side a2 = 6 that is higher than h = 5. With x = 4 and a4 = 4 the top of ch_both ends
// at 8, which is a1, so the right cut vanishes. The house row with h = 3.0000005 shows that a
// ridge half a micron above the wall still counts as level with it.
INSTANTIATE_TEST_SUITE_P(
    Corners, TemplateRefusal,
    testing::Values(
        RefusalCase{"ch_tl_top_as_long_as_bottom_wins",
                    "ch_tl",
                    "s",
                    {{"a1", 7}, {"a2", 5}, {"a3", 7}, {"a5", 6}},
                    "Верхняя сторона a3 должна быть короче нижней a1 — иначе среза нет.",
                    {"a3"}},
        RefusalCase{"ch_tl_left_as_high_as_right",
                    "ch_tl",
                    "s",
                    {{"a1", 7}, {"a2", 5}, {"a3", 5}, {"a5", 5}},
                    "Левая сторона a5 должна быть короче правой a2 — иначе среза нет.",
                    {"a5"}},
        RefusalCase{"ch_tr_top_too_long",
                    "ch_tr",
                    "s",
                    {{"a1", 7}, {"a5", 5}, {"a4", 8}, {"a2", 3}},
                    "Верхняя сторона a4 должна быть короче нижней a1 — иначе среза нет.",
                    {"a4"}},
        RefusalCase{"ch_tr_right_as_high_as_left",
                    "ch_tr",
                    "s",
                    {{"a1", 7}, {"a5", 5}, {"a4", 5}, {"a2", 5}},
                    "Правая сторона a2 должна быть короче левой a5 — иначе среза нет.",
                    {"a2"}},
        RefusalCase{"ch_both_top_wins_over_side",
                    "ch_both",
                    "s",
                    {{"a1", 8}, {"h", 5}, {"a4", 8}, {"a2", 6}},
                    "Верхняя сторона a4 должна быть короче нижней a1.",
                    {"a4"}},
        RefusalCase{"ch_both_side_as_high_as_the_whole",
                    "ch_both",
                    "s",
                    {{"a1", 8}, {"h", 5}, {"a4", 4}, {"a2", 5}},
                    "Боковая сторона a2 должна быть меньше полной высоты h.",
                    {"a2", "h"}},
        RefusalCase{"ch_both_own_a6_too_high",
                    "ch_both",
                    "s",
                    {{"a1", 8}, {"h", 5}, {"a4", 4}, {"a2", 3}, {"a6", 5.5}},
                    "Боковая сторона a6 должна быть меньше полной высоты h.",
                    {"a6", "h"}},
        RefusalCase{"ch_both_top_reaching_the_right_edge",
                    "ch_both",
                    "s",
                    {{"a1", 8}, {"h", 5}, {"a4", 4}, {"a2", 3.5}, {"x", 4}},
                    "При таком x один из срезов исчезает — для среза одного угла выберите "
                    "соседний шаблон.",
                    {"x"}},
        RefusalCase{"house_ridge_within_a_micron_of_the_wall",
                    "house",
                    "s",
                    {{"a1", 7}, {"a2", 3}, {"h", 3.0000005}},
                    "Высота до конька h должна быть больше высоты стен.",
                    {"h"}},
        RefusalCase{"house_ridge_on_the_left_wall",
                    "house",
                    "s",
                    {{"a1", 7}, {"a2", 3}, {"h", 5.5}, {"x", 0}},
                    "Конёк должен быть между стенами: 0 < x < a1.",
                    {"x"}}),
    CaseName{});

// Limits are often sums of fields. The whole width of z_step is 4 + 3 = 7, so a top of 7 is
// refused; v_hex is 2·2 + 6 = 10 wide, so is a top of 10. The notch_tl row with a4 = 4.995 passes
// the template's own checks and leaves a6 = 5 - 4.995 = 0.005, which the common check refuses
// without marking a field. Two rows fix an order: in p_rect the depth wins over the width, in
// v_hex the sides win over the depth. v_rect marks a1 although the row does not type it.
INSTANTIATE_TEST_SUITE_P(
    Notches, TemplateRefusal,
    testing::Values(
        RefusalCase{"notch_tl_as_wide_as_the_whole",
                    "notch_tl",
                    "s",
                    {{"a1", 7}, {"a2", 5}, {"a5", 7}, {"a4", 2}},
                    "Ширина выреза a5 должна быть меньше a1.",
                    {"a5"}},
        RefusalCase{"notch_tl_leaving_a_zero_side",
                    "notch_tl",
                    "s",
                    {{"a1", 7}, {"a2", 5}, {"a5", 3}, {"a4", 4.995}},
                    "Сторона a6 получается нулевой — проверьте размеры.",
                    {}},
        RefusalCase{"notch_tr_as_high_as_the_whole",
                    "notch_tr",
                    "s",
                    {{"a1", 7}, {"a6", 5}, {"a3", 3}, {"a4", 5}},
                    "Высота выреза a4 должна быть меньше a6.",
                    {"a4"}},
        RefusalCase{"notch_bl_too_wide",
                    "notch_bl",
                    "s",
                    {{"a3", 7}, {"a2", 5}, {"a5", 8}, {"a6", 2}},
                    "Ширина выреза a5 должна быть меньше a3.",
                    {"a5"}},
        RefusalCase{"notch_br_too_high",
                    "notch_br",
                    "s",
                    {{"a5", 7}, {"a6", 5}, {"a3", 3}, {"a2", 6}},
                    "Высота выреза a2 должна быть меньше a6.",
                    {"a2"}},
        RefusalCase{"t_shape_lower_part_too_wide",
                    "t_shape",
                    "s",
                    {{"a5", 7}, {"h", 5}, {"a1", 7}, {"a2", 2.5}},
                    "Нижняя часть a1 должна быть уже верхней a5.",
                    {"a1"}},
        RefusalCase{"t_shape_lower_part_too_high",
                    "t_shape",
                    "s",
                    {{"a5", 7}, {"h", 5}, {"a1", 3}, {"a2", 5}},
                    "Высота нижней части a2 должна быть меньше полной высоты h.",
                    {"a2"}},
        RefusalCase{"t_shape_lower_part_reaching_the_edge",
                    "t_shape",
                    "s",
                    {{"a5", 7}, {"h", 5}, {"a1", 3}, {"a2", 2.5}, {"x", 4}},
                    "Нижняя часть должна отступать от обоих краёв — для выреза с одной стороны "
                    "выберите вырез в углу.",
                    {"x"}},
        RefusalCase{"p_rect_as_deep_as_high_wins",
                    "p_rect",
                    "s",
                    {{"a7", 8}, {"a8", 5}, {"a3", 9}, {"a2", 5}},
                    "Глубина выреза a2 должна быть меньше высоты a8.",
                    {"a2"}},
        RefusalCase{"p_rect_notch_reaching_the_edge",
                    "p_rect",
                    "s",
                    {{"a7", 8}, {"a8", 5}, {"a3", 4}, {"a2", 2.5}, {"a1", 4}},
                    "Вырез должен помещаться в ширину a7 и не выходить на её края.",
                    {"a3", "a1"}},
        RefusalCase{"z_step_top_as_wide_as_the_whole",
                    "z_step",
                    "s",
                    {{"a1", 4}, {"a8", 3}, {"a5", 7}, {"a4", 3}, {"a3", 3}, {"a2", 2}},
                    "Верх a5 должен быть короче общей ширины a1 + a3.",
                    {"a5"}},
        RefusalCase{"z_step_left_as_high_as_the_whole",
                    "z_step",
                    "s",
                    {{"a1", 4}, {"a8", 5}, {"a5", 4}, {"a4", 3}, {"a3", 3}, {"a2", 2}},
                    "Левая сторона a8 должна быть меньше общей высоты a2 + a4.",
                    {"a8"}},
        RefusalCase{"z_step_m_bottom_as_wide_as_the_whole",
                    "z_step_m",
                    "s",
                    {{"a1", 7}, {"a2", 2}, {"a5", 4}, {"a6", 3}, {"a3", 3}, {"a4", 3}},
                    "Низ a1 должен быть короче общей ширины a3 + a5.",
                    {"a1"}},
        RefusalCase{"z_step_m_left_as_high_as_the_whole",
                    "z_step_m",
                    "s",
                    {{"a1", 4}, {"a2", 2}, {"a5", 4}, {"a6", 5}, {"a3", 3}, {"a4", 3}},
                    "Левая сторона a6 должна быть меньше общей высоты a2 + a4.",
                    {"a6"}},
        RefusalCase{"p_trap_as_deep_as_high",
                    "p_trap",
                    "s",
                    {{"a1", 3}, {"a3", 3}, {"a2", 5}, {"a7", 5}, {"h", 5}},
                    "Глубина выреза a2 должна быть меньше высоты h.",
                    {"a2", "h"}},
        RefusalCase{"v_rect_as_deep_as_high",
                    "v_rect",
                    "s",
                    {{"a6", 8}, {"a7", 4.5}, {"w", 6}, {"d", 4.5}},
                    "Глубина выреза d должна быть меньше высоты a7.",
                    {"d"}},
        RefusalCase{"v_rect_notch_as_wide_as_the_whole",
                    "v_rect",
                    "s",
                    {{"a6", 8}, {"a7", 4.5}, {"w", 8}, {"d", 3}},
                    "Вырез должен помещаться в ширину a6 и не выходить на её края.",
                    {"w", "a1"}},
        RefusalCase{"v_trap_as_deep_as_high",
                    "v_trap",
                    "s",
                    {{"a1", 2}, {"w", 6}, {"d", 6}, {"a6", 7}, {"h", 5}},
                    "Глубина выреза d должна быть меньше высоты h.",
                    {"d", "h"}},
        RefusalCase{"v_hex_top_as_wide_as_the_whole",
                    "v_hex",
                    "s",
                    {{"a1", 2}, {"w", 6}, {"d", 3}, {"a5", 3.5}, {"a7", 10}, {"h", 5.5}},
                    "Верхняя сторона a7 должна быть короче общей ширины 2·a1 + w.",
                    {"a7"}},
        RefusalCase{"v_hex_sides_win_over_depth",
                    "v_hex",
                    "s",
                    {{"a1", 2}, {"w", 6}, {"d", 6}, {"a5", 6}, {"a7", 7}, {"h", 5.5}},
                    "Боковые стороны a5 должны быть меньше полной высоты h.",
                    {"a5", "h"}},
        RefusalCase{"v_hex_as_deep_as_high",
                    "v_hex",
                    "s",
                    {{"a1", 2}, {"w", 6}, {"d", 5.5}, {"a5", 3.5}, {"a7", 7}, {"h", 5.5}},
                    "Глубина выреза d должна быть меньше высоты h.",
                    {"d", "h"}}),
    CaseName{});

// Many limits here are derived. In brk_l a side of 5 over a height of 4 runs 3 outwards, so the
// trapezoid's bottom is 3 + 2·3 = 9. In trap_house a roof of 2.5 over half of w = 3 rises 2, and
// with a5 = 3 it reaches h = 5. In mansard half the width is 4 and the roof rises 3, so the
// straight line to the ridge is 5: lines of 2 and 3 leave no break, while 4.9 and 0.5 meet above
// the ridge. The first step_r row breaks two rules, and h2 is reported first.
INSTANTIATE_TEST_SUITE_P(
    Complex, TemplateRefusal,
    testing::Values(
        RefusalCase{"brk_l_side_not_longer_than_height",
                    "brk_l",
                    "s",
                    {{"a1", 6}, {"a2", 4}, {"a3", 3}, {"a4", 2.5}, {"h", 4}},
                    hyp("a2"),
                    {"a2"}},
        RefusalCase{"brk_l_bottom_as_long_as_the_trapezoid",
                    "brk_l",
                    "s",
                    {{"a1", 9}, {"a2", 5}, {"a3", 3}, {"a4", 2.5}, {"h", 4}},
                    "Низ a1 должен быть короче низа трапеции (9.000).",
                    {"a1"}},
        RefusalCase{"brk_l_piece_as_long_as_the_side",
                    "brk_l",
                    "s",
                    {{"a1", 6}, {"a2", 5}, {"a3", 3}, {"a4", 5}, {"h", 4}},
                    "Участок a4 должен быть короче боковой стороны a2.",
                    {"a4"}},
        RefusalCase{"brk_r_piece_as_long_as_the_side",
                    "brk_r",
                    "s",
                    {{"a1", 6}, {"a5", 5}, {"a4", 3}, {"a3", 5}, {"h", 4}},
                    "Участок a3 должен быть короче боковой стороны a5.",
                    {"a3"}},
        RefusalCase{"trap_house_roof_not_longer_than_half_the_notch",
                    "trap_house",
                    "s",
                    {{"h", 5},
                     {"x", 1.5},
                     {"a1", 2},
                     {"a8", 4},
                     {"a6", 2},
                     {"a5", 1.5},
                     {"a4", 1.5},
                     {"w", 3}},
                    hyp("a4"),
                    {"a4"}},
        RefusalCase{"trap_house_notch_reaching_the_top",
                    "trap_house",
                    "s",
                    {{"h", 5},
                     {"x", 1.5},
                     {"a1", 2},
                     {"a8", 4},
                     {"a6", 2},
                     {"a5", 3},
                     {"a4", 2.5},
                     {"w", 3}},
                    "Вырез выше ската: стенка a5 и скаты a4 вместе выше h.",
                    {"a5", "a4"}},
        RefusalCase{"step_r_step_height_wins_over_short_bottom",
                    "step_r",
                    "s",
                    {{"a1", 6}, {"x", 2}, {"h", 4}, {"a5", 2}, {"h2", 4}},
                    "Высота ступени h2 должна быть меньше высоты h.",
                    {"h2"}},
        RefusalCase{"step_r_zero_step",
                    "step_r",
                    "s",
                    {{"a1", 6}, {"x", 2}, {"h", 4}, {"a5", 2}, {"h2", 2}},
                    "Низ a1 слишком короткий: ступень получается нулевой. Нужно a1 > a5 + 2·x.",
                    {"a1"}},
        RefusalCase{"step_l_zero_step",
                    "step_l",
                    "s",
                    {{"a1", 6}, {"x", 2}, {"h", 4}, {"a3", 2}, {"h2", 2}},
                    "Низ a1 слишком короткий: ступень получается нулевой. Нужно a1 > a3 + 2·x.",
                    {"a1"}},
        RefusalCase{"mansard_ridge_not_above_the_wall",
                    "mansard",
                    "s",
                    {{"h", 2.5}, {"a1", 8}, {"a7", 2.5}, {"a6", 2.2}, {"a5", 3.2}},
                    "Высота до конька h должна быть больше высоты стены a7.",
                    {"h"}},
        RefusalCase{"mansard_roof_lines_too_short",
                    "mansard",
                    "s",
                    {{"h", 5.5}, {"a1", 8}, {"a7", 2.5}, {"a6", 2}, {"a5", 3}},
                    "Скаты a6 и a5 не сходятся при этих высотах и ширине — проверьте их длины.",
                    {"a6", "a5"}},
        RefusalCase{"mansard_break_above_the_ridge",
                    "mansard",
                    "s",
                    {{"h", 5.5}, {"a1", 8}, {"a7", 2.5}, {"a6", 4.9}, {"a5", 0.5}},
                    "При таких скатах излом выходит за пределы фронтона — проверьте a6 и a5.",
                    {"a6", "a5"}},
        RefusalCase{"peak_vr_peak_not_above_the_side",
                    "peak_vr",
                    "s",
                    {{"a1", 7}, {"a2", 5}, {"a3", 3}, {"h", 5}, {"x", 5}},
                    "Высота пика h должна быть больше правой стороны a2.",
                    {"h"}},
        RefusalCase{"peak_vr_peak_over_the_shoulder",
                    "peak_vr",
                    "s",
                    {{"a1", 7}, {"a2", 2}, {"a3", 3}, {"h", 5}, {"x", 3}},
                    "Пик должен быть левее плеча и правее левого края: a3 < x < a1.",
                    {"x"}},
        RefusalCase{"peak_vl_peak_on_the_right_edge",
                    "peak_vl",
                    "s",
                    {{"a1", 7}, {"a5", 2}, {"a4", 3}, {"h", 5}, {"x", 7}},
                    "Пик должен быть правее плеча и левее правого края: a4 < x < a1.",
                    {"x"}},
        RefusalCase{"tower_strip_as_wide_as_the_bottom",
                    "tower",
                    "s",
                    {{"a1", 7}, {"h2", 3}, {"a4", 7}, {"h", 5}},
                    "Выступ a4 должен быть уже низа a1.",
                    {"a4"}},
        RefusalCase{"tower_slope_as_high_as_the_whole",
                    "tower",
                    "s",
                    {{"a1", 7}, {"h2", 5}, {"a4", 2}, {"h", 5}},
                    "Высота наклонной части h2 должна быть меньше полной высоты h.",
                    {"h2"}},
        RefusalCase{"peak_sr_peak_at_the_shoulder",
                    "peak_sr",
                    "s",
                    {{"a1", 8}, {"h", 5}, {"a3", 2}, {"h2", 2.5}, {"x", 1.5}, {"x2", 3.5}},
                    "Пик должен быть левее плеча: x2 > x + a3.",
                    {"x2"}},
        RefusalCase{"peak_sr_peak_on_the_left_edge",
                    "peak_sr",
                    "s",
                    {{"a1", 8}, {"h", 5}, {"a3", 2}, {"h2", 2.5}, {"x", 1.5}, {"x2", 8}},
                    "Пик должен быть правее левого края: x2 < a1.",
                    {"x2"}},
        RefusalCase{"peak_sl_shoulder_as_high_as_the_peak",
                    "peak_sl",
                    "s",
                    {{"a1", 8}, {"h", 5}, {"a4", 2}, {"h2", 5}, {"x", 1.5}, {"x2", 5.5}},
                    "Высота плеча h2 должна быть меньше высоты пика h.",
                    {"h2"}},
        RefusalCase{"peak_sl_peak_at_the_shoulder",
                    "peak_sl",
                    "s",
                    {{"a1", 8}, {"h", 5}, {"a4", 2}, {"h2", 2.5}, {"x", 1.5}, {"x2", 3}},
                    "Пик должен быть правее плеча: x2 > x + a4.",
                    {"x2"}},
        RefusalCase{"peak_sl_peak_on_the_right_edge",
                    "peak_sl",
                    "s",
                    {{"a1", 8}, {"h", 5}, {"a4", 2}, {"h2", 2.5}, {"x", 1.5}, {"x2", 9}},
                    "Пик должен быть левее правого края: x2 < a1.",
                    {"x2"}},
        RefusalCase{"gslant_r_right_as_high_as_left",
                    "gslant_r",
                    "s",
                    {{"a1", 2.5}, {"a5", 5}, {"a4", 7}, {"a2", 5}},
                    "Правая сторона a2 должна быть короче левой a5.",
                    {"a2"}},
        RefusalCase{"gslant_l_left_as_high_as_right",
                    "gslant_l",
                    "s",
                    {{"a1", 2.5}, {"a2", 5}, {"a3", 7}, {"a5", 5}},
                    "Левая сторона a5 должна быть короче правой a2.",
                    {"a5"}}),
    CaseName{});

// Half of the width acts as the leg in the symmetric figures: h_tri with a1 = 3 needs a2 above
// 1.5, and h_house with a1 = 2.6 needs a3 above 1.3. Both rows sit exactly on that limit. When the
// ridge is too low, h_house marks the wall a2 along with h, whereas house in the Corners group
// marks h alone. In h_hex the full height of 1 is below the wall of 1.1, and both fields are
// marked.
INSTANTIATE_TEST_SUITE_P(
    Openings, TemplateRefusal,
    testing::Values(
        RefusalCase{"h_tri_side_not_longer_than_half_the_base",
                    "h_tri",
                    "side",
                    {{"a1", 3}, {"a2", 1.5}, {"x", 1}, {"y", 1}},
                    hyp("a2"),
                    {"a2"}},
        RefusalCase{"h_house_ridge_not_above_the_wall",
                    "h_house",
                    "h",
                    {{"a1", 2.6}, {"a2", 1.2}, {"h", 1.2}, {"x", 1}, {"y", 1}},
                    "Высота до конька h должна быть больше высоты стенки.",
                    {"h", "a2"}},
        RefusalCase{"h_house_roof_side_half_the_width",
                    "h_house",
                    "side",
                    {{"a1", 2.6}, {"a2", 1.2}, {"a3", 1.3}, {"x", 1}, {"y", 1}},
                    hyp("a3"),
                    {"a3"}},
        RefusalCase{"h_hex_top_as_wide_as_the_bottom",
                    "h_hex",
                    "h",
                    {{"a1", 2.8}, {"a2", 1.1}, {"a4", 2.8}, {"h", 1.9}, {"x", 1}, {"y", 1}},
                    "Ширина верха должна быть меньше ширины низа.",
                    {"a4"}},
        RefusalCase{"h_hex_full_height_not_above_the_wall",
                    "h_hex",
                    "h",
                    {{"a1", 2.8}, {"a2", 1.1}, {"a4", 1.4}, {"h", 1}, {"x", 1}, {"y", 1}},
                    "Полная высота h должна быть больше высоты стенки.",
                    {"h", "a2"}}),
    CaseName{});

// The checks of the common build, on figures whose own checks pass.
INSTANTIATE_TEST_SUITE_P(
    Common, TemplateRefusal,
    testing::Values(
        RefusalCase{"side_just_under_a_centimetre",
                    "rect",
                    "s",
                    {{"a1", 0.0099}, {"a2", 5}},
                    "Сторона a1 получается нулевой — проверьте размеры.",
                    {}},
        RefusalCase{"side_a_micron_over_100_m",
                    "rect",
                    "s",
                    {{"a1", 5}, {"a2", 100.000001}},
                    "Сторона a2 длиннее 100 м.",
                    {}},
        RefusalCase{"each_side_tested_whole_before_the_next",
                    "rect",
                    "s",
                    {{"a1", 150}, {"a2", 0.005}},
                    "Сторона a1 длиннее 100 м.",
                    {}},
        RefusalCase{"sides_that_only_touch",
                    "z_step",
                    "s",
                    {{"a1", 4}, {"a8", 2}, {"a5", 3}, {"a4", 3}, {"a3", 3}, {"a2", 2}},
                    CROSSING,
                    {}},
        RefusalCase{"zero_area",
                    "rect",
                    "s",
                    {{"a1", 0.05}, {"a2", 0.1}},
                    "Площадь фигуры получается нулевой — проверьте размеры.",
                    {}},
        RefusalCase{"leg_from_hypotenuse_becomes_a_zero_side",
                    "rtri_bl",
                    "hyp",
                    {{"a1", 1}, {"a2", 1 + 2e-9}},
                    "Сторона a3 получается нулевой — проверьте размеры.",
                    {}},
        RefusalCase{"missing_value", "rect", "s", {{"a1", 6}}, CHECK_SIZES, {}},
        RefusalCase{"unknown_mode",
                    "tri",
                    "legs",
                    {{"a1", 6}, {"h", 4}},
                    "Не удалось построить фигуру.",
                    {}},
        RefusalCase{
            "unknown_template", "star", "s", {{"a1", 6}}, "Не удалось построить фигуру.", {}}),
    CaseName{});

// The two sides of a rectangle that has to build. One of them lies exactly on a limit, and the
// other is an ordinary 5 that keeps the area well above zero.
struct LimitCase {
  const char *name;
  double a1;
  double a2;
};

class TemplateSideLimits : public testing::TestWithParam<LimitCase> {};

// The counterpart of the side rows in the Common group. Those show that lengths just outside the
// limits are refused, and these that the limits themselves are allowed. Without them a check that
// used <= in place of < would go unnoticed.
TEST_P(TemplateSideLimits, AcceptSidesOnTheLimits) {
  const auto &c = GetParam();
  const auto result = tpltest::build("rect", "s", {{"a1", c.a1}, {"a2", c.a2}});
  EXPECT_TRUE(std::holds_alternative<tarvex::BuiltTemplate>(result)) << tpltest::describe(result);
}

// The accepted lengths pair up with refused ones: 0.01 builds where 0.0099 is called a zero side,
// and 100 builds where 100.000001 is called too long. If a limit moves, both tables have to move
// with it.
INSTANTIATE_TEST_SUITE_P(Cases, TemplateSideLimits,
                         testing::Values(LimitCase{"one_centimetre", 0.01, 5},
                                         LimitCase{"one_hundred_metres", 5, 100}),
                         CaseName{});

// A record made for the test: its solver hands back the given points unchecked.
tarvex::Ring givenPoints;
// Ignores the mode and the values. A solver is handed nothing else, so the points have to reach it
// through the variable above.
tarvex::TplSolved givePoints(const std::string &, const TplValues &) {
  return tarvex::TplFigure{.pts = givenPoints};
}

// Runs the common build on a ring of one's own, past any template's checks. The number of sides is
// passed apart from the points so that a test can make the two disagree. The only mode, "s", asks
// for no inputs, so the empty record at the end lacks nothing.
tarvex::TplBuild buildGiven(tarvex::Ring pts, int edges) {
  // Has to come before buildTemplate, which calls the solver that reads it. Each call replaces the
  // ring of the one before, so no test depends on another.
  givenPoints = std::move(pts);
  const tarvex::Template tpl{.id = "given",
                             .name = "Заданные точки",
                             .edges = edges,
                             .modes = {{"s", "", {}, ""}},
                             .demo = {"s", {}},
                             .solve = givePoints};
  return tarvex::buildTemplate(tpl, "s", {});
}

// For a refusal the description is compared with the error text itself, so describe has to return
// that text with nothing added.
std::string errorOf(const tarvex::TplBuild &result) {
  return tpltest::describe(result);
}

// A plain square listed up, right, down. No sides cross, but its signed area is -16, so the
// direction of the turn is the sole reason left to refuse it.
TEST(TemplateBuild, RefusesClockwisePointsThatDoNotCross) {
  EXPECT_EQ(errorOf(buildGiven({{0, 0}, {0, 4}, {4, 4}, {4, 0}}, 4)),
            "Размеры противоречат друг другу — проверьте их.");
}

// The ring breaks both rules. The side from (4, 0) to (1, 6) cuts the top side y = 4 at (2, 4),
// and the signed area is -4, so the turn is clockwise as well. The user is to be told about the
// crossing, so that check has to run before the one on the turn.
TEST(TemplateBuild, CrossingWinsOverTheClockwiseTurn) {
  EXPECT_EQ(errorOf(buildGiven({{0, 0}, {0, 4}, {4, 4}, {4, 0}, {1, 6}}, 5)), CROSSING);
}

// Both rings are turned away with the general text. The first has three points for a template of
// four sides.
TEST(TemplateBuild, RefusesAnotherNumberOfPointsOrAnEndlessCoordinate) {
  EXPECT_EQ(errorOf(buildGiven({{0, 0}, {4, 0}, {4, 4}}, 4)), CHECK_SIZES);
  // The count is right this time, so only the infinite y of the last point can cause the refusal.
  EXPECT_EQ(errorOf(buildGiven({{0, 0}, {4, 0}, {4, INFINITY}}, 3)), CHECK_SIZES);
}

// The smallest x is -4 and the smallest y is -1, so the points move by 4 and 1 and the first one
// goes from (-3, -1) to (1, 0). It stays first even though it does not land on the origin. That
// matters because side a1 starts there: a ring turned to begin at another corner would give the
// lengths of the sides to the wrong names.
TEST(TemplateBuild, SeatsTheFigureOnTheAxesAndKeepsItsFirstVertex) {
  const auto result = buildGiven({{-3, -1}, {1, -1}, {2, 2}, {-4, 2}}, 4);
  const auto *built = std::get_if<tarvex::BuiltTemplate>(&result);
  ASSERT_NE(built, nullptr) << errorOf(result);
  EXPECT_TRUE(tpltest::sameRing(built->pts, {{1, 0}, {5, 0}, {6, 3}, {0, 3}}, 0));
  // The slanted sides both span 1 by 3, hence the root of 10. Whole coordinates stay exact when
  // moved, which is why the lengths can be compared without a tolerance.
  EXPECT_EQ(built->edges, (std::vector<double>{4, std::sqrt(10.0), 6, std::sqrt(10.0)}));
  // The parallel sides are 4 and 6 and the height is 3, so the area is (4 + 6) / 2 · 3 = 15.
  EXPECT_DOUBLE_EQ(built->area, 15);
}

// A height of one third has no finite decimal form, so rounding shows: 0.333333 is expected
// exactly, and an unrounded 0.33333333 would fail. Guides are checked as well as points because
// the two must agree, or a guide would end slightly off the corner it belongs to.
TEST(TemplateBuild, RoundsPointsAndGuidesToAMicron) {
  const auto result = tpltest::build("trap", "hx", {{"a1", 7}, {"a3", 3}, {"h", 1.0 / 3}});
  const auto *built = std::get_if<tarvex::BuiltTemplate>(&result);
  ASSERT_NE(built, nullptr) << errorOf(result);
  EXPECT_EQ(built->pts[2].y, 0.333333);
  // Guards the [0] on the next line, which is undefined on an empty list.
  ASSERT_FALSE(built->guides.empty());
  EXPECT_EQ(built->guides[0].a.y, 0.333333);
}

// The hypotenuse is the first argument, the leg the second, and the third is the field to mark on
// refusal. An equal pair would give a leg of zero and is refused.
TEST(LegFromHyp, RefusesAHypotenuseNoLongerThanTheLeg) {
  const auto equal = tarvex::legFromHyp(1, 1, "a2");
  ASSERT_TRUE(std::holds_alternative<TplRefusal>(equal));
  EXPECT_EQ(std::get<TplRefusal>(equal).bad, Keys{"a2"});
  // The hypotenuse is longer by only 2e-9, yet a leg comes back: the square root of (1 + 2e-9)² -
  // 1, about 4e-9, is 6.32e-5. Judging whether such a leg is long enough is left to the common
  // build. The same numbers typed into rtri_bl in the Common group end as a zero side a3, not as a
  // short hypotenuse.
  const auto nearly = tarvex::legFromHyp(1 + 2e-9, 1, "a2");
  ASSERT_TRUE(std::holds_alternative<double>(nearly));
  EXPECT_NEAR(std::get<double>(nearly), 6.32e-5, 0.01e-5);
}

// The bases differ by 7 - 3 = 4, and with equal sides the top is set in by half of that, x = 2.
// The sides are the root of 20 to six decimals, so the height is the root of 20 - 4, which is 4.
// The tolerance of 1e-6 absorbs the rounding of the typed sides.
TEST(TrapFromSides, FindsTheOffsetAndHeightOfAnIsoscelesTrapezoid) {
  const auto shape = tarvex::trapFromSides(7, 3, 4.472136, 4.472136);
  ASSERT_TRUE(std::holds_alternative<tarvex::TrapShape>(shape));
  EXPECT_NEAR(std::get<tarvex::TrapShape>(shape).x, 2, 1e-6);
  EXPECT_NEAR(std::get<tarvex::TrapShape>(shape).h, 4, 1e-6);
}

// The ring is not closed in the data: the last point joins the first, so the first must not be
// repeated at the end.
struct IntersectCase {
  const char *name;
  tarvex::Ring pts;
  bool intersects;
};

class SelfIntersects : public testing::TestWithParam<IntersectCase> {};

// Touching counts as intersecting, not just a true crossing. Neighbouring sides share a corner in
// any ring, so that contact alone must not be reported, or even the plain square would fail.
TEST_P(SelfIntersects, FindsSidesThatCrossOrTouch) {
  EXPECT_EQ(tarvex::templateSelfIntersects(GetParam().pts), GetParam().intersects);
}

// The bow tie crosses at (2, 2). In the next ring the corner (2, 0) lies on the first side, and in
// the one after it (2, 2) occurs as both the third and the sixth point, so these two touch without
// crossing. The flat triangle folds back on itself, but in a triangle all sides are neighbours, so
// false is expected; it has no area. The last ring keeps a point in the middle of a straight side,
// which has to stay legal.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelfIntersects,
    testing::Values(
        IntersectCase{"triangle", {{0, 0}, {4, 0}, {0, 3}}, false},
        IntersectCase{"degenerate_triangle", {{0, 0}, {4, 0}, {2, 0}}, false},
        IntersectCase{"square", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, false},
        IntersectCase{"bow_tie", {{0, 0}, {4, 4}, {4, 0}, {0, 4}}, true},
        IntersectCase{"vertex_on_a_far_side", {{0, 0}, {4, 0}, {4, 4}, {2, 0}, {0, 4}}, true},
        IntersectCase{
            "vertices_that_meet", {{0, 0}, {2, 0}, {2, 2}, {4, 2}, {4, 4}, {2, 2}, {0, 2}}, true},
        IntersectCase{
            "collinear_vertex_kept", {{0, 0}, {2.5, 0}, {2.5, 2.5}, {2.5, 5}, {0, 5}}, false}),
    CaseName{});

} // namespace
