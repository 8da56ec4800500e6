/*
 * Checks which message, if any, the validator gives for a material record. Each case starts from a
 * sound record of its group, changes or removes a few fields, converts the result to a material
 * and compares the single answer with the expected text. As just the first broken rule is
 * reported, cases with two faults pin the order of the checks, and pairs of values on either side
 * of a limit pin the limit itself. The messages are compared whole, including the numbers written
 * in them.
 */
#include "tarvex/material/validate.hpp"

#include "case_name.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace {

using tarvex::Json;
using tarvex::Material;

// Given for a width that is zero, absent, null or text such as "1.18". It comes before the other
// rules: a null full width together with a stagger of -1 still gives this.
const std::string widths = "Укажите положительную полную и полезную ширину листа.";
// Holds for metal tile: 0.099 and an absent lap are refused, 0.1 - 1e-10 passes within the
// tolerance. A profiled sheet may have no lap at all.
const std::string tileLap = "Нахлёст между листами по длине для этой группы — не менее 0.10 м.";
// Siding is refused at -0.01, but a profiled sheet and metal tile ignore the field even at -1.
const std::string negativeStagger = "Разбежка листов не может быть отрицательной.";
const std::string staggerTooLarge =
    "Разбежка слишком велика: Lmax минус разбежка должна быть не меньше Lmin.";
// 0.42 falls between the steps 0.40 and 0.45. With rounding 0 there is no step to be a multiple
// of, and the same 0.42 passes. The 0.050 in the text is the rounding of the sound record.
const std::string staggerNotMultiple =
    "Разбежка должна быть кратна шагу округления длины листа (0.050 м): иначе удлинённые листы "
    "получатся некратной длины.";
// 1.2 against a full width of 1.18 is refused; equal widths pass, which means sheets laid edge to
// edge.
const std::string usefulAboveFull = "Полезная ширина листа не может быть больше полной.";
// The limit itself passes: 0.01 is accepted and 0.009 is not.
const std::string usefulTooNarrow = "Полезная ширина листа — не менее 0.01 м.";
// An absent shortest length is treated like 0, not filled in from the defaults.
const std::string lminNotPositive = "Укажите положительную минимальную длину листа Lmin.";
// 9 against a longest sheet of 8 is refused; 8 against 8 passes. The stagger rule comes earlier,
// so 9 with a stagger of 7.6 gives the stagger message instead.
const std::string lminAboveLmax = "Lmin не может быть больше Lmax.";
// Equality is refused here, since a sheet as long as its lap covers nothing new. An infinite lap
// also ends at this message and not at the one for numbers.
const std::string lmaxNotAboveLap = "Lmax должна быть больше нахлёста между листами по длине.";
// Zero is allowed for a profiled sheet, so -0.01 is already on the wrong side.
const std::string negativeLap = "Нахлёст между листами по длине не может быть отрицательным.";
// Zero means no rounding and passes; the case uses -0.05.
const std::string negativeRounding = "Шаг округления длины листа не может быть отрицательным.";
// Given for metal tile when the wave is 0 or absent; a profiled sheet passes even with a wave of
// -1.
const std::string noWave = "Укажите положительную длину волны металлочерепицы.";
// Text with a decimal comma, "0,05", is refused rather than read as 0, while an absent eave does
// count as 0 and passes.
const std::string eaveNotANumber = "Значение поля «Карнизный свес» должно быть конечным числом.";
// Expected for NaN, which fails every ordered comparison and so could slip through checks written
// as "too small" or "too large".
const std::string lapNotANumber =
    "Значение поля «Нахлёст между листами по длине» должно быть конечным числом.";
// Covers NaN, infinity and text. The text "5e-324" gives this message, whereas the number 5e-324
// is reported as too fine a step.
const std::string roundingNotANumber =
    "Значение поля «Округление длины листа» должно быть конечным числом.";
// Expected for an infinite longest sheet, and for metal tile ahead of the wave rules.
const std::string lmaxNotANumber = "Значение поля «Lmax» должно быть конечным числом.";
// Each further row gains the longest sheet minus the lap, so a tiny difference means a huge number
// of rows. 0.199 - 0.15 = 0.049 is refused, 0.2 - 0.15 = 0.05 passes, and a lap of 0.999999 under
// a sheet of 1 would gain a micrometre a row.
const std::string stepTooShort = "Lmax минус нахлёст между листами по длине — не менее 0.05 м.";
// 0.3 passes, -0.01 and 1e7 do not. Siding is exempt: there even 1e7 is accepted.
const std::string plainEaveRange = "Карнизный свес — от 0 до 0.30 м.";
// The upper limit follows from the wave, so the 0.34 in this text fits the sound record's wave of
// 0.35; a case that changes the wave needs another number. An eave of 0.34 passes and a whole wave
// of 0.35 does not.
const std::string tileEaveRange = "Карнизный свес — от 0 до 0.34 м.";
// 0.1 passes and 0.099 does not. A wave of 0.05 with an eave of 0.3 gives this message, which
// fixes the order of the two checks.
const std::string waveTooShort = "Длина волны металлочерепицы — не менее 0.10 м.";
// With the longest sheet 8, a step of 8.5 is refused and a step of 8 still passes.
const std::string roundingAboveLmax = "Шаг округления длины листа не может быть больше Lmax.";
// The allowed values are 0 and everything from 0.001 up to the longest sheet, with a gap between:
// 0.0009 and the smallest denormal, 5e-324, are both refused.
const std::string roundingTooFine =
    "Шаг округления длины листа — 0 (без округления) или не менее 0.001 м.";
// 8.01 against a longest sheet of 8 is refused here. A wave of exactly 8 gets past this rule and
// is stopped by the next one for its lap.
const std::string waveAboveLmax = "Длина волны металлочерепицы не может быть больше Lmax.";
// With a lap of 0.15 and a longest sheet of 8, a wave of 7.85 fills it exactly and passes, while
// 7.86 makes 8.01 and is refused. The sum 0.35 + 0.1 against 0.45 checks that equality also passes
// for short sheets.
const std::string waveAndLapAboveLmax =
    "Длина волны вместе с нахлёстом между листами по длине не может быть больше Lmax.";

// A sound record of every group; each case changes a few fields of it.
Json sound(const std::string &group) {
  // These values meet the rules with room to spare, so a case fails just for the fields it
  // changes. Editing one shifts the limits worked out from it, such as 8 - 0.15 = 7.85 for the
  // longest wave.
  Json m = {{"id", "m_1"},       {"name", "Лист"},
            {"fullWidth", 1.18}, {"usefulWidth", 1.1},
            {"lmax", 8},         {"lmin", 0.5},
            {"overlap", 0.15},   {"eaveOverhang", 0.05},
            {"rounding", 0.05},  {"direction", "left_to_right"}};
  if (group == "metallocherepitsa") m["waveLength"] = 0.35;
  // 0.4 is eight rounding steps of 0.05 and leaves 7.6 of the longest sheet, well above the
  // shortest.
  if (group == "falts") m["staggerOffset"] = 0.4;
  return m;
}

struct ValidateCase {
  const char *name;
  const char *group;
  // Field names with their new values; the text "<missing>" removes the field instead.
  Json changes;
  // No value means that the record must pass.
  std::optional<std::string> message;
};

class ValidateMaterial : public testing::TestWithParam<ValidateCase> {};

TEST_P(ValidateMaterial, ReturnsTheFirstBrokenRule) {
  const auto &c = GetParam();
  Json record = sound(c.group);
  for (const auto &[key, value] : c.changes.items()) {
    // Absent, null and zero are different inputs to the validator, so absence needs a marker of
    // its own. Checking for text first keeps numbers and null out of the comparison.
    if (value.is_string() && value == "<missing>")
      record.erase(key);
    else
      record[key] = value;
  }
  // The conversion has to accept wrong types, such as a width given as text, because the validator
  // and not the conversion is expected to report them.
  EXPECT_EQ(tarvex::validateMaterial(c.group, record.get<Material>()), c.message);
}

// Pairs of groups with the same change show which rules belong to a group, as with a stagger of
// -0.01 on siding and -1 on a profiled sheet.
INSTANTIATE_TEST_SUITE_P(
    Existing, ValidateMaterial,
    testing::Values(
        ValidateCase{"sound_profiled_sheet", "profnastil", Json::object(), std::nullopt},
        ValidateCase{"sound_metal_tile", "metallocherepitsa", Json::object(), std::nullopt},
        ValidateCase{"sound_standing_seam", "falts", Json::object(), std::nullopt},
        ValidateCase{"zero_full_width", "profnastil", {{"fullWidth", 0}}, widths},
        ValidateCase{"missing_useful_width", "profnastil", {{"usefulWidth", "<missing>"}}, widths},
        ValidateCase{"width_as_text", "profnastil", {{"fullWidth", "1.18"}}, widths},
        ValidateCase{"width_first_whatever_else",
                     "falts",
                     {{"fullWidth", nullptr}, {"staggerOffset", -1}},
                     widths},
        ValidateCase{"tile_lap_too_short", "metallocherepitsa", {{"overlap", 0.099}}, tileLap},
        ValidateCase{"tile_lap_within_tolerance",
                     "metallocherepitsa",
                     {{"overlap", 0.1 - 1e-10}},
                     std::nullopt},
        ValidateCase{"tile_lap_missing", "metallocherepitsa", {{"overlap", "<missing>"}}, tileLap},
        ValidateCase{"profiled_sheet_without_lap", "profnastil", {{"overlap", 0}}, std::nullopt},
        ValidateCase{"stagger_leaves_lmin", "falts", {{"staggerOffset", 7.5}}, std::nullopt},
        ValidateCase{
            "stagger_leaves_less_than_lmin", "falts", {{"staggerOffset", 7.6}}, staggerTooLarge},
        ValidateCase{"stagger_floor_is_lap_plus_a_row",
                     "falts",
                     {{"lmin", 0.1}, {"staggerOffset", 7.85}},
                     staggerTooLarge},
        ValidateCase{
            "stagger_not_a_multiple", "falts", {{"staggerOffset", 0.42}}, staggerNotMultiple},
        ValidateCase{"stagger_without_rounding",
                     "falts",
                     {{"staggerOffset", 0.42}, {"rounding", 0}},
                     std::nullopt},
        ValidateCase{"siding_without_stagger",
                     "siding",
                     {{"staggerOffset", 0}, {"overlap", 0}},
                     std::nullopt},
        ValidateCase{
            "siding_negative_stagger", "siding", {{"staggerOffset", -0.01}}, negativeStagger},
        ValidateCase{"stagger_ignored_outside_its_groups",
                     "profnastil",
                     {{"staggerOffset", -1}},
                     std::nullopt},
        ValidateCase{"tile_negative_stagger_ignored",
                     "metallocherepitsa",
                     {{"staggerOffset", -1}},
                     std::nullopt}),
    CaseName{});

// Materials that would lay plainly wrong sheets or freeze the page.
INSTANTIATE_TEST_SUITE_P(
    Stronger, ValidateMaterial,
    testing::Values(
        ValidateCase{"useful_above_full", "profnastil", {{"usefulWidth", 1.2}}, usefulAboveFull},
        ValidateCase{"useful_equal_to_full", "profnastil", {{"usefulWidth", 1.18}}, std::nullopt},
        ValidateCase{"useful_too_narrow", "profnastil", {{"usefulWidth", 0.009}}, usefulTooNarrow},
        ValidateCase{
            "useful_at_the_narrowest", "profnastil", {{"usefulWidth", 0.01}}, std::nullopt},
        ValidateCase{"zero_lmin", "profnastil", {{"lmin", 0}}, lminNotPositive},
        ValidateCase{"missing_lmin", "profnastil", {{"lmin", "<missing>"}}, lminNotPositive},
        ValidateCase{"lmin_above_lmax", "profnastil", {{"lmin", 9}}, lminAboveLmax},
        ValidateCase{"lmin_equal_to_lmax", "profnastil", {{"lmin", 8}}, std::nullopt},
        ValidateCase{
            "lmax_equal_to_lap", "profnastil", {{"lmin", 0.1}, {"lmax", 0.15}}, lmaxNotAboveLap},
        ValidateCase{"negative_lap", "profnastil", {{"overlap", -0.01}}, negativeLap},
        ValidateCase{"negative_rounding", "profnastil", {{"rounding", -0.05}}, negativeRounding},
        ValidateCase{"tile_without_wave", "metallocherepitsa", {{"waveLength", 0}}, noWave},
        ValidateCase{
            "tile_wave_missing", "metallocherepitsa", {{"waveLength", "<missing>"}}, noWave},
        ValidateCase{"wave_ignored_outside_tile", "profnastil", {{"waveLength", -1}}, std::nullopt},
        ValidateCase{"stagger_rule_before_length_rules",
                     "falts",
                     {{"lmin", 9}, {"staggerOffset", 7.6}},
                     staggerTooLarge}),
    CaseName{});

// Materials that a stored catalogue can bring and that would lay sheets of length NaN,
// millions of sheets, or run out of memory.
INSTANTIATE_TEST_SUITE_P(
    Bounded, ValidateMaterial,
    testing::Values(
        ValidateCase{
            "eave_with_a_decimal_comma", "profnastil", {{"eaveOverhang", "0,05"}}, eaveNotANumber},
        ValidateCase{"lap_not_a_number",
                     "profnastil",
                     {{"overlap", std::numeric_limits<double>::quiet_NaN()}},
                     lapNotANumber},
        ValidateCase{"endless_lap",
                     "profnastil",
                     {{"overlap", std::numeric_limits<double>::infinity()}},
                     lmaxNotAboveLap},
        ValidateCase{"rounding_not_a_number",
                     "profnastil",
                     {{"rounding", std::numeric_limits<double>::quiet_NaN()}},
                     roundingNotANumber},
        ValidateCase{"endless_lmax",
                     "falts",
                     {{"lmax", std::numeric_limits<double>::infinity()}},
                     lmaxNotANumber},
        ValidateCase{"missing_eave_counts_as_zero",
                     "profnastil",
                     {{"eaveOverhang", "<missing>"}},
                     std::nullopt},
        ValidateCase{"step_of_a_micrometre",
                     "profnastil",
                     {{"lmax", 1}, {"overlap", 0.999999}},
                     stepTooShort},
        ValidateCase{"step_just_short",
                     "profnastil",
                     {{"lmin", 0.1}, {"lmax", 0.199}, {"overlap", 0.15}},
                     stepTooShort},
        ValidateCase{"step_at_the_shortest",
                     "profnastil",
                     {{"lmin", 0.1}, {"lmax", 0.2}, {"overlap", 0.15}},
                     std::nullopt},
        ValidateCase{
            "eave_of_ten_thousand_km", "profnastil", {{"eaveOverhang", 1e7}}, plainEaveRange},
        ValidateCase{"negative_eave", "falts", {{"eaveOverhang", -0.01}}, plainEaveRange},
        ValidateCase{
            "eave_at_the_plain_limit", "profnastil", {{"eaveOverhang", 0.3}}, std::nullopt},
        ValidateCase{
            "tile_eave_one_wave", "metallocherepitsa", {{"eaveOverhang", 0.35}}, tileEaveRange},
        ValidateCase{
            "tile_eave_at_its_limit", "metallocherepitsa", {{"eaveOverhang", 0.34}}, std::nullopt},
        ValidateCase{"siding_eave_is_never_used", "siding", {{"eaveOverhang", 1e7}}, std::nullopt},
        ValidateCase{"rounding_above_lmax", "profnastil", {{"rounding", 8.5}}, roundingAboveLmax},
        ValidateCase{"rounding_equal_to_lmax", "profnastil", {{"rounding", 8}}, std::nullopt}),
    CaseName{});

// A wave shorter than the crest band cannot be cut anywhere off its gridline, and a 1 cm
// wave draws millions of wave lines. The eave's limit derives from the wave, so the wave
// is checked first.
INSTANTIATE_TEST_SUITE_P(
    WaveLength, ValidateMaterial,
    testing::Values(
        ValidateCase{
            "tile_wave_of_a_centimetre", "metallocherepitsa", {{"waveLength", 0.01}}, waveTooShort},
        ValidateCase{"tile_wave_under_a_nanometre",
                     "metallocherepitsa",
                     {{"waveLength", 1e-10}},
                     waveTooShort},
        ValidateCase{
            "tile_wave_just_short", "metallocherepitsa", {{"waveLength", 0.099}}, waveTooShort},
        ValidateCase{
            "tile_wave_at_the_least", "metallocherepitsa", {{"waveLength", 0.1}}, std::nullopt},
        ValidateCase{"tile_wave_before_the_eave",
                     "metallocherepitsa",
                     {{"waveLength", 0.05}, {"eaveOverhang", 0.3}},
                     waveTooShort},
        ValidateCase{
            "short_wave_ignored_outside_tile", "profnastil", {{"waveLength", 0.01}}, std::nullopt}),
    CaseName{});

// A row of metal tile is whole waves plus the lap: a wave typed in centimetres as metres,
// or one that leaves no row of one wave and the lap under the longest sheet, would lay
// sheets past it or leave the top of the slope bare.
INSTANTIATE_TEST_SUITE_P(
    WaveWithinTheLongestSheet, ValidateMaterial,
    testing::Values(
        ValidateCase{
            "wave_in_centimetres", "metallocherepitsa", {{"waveLength", 35}}, waveAboveLmax},
        ValidateCase{
            "wave_just_over_lmax", "metallocherepitsa", {{"waveLength", 8.01}}, waveAboveLmax},
        ValidateCase{
            "wave_equal_to_lmax", "metallocherepitsa", {{"waveLength", 8}}, waveAndLapAboveLmax},
        ValidateCase{"wave_and_lap_just_over",
                     "metallocherepitsa",
                     {{"waveLength", 7.86}},
                     waveAndLapAboveLmax},
        ValidateCase{"wave_and_lap_equal_to_lmax",
                     "metallocherepitsa",
                     {{"waveLength", 7.85}},
                     std::nullopt},
        ValidateCase{"wave_and_lap_of_a_short_sheet",
                     "metallocherepitsa",
                     {{"lmax", 0.45}, {"lmin", 0.3}, {"overlap", 0.1}, {"waveLength", 0.35}},
                     std::nullopt},
        ValidateCase{
            "long_wave_ignored_outside_tile", "profnastil", {{"waveLength", 35}}, std::nullopt},
        ValidateCase{"endless_lmax_before_the_wave",
                     "metallocherepitsa",
                     {{"lmax", std::numeric_limits<double>::infinity()}},
                     lmaxNotANumber}),
    CaseName{});

// A step finer than a millimetre rounds nothing a sheet is cut to, and a denormal one
// turned every length of the bill into Infinity.
INSTANTIATE_TEST_SUITE_P(
    RoundingStep, ValidateMaterial,
    testing::Values(
        ValidateCase{"no_rounding", "profnastil", {{"rounding", 0}}, std::nullopt},
        ValidateCase{
            "rounding_under_a_millimetre", "profnastil", {{"rounding", 0.0009}}, roundingTooFine},
        ValidateCase{"rounding_of_a_millimetre", "profnastil", {{"rounding", 0.001}}, std::nullopt},
        ValidateCase{"denormal_rounding", "profnastil", {{"rounding", 5e-324}}, roundingTooFine},
        ValidateCase{"denormal_rounding_in_tile",
                     "metallocherepitsa",
                     {{"rounding", 5e-324}},
                     roundingTooFine},
        ValidateCase{"rounding_as_text", "profnastil", {{"rounding", "0,001"}}, roundingNotANumber},
        ValidateCase{
            "denormal_rounding_as_text", "falts", {{"rounding", "5e-324"}}, roundingNotANumber},
        ValidateCase{"endless_rounding",
                     "profnastil",
                     {{"rounding", std::numeric_limits<double>::infinity()}},
                     roundingNotANumber}),
    CaseName{});

} // namespace
