/*
 * Checks decodeBase64 from two tables: texts that must decode to given bytes, and texts that must
 * be refused with an exact message. Each table feeds one parameterized test, so a new case is a
 * new row. The second table also fixes which problem is reported when a text has several.
 */
#include "base64.hpp"

#include <gtest/gtest.h>

namespace {

struct DecodeCase {
  const char *name;
  QString data;
  QByteArray bytes;
};

// In "AAE=" the E stands for 000100; its last two bits belong to no byte and are zero, so the text
// is valid and gives 00 01.
const DecodeCase decoded[] = {
    {"empty_text", "", QByteArray()},
    {"one_byte_with_two_pads", "AA==", QByteArray(1, '\0')},
    {"two_bytes_with_one_pad", "Zm8=", "fo"},
    {"three_bytes_without_pad", "Zm9v", "foo"},
    {"two_groups", "Zm9vYmFy", "foobar"},
    {"plus_and_slash", "+/+/", QByteArray::fromHex("fbffbf")},
    {"last_symbol_bits_beyond_the_group_unused", "AAE=", QByteArray::fromHex("0001")},
};

class DecodesBase64 : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodesBase64, GivesTheBytes) {
  const auto result = decodeBase64(GetParam().data);
  // Stops the test on a refusal, because the value is dereferenced next.
  ASSERT_TRUE(result.ok()) << result.error.toStdString();
  EXPECT_EQ(*result.value, GetParam().bytes);
}

// The row's name becomes part of the test's name, so it must be unique in its table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DecodesBase64, testing::ValuesIn(decoded),
                         [](const auto &info) { return std::string(info.param.name); });

// Eighty characters make twenty groups of four, and index 76 is the first character of the last
// one, so the break falls in the group where pads are allowed.
QString eightyWithLineBreakAt76() {
  QString text(80, 'A');
  text[76] = '\n';
  return text;
}

struct RefuseCase {
  const char *name;
  QString data;
  const char *error;
};

// Messages give the character's code in decimal and its offset from zero. In "AB==" the B (code
// 66) stands for 000001, whose last four bits fit in no byte and are not zero, so it is refused at
// offset 1. "AAAA\n" has five characters, yet the bad symbol is reported rather than the length.
const RefuseCase refused[] = {
    {"two_symbols_without_pads", "AA", "Invalid padding"},
    {"three_symbols_without_pad", "AAA", "Invalid padding"},
    {"two_symbols_and_one_pad", "AA=", "Invalid padding"},
    {"second_symbol_with_leftover_bits", "AB==", "Invalid last symbol 66, offset 1."},
    {"third_symbol_with_leftover_bits", "AAB=", "Invalid last symbol 66, offset 2."},
    {"single_symbol", "A", "Invalid input length: 1"},
    {"single_symbol_after_a_group", "AAAAA", "Invalid input length: 5"},
    {"line_break_inside_the_last_group", eightyWithLineBreakAt76(),
     "Invalid symbol 10, offset 76."},
    {"line_break_in_an_earlier_group", "AA\nAAAAA", "Invalid symbol 10, offset 2."},
    {"stray_last_character_before_the_length", "AAAA\n", "Invalid symbol 10, offset 4."},
    {"blank_inside", "AA AAAAA", "Invalid symbol 32, offset 2."},
    {"url_safe_alphabet", "A-==", "Invalid symbol 45, offset 1."},
    {"letter_outside_ascii", "é", "Invalid symbol 233, offset 0."},
    {"pad_after_one_symbol", "A===", "Invalid symbol 61, offset 1."},
    {"pads_only", "====", "Invalid symbol 61, offset 0."},
    {"pad_followed_by_symbol", "AA=A", "Invalid symbol 61, offset 2."},
    {"pad_before_the_last_group", "AA==AAAA", "Invalid symbol 61, offset 2."},
    {"more_pads_than_needed", "AAA==", "Invalid symbol 61, offset 3."},
    {"lone_pad_after_a_group", "AAAA=", "Invalid symbol 61, offset 4."},
};

class RefusesBase64 : public testing::TestWithParam<RefuseCase> {};

TEST_P(RefusesBase64, ReportsTheFirstProblem) {
  const auto result = decodeBase64(GetParam().data);
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.error, QString(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusesBase64, testing::ValuesIn(refused),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
