/*
 * Checks the text of toFixed for padding, exact halves, carries, signs and non-finite values,
 * comparing whole strings in one parameterised test over a table of FixedCase rows.
 */
#include "tarvex/to_fixed.hpp"

#include "case_name.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct FixedCase {
  // Differs in each row and keeps to letters, digits and underscores, as GoogleTest demands of
  // parameterised test names.
  const char *name;
  double value;
  int digits;
  const char *text;
};

class ToFixedText : public testing::TestWithParam<FixedCase> {};

TEST_P(ToFixedText, PrintsAsJavaScriptDoes) {
  const auto &c = GetParam();
  EXPECT_EQ(tarvex::toFixed(c.value, c.digits), c.text);
}

constexpr double inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, ToFixedText,
    testing::Values(FixedCase{"pads_with_zeros", 0.1, 2, "0.10"},
                    FixedCase{"three_decimals", 0.05, 3, "0.050"},
                    // printf rounds these exact halves to even; JavaScript rounds them up.
                    FixedCase{"exact_half_goes_up", 0.125, 2, "0.13"},
                    FixedCase{"exact_half_to_whole", 2.5, 0, "3"},
                    FixedCase{"half_of_zero_to_whole", 0.5, 0, "1"},
                    FixedCase{"negative_half_away_from_zero", -2.5, 0, "-3"},
                    // 1.005 is stored a little below itself.
                    FixedCase{"stored_below_the_half", 1.005, 2, "1.00"},
                    FixedCase{"carry_into_the_whole_part", 99.996, 2, "100.00"},
                    FixedCase{"negative_that_rounds_to_zero", -0.001, 2, "-0.00"},
                    FixedCase{"negative_zero", -0.0, 2, "0.00"},
                    FixedCase{"not_a_number", std::numeric_limits<double>::quiet_NaN(), 2, "NaN"},
                    FixedCase{"infinity", inf, 3, "Infinity"},
                    FixedCase{"negative_infinity", -inf, 3, "-Infinity"}),
    CaseName{});

} // namespace
