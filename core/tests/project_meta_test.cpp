/*
 * Checks the order title made from project data that was first read from JSON, so the defaults and
 * number conversions of that step are tested together with the wording.
 */
#include "tarvex/project/meta.hpp"

#include <gtest/gtest.h>

namespace {

struct TitleCase {
  const char *name;
  const char *meta;
  const char *title;
};

class OrderTitle : public testing::TestWithParam<TitleCase> {};

// The title heads the bill of materials and the workbook; its number reads as the page
// writes a number, however many digits the user's numbering has.
TEST_P(OrderTitle, ReadsAsThePageWritesIt) {
  const auto meta = tarvex::Json::parse(GetParam().meta).get<tarvex::ProjectMeta>();
  EXPECT_EQ(tarvex::orderTitle(meta), GetParam().title) << GetParam().name;
}

// 4294967297 is 2^32 + 1: cut to 32 unsigned bits it would read 1, the very number shown when none
// is stored. A date in another form or of no real day leaves its place blank, while the number and
// the trailing space stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrderTitle,
    testing::Values(
        TitleCase{"plain", R"({"orderNo": 12, "orderDate": "2026-10-16"})",
                  "Заказ №12 от 16.10.2026"},
        TitleCase{"number_from_the_page", R"({"orderNo": 12.0, "orderDate": "2026-10-16"})",
                  "Заказ №12 от 16.10.2026"},
        TitleCase{"date_numbered_order", R"({"orderNo": 20261016001, "orderDate": "2026-10-16"})",
                  "Заказ №20261016001 от 16.10.2026"},
        TitleCase{"past_32_bits_as_a_double",
                  R"({"orderNo": 4294967297.0, "orderDate": "2026-10-16"})",
                  "Заказ №4294967297 от 16.10.2026"},
        TitleCase{"date_not_iso", R"({"orderNo": 3, "orderDate": "16.10.2026"})", "Заказ №3 от "},
        TitleCase{"day_that_does_not_exist", R"({"orderNo": 3, "orderDate": "2026-02-31"})",
                  "Заказ №3 от "},
        TitleCase{"no_number", R"({"orderDate": "2026-01-02"})", "Заказ №1 от 02.01.2026"}));

} // namespace
