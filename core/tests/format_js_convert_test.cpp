/*
 * Checks that JSON values turn into numbers and text by JavaScript's own rules. jsNumber gives the
 * number, jsNumberOfNothing tells whether its 0 came from a value that wrote no number, and
 * jsTruthy and jsText show which values count as present and what they read as. The tables hold
 * each value as JSON text that the test parses, so the quotes inside the raw strings belong to the
 * JSON.
 */
#include "tarvex/js_convert.hpp"

#include "case_name.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

using tarvex::Json;

struct NumberCase {
  const char *name;
  const char *json;     // the stored value
  const char *expected; // what node's Number() gives, as node prints it
};

class JsNumber : public testing::TestWithParam<NumberCase> {};

// The expected values were taken from node: files written by hand or by older versions
// hold text, hex and arrays where numbers belong, and the page has always read them so.
TEST_P(JsNumber, ReadsAsNodeDoes) {
  const double got = tarvex::jsNumber(Json::parse(GetParam().json));
  const std::string expected = GetParam().expected;
  // NaN equals nothing, itself included, so it needs its own check; an infinity is compared by its
  // sign.
  if (expected == "NaN") {
    EXPECT_TRUE(std::isnan(got)) << got;
  } else if (expected == "Infinity" || expected == "-Infinity") {
    EXPECT_TRUE(std::isinf(got) && (got < 0) == (expected[0] == '-')) << got;
  } else {
    // The expected text names one double, so strtod gives back exactly that value and no tolerance
    // is needed.
    EXPECT_EQ(got, std::strtod(expected.c_str(), nullptr));
  }
}

// Digits past 53 bits must round to the nearest double: sixty binary ones are 2^60 - 1, which
// becomes 2^60 and prints as 1152921504606847000. An array is first joined into text: [[7]]
// becomes "7", [null] becomes empty text and so 0, and [true] becomes "true", which is NaN
// although true alone is 1. A sign may stand before a decimal number but not before 0x.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsNumber,
    testing::Values(
        NumberCase{"hex", R"("0x10")", "16"}, NumberCase{"hex_capital", R"("0X1f")", "31"},
        NumberCase{"spaces_around", R"(" 3 ")", "3"}, NumberCase{"no_whole_part", R"(".5")", "0.5"},
        NumberCase{"no_fraction_digits", R"("5.")", "5"}, NumberCase{"empty_text", R"("")", "0"},
        NumberCase{"blank_text", R"("  \t\n")", "0"}, NumberCase{"exponent", R"("1E-2")", "0.01"},
        NumberCase{"plus_sign", R"("+4")", "4"}, NumberCase{"minus_sign", R"("-4")", "-4"},
        NumberCase{"binary", R"("0b101")", "5"}, NumberCase{"octal", R"("0o17")", "15"},
        NumberCase{"signed_hex", R"("-0x10")", "NaN"}, NumberCase{"bare_prefix", R"("0x")", "NaN"},
        NumberCase{"exponent_without_digits", R"("1e")", "NaN"},
        NumberCase{"exponent_alone", R"("e5")", "NaN"}, NumberCase{"lone_point", R"(".")", "NaN"},
        NumberCase{"signed_fraction", R"("-.5e1")", "-5"},
        NumberCase{"infinity_word", R"("+Infinity")", "Infinity"},
        NumberCase{"infinity_small_letters", R"("infinity")", "NaN"},
        NumberCase{"decimal_comma", R"("1,5")", "NaN"},
        NumberCase{"two_numbers", R"("1 2")", "NaN"},
        NumberCase{"trailing_letters", R"("12abc")", "NaN"},
        NumberCase{"unicode_spaces", "\"\u00a07\u2003\"", "7"},
        NumberCase{"byte_order_mark", "\"\ufeff8\"", "8"},
        NumberCase{"hex_past_53_bits", R"("0x1fffffffffffff1")", "144115188075855860"},
        NumberCase{"binary_past_53_bits",
                   R"("0b111111111111111111111111111111111111111111111111111111111111")",
                   "1152921504606847000"},
        NumberCase{"octal_past_53_bits", R"("0o7777777777777777777777")", "73786976294838210000"},
        NumberCase{"leading_zeros", R"("00012")", "12"},
        NumberCase{"overflowing_text", R"("-1e400")", "-Infinity"},
        NumberCase{"underflowing_text", R"("0.1e-400")", "0"},
        NumberCase{"nan_word", R"("NaN")", "NaN"}, NumberCase{"null", "null", "0"},
        NumberCase{"true", "true", "1"}, NumberCase{"false", "false", "0"},
        NumberCase{"empty_array", "[]", "0"}, NumberCase{"array_of_null", "[null]", "0"},
        NumberCase{"array_of_empty_array", "[[]]", "0"},
        NumberCase{"array_of_text", R"([" 6 "])", "6"}, NumberCase{"nested_array", "[[7]]", "7"},
        NumberCase{"two_elements", "[1,2]", "NaN"}, NumberCase{"array_of_true", "[true]", "NaN"},
        NumberCase{"array_of_object", "[{}]", "NaN"}, NumberCase{"object", "{}", "NaN"},
        NumberCase{"number", "3.25", "3.25"}),
    CaseName{});

// A coordinate that writes no number reads as 0, and the project reader says so; a 0
// written as text or as a number is no such change.
TEST(JsNumberOfNothing, TellsValuesThatWriteNoNumber) {
  for (const char *nothing :
       {"null", "false", R"("")", R"(" \t\n")", "\"\u00a0\"", "[]", "[null]", "[[]]", R"([""])"}) {
    EXPECT_TRUE(tarvex::jsNumberOfNothing(Json::parse(nothing))) << nothing;
    // Each of these also reads as 0, so the result of jsNumber alone cannot tell them from a
    // written zero.
    EXPECT_EQ(tarvex::jsNumber(Json::parse(nothing)), 0) << nothing;
  }
  // These are zeros that were written, and values that do not read as 0 at all: true gives 1,
  // while [false], "x" and {} give NaN.
  for (const char *written : {"0", R"("0")", R"("-0")", R"("0x0")", "[0]", R"([" 0 "])", "true",
                              "[false]", R"("x")", "{}"})
    EXPECT_FALSE(tarvex::jsNumberOfNothing(Json::parse(written))) << written;
}

struct TextCase {
  const char *name;
  const char *json;
  const char *text;
  bool truthy;
};

class JsText : public testing::TestWithParam<TextCase> {};

// An empty array is truthy yet its text is empty, so empty text does not prove a value falsy and
// both results are checked.
TEST_P(JsText, GivesTheTextOfTruthyValuesOnly) {
  const Json value = Json::parse(GetParam().json);
  EXPECT_EQ(tarvex::jsText(value), GetParam().text);
  EXPECT_EQ(tarvex::jsTruthy(value), GetParam().truthy);
}

// In a joined array null adds nothing between its commas and the inner array is joined the same
// way, giving a,,1,2.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsText,
    testing::Values(TextCase{"text", R"("Иванов")", "Иванов", true},
                    TextCase{"empty_text", R"("")", "", false}, TextCase{"null", "null", "", false},
                    TextCase{"zero", "0", "", false}, TextCase{"false", "false", "", false},
                    TextCase{"number", "12.5", "12.5", true},
                    TextCase{"true", "true", "true", true}, TextCase{"empty_array", "[]", "", true},
                    TextCase{"array_joined", R"(["a", null, [1, 2]])", "a,,1,2", true},
                    TextCase{"object", "{}", "[object Object]", true}),
    CaseName{});

} // namespace
