/*
 * Checks the Russian wording of the slope list and the renumbering of its ids.
 */
#include "tarvex/editor/list_text.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

std::vector<int> oneTo(int n) {
  std::vector<int> ids(static_cast<std::size_t>(n));
  std::iota(ids.begin(), ids.end(), 1);
  return ids;
}

// The last digit picks the form, except that 11, 12, 14 and 111 take "скатов" although 21 takes
// "скат" and 22 "ската".
TEST(SkatWord, FollowsRussianPlurals) {
  const std::vector<std::pair<int, std::string>> cases{
      {1, "скат"},    {2, "ската"},   {4, "ската"}, {5, "скатов"}, {10, "скатов"},  {11, "скатов"},
      {12, "скатов"}, {14, "скатов"}, {21, "скат"}, {22, "ската"}, {111, "скатов"}, {0, "скатов"}};
  for (const auto &[n, word] : cases) EXPECT_EQ(tarvex::skatWord(n), word) << n;
}

// A single id has a sentence of its own, without a count.
TEST(DelPopLine, NamesTheFirstEightAndCountsTheRest) {
  EXPECT_EQ(tarvex::delPopLine({7}), "Скат №7.");
  EXPECT_EQ(tarvex::delPopLine({2, 5}), "Отмечено 2 ската: №2, №5.");
  EXPECT_EQ(tarvex::delPopLine(oneTo(10)),
            "Отмечено 10 скатов: №1, №2, №3, №4, №5, №6, №7, №8 и ещё 2.");
  EXPECT_EQ(tarvex::delPopLine(oneTo(21)),
            "Отмечено 21 скат: №1, №2, №3, №4, №5, №6, №7, №8 и ещё 13.");
}

TEST(RenumberMap, GivesIdsOneToNInListOrder) {
  const auto map = tarvex::renumberMap({1, 3, 6});
  // Stops the test here on a wrong size, before map[2] is read.
  ASSERT_EQ(map.size(), 3U);
  EXPECT_EQ(map[2].from, 6);
  EXPECT_EQ(map[2].to, 3);
  EXPECT_EQ(map[1].to, 2);
}

} // namespace
