/*
 * Checks over a table of cases that rounding up lands on whole steps and leaves the value alone
 * when there is no positive step.
 */
#include "tarvex/layout/rounding.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct RoundCase {
  const char *name;
  double value;
  std::optional<double> step;
  double expected;
};

class RoundUpTo : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundUpTo, RoundsUpToWholeSteps) {
  const auto &c = GetParam();
  EXPECT_DOUBLE_EQ(tarvex::roundUpTo(c.value, c.step), c.expected) << c.name;
}

// In binary 7.80 - 6.60 comes out a hair above 1.2, so a plain ceiling would count 25 steps of
// 0.05 and give 1.25.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundUpTo,
    testing::Values(RoundCase{"noise_does_not_add_a_step", 7.80 - 6.60, 0.05, 1.2},
                    RoundCase{"partial_step_goes_up", 1.21, 0.05, 1.25},
                    RoundCase{"missing_step_keeps_value", 1.234, std::nullopt, 1.234},
                    RoundCase{"zero_step_keeps_value", 1.234, 0.0, 1.234},
                    RoundCase{"negative_step_keeps_value", 1.234, -0.05, 1.234},
                    RoundCase{"result_is_clean_to_1e_9", 0.7, 0.1, 0.7}));

} // namespace
