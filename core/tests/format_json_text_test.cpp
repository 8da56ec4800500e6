/*
 * Checks that JSON text nested deeper than 64 levels is refused as a discarded value, and that the
 * catalogue and settings readers then give empty results instead of failing.
 */
#include "tarvex/json_text.hpp"

#include "tarvex/catalogue/installation.hpp"
#include "tarvex/project/settings.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string nested(int depth, const std::string &inner = "1") {
  return std::string(depth, '[') + inner + std::string(depth, ']');
}

TEST(JsonDepth, AllowsSixtyFourLevelsAndRefusesSixtyFive) {
  EXPECT_TRUE(tarvex::jsonDepthWithin(nested(64)));
  EXPECT_FALSE(tarvex::jsonDepthWithin(nested(65)));
  EXPECT_TRUE(tarvex::parseOutsideJson(nested(65)).is_discarded());
  // 64 openers, the 1 and 64 closers make 129 characters, so nothing was lost on the way.
  EXPECT_EQ(tarvex::parseOutsideJson(nested(64)).dump().size(), 129u);
}

TEST(JsonDepth, CountsNoBracketInsideStrings) {
  // The escaped quote in the middle does not end the string; a count that stopped there would add
  // the 100 braces after it.
  const std::string inString =
      "[\"" + std::string(100, '[') + "\\\"" + std::string(100, '{') + "\"]";
  EXPECT_TRUE(tarvex::jsonDepthWithin(inString));
  EXPECT_FALSE(tarvex::parseOutsideJson(inString).is_discarded());
}

// A count allowed to fall to -10 would see only 55 at the deepest point.
TEST(JsonDepth, ClosingBracketsCannotBuyDepth) {
  // Stray closers at the start must not let a deeper nesting through afterwards.
  EXPECT_FALSE(tarvex::jsonDepthWithin(std::string(10, ']') + nested(65)));
}

TEST(JsonDepth, DeepTextIsUnreadableInEveryReader) {
  // A hundred thousand brackets overflowed the stack when the parsed value was copied.
  const std::string deep = "{\"profnastil\":" + nested(100000) + "}";
  EXPECT_TRUE(tarvex::parseCatalog(deep).empty());
  EXPECT_EQ(
      tarvex::readSettings("{\"customers\":" + nested(100000, "\"x\"") + "}").customers.size(), 0u);
  EXPECT_TRUE(tarvex::parseOutsideJson(deep).is_discarded());
}

TEST(OutsideJson, DropsOneByteOrderMark) {
  EXPECT_EQ(tarvex::parseOutsideJson("\xEF\xBB\xBF{\"a\":1}").at("a"), 1);
}

} // namespace
