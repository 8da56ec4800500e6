/*
 * Compares number formatting and rounding with JavaScript's results, from tables of doubles and
 * expected values. Each parameterised suite sends one table through one function: toFixed at three
 * decimals, toFixed at other digit counts, jsNumberText, r3 and jsRound. The text suites compare
 * whole strings, so a minus sign or a trailing zero counts. The rounding suites compare doubles
 * with EXPECT_EQ, which allows no tolerance but takes -0 and 0 as equal.
 */
#include "tarvex/numeric.hpp"
#include "tarvex/numeric_format.hpp"
#include "tarvex/to_fixed.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// Expected texts were written by node (V8) for the same double literals.
struct TextCase {
  double value;
  const char *expected;
};

class ToFixed3 : public testing::TestWithParam<TextCase> {};

TEST_P(ToFixed3, MatchesJavaScript) {
  EXPECT_EQ(tarvex::toFixed(GetParam().value, 3), GetParam().expected) << GetParam().value;
}

// The stored double decides, not the literal: 1.0625 is exact in binary, a true half, and goes up
// to 1.063, while 1.0005 is stored just below its half and gives 1.000. A small negative keeps its
// sign (-0.0001 gives "-0.000") but -0.0 does not. From 1e21 upwards the digit count is ignored
// and the plain number text comes back.
INSTANTIATE_TEST_SUITE_P(
    Node, ToFixed3,
    testing::Values(TextCase{1.0625, "1.063"}, TextCase{1.0005, "1.000"}, TextCase{2.3504, "2.350"},
                    TextCase{2.3496, "2.350"}, TextCase{2.35, "2.350"}, TextCase{0.0005, "0.001"},
                    TextCase{0.0015, "0.002"}, TextCase{0.0025, "0.003"}, TextCase{1.2345, "1.234"},
                    TextCase{10.0004, "10.000"}, TextCase{-1.0625, "-1.063"},
                    TextCase{-0.0001, "-0.000"}, TextCase{-0.0, "0.000"}, TextCase{0.0, "0.000"},
                    TextCase{123456.7895, "123456.789"},
                    TextCase{100000000000000000000.0, "100000000000000000000.000"},
                    TextCase{1.5e+21, "1.5e+21"}, TextCase{0.1 + 0.2, "0.300"},
                    TextCase{8.0045, "8.005"}, TextCase{4503599627370495.5, "4503599627370495.500"},
                    TextCase{5e-324, "0.000"}, TextCase{999.9995, "1000.000"},
                    TextCase{0.9995, "1.000"}, TextCase{12.3455, "12.345"}));

struct DigitsCase {
  double value;
  int digits;
  const char *expected;
};

class ToFixed : public testing::TestWithParam<DigitsCase> {};

TEST_P(ToFixed, MatchesJavaScriptForOtherDigits) {
  const auto &c = GetParam();
  EXPECT_EQ(tarvex::toFixed(c.value, c.digits), c.expected) << c.value << " " << c.digits;
}

// 999999999999999900000.0 lies just under the 1e21 switch, so it must print every digit of the
// stored value, 999999999999999868928, and not the shortest form. 4503599627370496 is 2^52, from
// where doubles have no fraction left to round.
INSTANTIATE_TEST_SUITE_P(
    Node, ToFixed,
    testing::Values(DigitsCase{2.5, 0, "3"}, DigitsCase{0.5, 0, "1"}, DigitsCase{1.5, 0, "2"},
                    DigitsCase{-2.5, 0, "-3"}, DigitsCase{0.125, 2, "0.13"},
                    DigitsCase{0.375, 2, "0.38"}, DigitsCase{1.005, 2, "1.00"},
                    DigitsCase{0.3, 2, "0.30"},
                    DigitsCase{4503599627370496.0, 0, "4503599627370496"},
                    DigitsCase{562949953421311.9375, 3, "562949953421311.938"},
                    DigitsCase{12.3456789, 5, "12.34568"}, DigitsCase{1e21, 2, "1e+21"},
                    DigitsCase{999999999999999900000.0, 2, "999999999999999868928.00"}));

class JsNumberText : public testing::TestWithParam<TextCase> {};

TEST_P(JsNumberText, MatchesJavaScript) {
  EXPECT_EQ(tarvex::jsNumberText(GetParam().value), GetParam().expected) << GetParam().value;
}

// The text is the shortest that reads back as the same double, padded with zeros: 2^60 prints as
// 1152921504606847000. 9007199254740993 has no double of its own and is already ...992 when the
// test starts. Exponents begin at 1e21 and below 0.000001.
INSTANTIATE_TEST_SUITE_P(
    Node, JsNumberText,
    testing::Values(
        TextCase{12, "12"}, TextCase{1.1, "1.1"}, TextCase{0.05, "0.05"}, TextCase{1e-7, "1e-7"},
        TextCase{-0.0, "0"}, TextCase{1e+21, "1e+21"}, TextCase{1e20, "100000000000000000000"},
        TextCase{123456789012345680000.0, "123456789012345680000"},
        TextCase{0.1 + 0.2, "0.30000000000000004"}, TextCase{1.0 / 3, "0.3333333333333333"},
        TextCase{5e-324, "5e-324"}, TextCase{1.7976931348623157e+308, "1.7976931348623157e+308"},
        TextCase{0.000001, "0.000001"}, TextCase{0.0000012, "0.0000012"},
        TextCase{1.5e-7, "1.5e-7"}, TextCase{100, "100"}, TextCase{-2.5, "-2.5"},
        TextCase{12.345, "12.345"}, TextCase{20.001, "20.001"},
        TextCase{9007199254740993.0, "9007199254740992"}, TextCase{1e23, "1e+23"},
        TextCase{9007199254740991.0, "9007199254740991"}, TextCase{-42, "-42"},
        TextCase{1152921504606846976.0, "1152921504606847000"}, TextCase{123e-20, "1.23e-18"},
        TextCase{96.0000000001, "96.0000000001"}, TextCase{1.5e-323, "1.5e-323"}));

// Shared by the R3 and JsRound suites.
struct RoundCase {
  double value;
  double expected;
};

class R3 : public testing::TestWithParam<RoundCase> {};

TEST_P(R3, MatchesMathRound) {
  EXPECT_EQ(tarvex::r3(GetParam().value), GetParam().expected);
}

// Halves go towards plus infinity, so -1.0005 gives -1. Rounding here is not that of toFixed:
// 1.0005 gives 1.001, against "1.000" in the table above, so neither function can stand in for the
// other.
INSTANTIATE_TEST_SUITE_P(Node, R3,
                         testing::Values(RoundCase{1.0005, 1.001}, RoundCase{1.0625, 1.063},
                                         RoundCase{2.3505, 2.351}, RoundCase{-1.0005, -1},
                                         RoundCase{-0.0005, 0},
                                         RoundCase{10.0004 + 10.0004, 20.001},
                                         RoundCase{0.1 + 0.2, 0.3}, RoundCase{1.1115, 1.112},
                                         RoundCase{123.4565, 123.457}, RoundCase{8.0045, 8.005}));

class JsRound : public testing::TestWithParam<RoundCase> {};

TEST_P(JsRound, MatchesMathRound) {
  EXPECT_EQ(tarvex::jsRound(GetParam().value), GetParam().expected) << GetParam().value;
}

// These catch the shortcut floor(x + 0.5). For 0.49999999999999994 the sum rounds to 1 and the
// shortcut returns 1, not 0; for 4503599627370497 the sum ties to the even neighbour and comes out
// one too high.
INSTANTIATE_TEST_SUITE_P(Node, JsRound,
                         testing::Values(RoundCase{0.49999999999999994, 0},
                                         RoundCase{4503599627370497.0, 4503599627370497.0},
                                         RoundCase{-4503599627370497.0, -4503599627370497.0},
                                         RoundCase{-2.5, -2}, RoundCase{-0.5, 0}, RoundCase{2.5, 3},
                                         RoundCase{0.5, 1}, RoundCase{1e300, 1e300}));

} // namespace
