// The template tables hold together: unique ids, a palette cell for every slope template,
// inputs the solvers read, demos in their own modes, and the records' field names.
#include "tarvex/templates/tables.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using tarvex::Json;
using tarvex::Template;

// Drops one trailing question mark, so "x?" gives "x"; the test for an empty key comes first
// because back() needs a character.
std::string plainKey(std::string key) {
  if (!key.empty() && key.back() == '?') key.pop_back();
  return key;
}

TEST(TemplateTables, EveryIdIsUniqueAndFoundInItsTable) {
  // One set serves both tables, so an id may not occur once in each either.
  std::set<std::string> ids;
  for (const auto &tpl : tarvex::TEMPLATES()) {
    EXPECT_TRUE(ids.insert(tpl.id).second) << tpl.id;
    // Comparing addresses shows that the lookup returns the table's own entry, not a copy.
    EXPECT_EQ(tarvex::findTemplate(tpl.id), &tpl);
    EXPECT_EQ(tarvex::findHoleTemplate(tpl.id), nullptr);
  }
  for (const auto &tpl : tarvex::HOLE_TEMPLATES()) {
    EXPECT_TRUE(ids.insert(tpl.id).second) << tpl.id;
    EXPECT_EQ(tarvex::findHoleTemplate(tpl.id), &tpl);
  }
  EXPECT_EQ(tarvex::TEMPLATES().size(), 47u);
  EXPECT_EQ(tarvex::HOLE_TEMPLATES().size(), 4u);
}

TEST(TemplateTables, ThePaletteHoldsEverySlopeTemplateOnceInTableOrder) {
  std::vector<std::string> cells;
  for (const auto &group : tarvex::TEMPLATE_GROUPS())
    for (const auto &id : group.ids)
      if (id) cells.push_back(*id);
  std::vector<std::string> table;
  for (const auto &tpl : tarvex::TEMPLATES()) table.push_back(tpl.id);
  // Whole lists are compared, so a missing, repeated or moved id fails; empty cells were skipped
  // above.
  EXPECT_EQ(cells, table);
  const auto &complex = tarvex::TEMPLATE_GROUPS().back().ids;
  EXPECT_EQ(complex[11], std::nullopt);
  EXPECT_EQ(complex[14], std::nullopt);
}

TEST(TemplateTables, ModesAreWellFormed) {
  // A failed ASSERT leaves only this lambda, so the next template is still checked.
  const auto check = [](const Template &tpl, bool hole) {
    SCOPED_TRACE(tpl.id);
    ASSERT_FALSE(tpl.modes.empty());
    EXPECT_EQ(tpl.modes.size() == 1, tpl.modes[0].name.empty()) << "a single mode has no caption";
    EXPECT_NE(tpl.mode(tpl.demo.mode), nullptr) << "the demo's mode exists";
    std::set<std::string> modeIds;
    for (const auto &mode : tpl.modes) {
      EXPECT_TRUE(modeIds.insert(mode.id).second) << mode.id;
      for (const auto &key : mode.inputs) {
        const bool optional = key.back() == '?';
        const bool worded = tpl.symWord && plainKey(key) == "x";
        const bool ownWord =
            std::any_of(tpl.optWords.begin(), tpl.optWords.end(),
                        [&key](const auto &word) { return word.first == plainKey(key); });
        // Both directions count. In tri, "x?" is optional and the template has a symWord; an
        // optional key without a word fails, and so does a word for a key that is required.
        EXPECT_EQ(optional, worded || ownWord) << key << " has a word exactly when optional";
      }
      if (hole) {
        // Needed before the subtraction below, which would wrap around for fewer than two inputs.
        ASSERT_GE(mode.inputs.size(), 2u);
        EXPECT_EQ(mode.inputs[mode.inputs.size() - 2], "x");
        EXPECT_EQ(mode.inputs.back(), "y");
        EXPECT_NE(mode.hint.find("{L}"), std::string::npos);
        EXPECT_TRUE(
            mode.hint.ends_with(" x, y — отступы левой нижней вершины выреза от осей ската."));
      }
    }
    for (const auto &[key, value] : tpl.demo.v) EXPECT_GT(value, 0) << key;
  };
  for (const auto &tpl : tarvex::TEMPLATES()) check(tpl, false);
  for (const auto &tpl : tarvex::HOLE_TEMPLATES()) check(tpl, true);
}

TEST(TemplateTables, RecordsCarryTheFieldNamesThePageReads) {
  // Assigning a template to Json runs its conversion, whose field names are tested here. Indexing
  // a const record needs the key to exist, so absent fields are asked for with contains.
  const Json tri = *tarvex::findTemplate("tri");
  EXPECT_EQ(tri["id"], "tri");
  EXPECT_EQ(tri["edges"], 3);
  EXPECT_EQ(tri["symWord"], "равнобедренный");
  EXPECT_FALSE(tri.contains("optWords"));
  EXPECT_EQ(tri["modes"][0]["inputs"], Json::parse(R"(["a1","h","x?"])"));
  EXPECT_EQ(tri["modes"][1]["hint"], "");
  EXPECT_EQ(tri["demo"]["v"]["a1"], 6);

  const Json house = *tarvex::findTemplate("house");
  EXPECT_EQ(house["optWords"], Json::parse(R"({"a5":"= a2","x":"симметрично"})"));
  EXPECT_FALSE(house.contains("symWord"));

  const Json groups = tarvex::TEMPLATE_GROUPS();
  EXPECT_EQ(groups[3]["title"], "Сложные формы");
  // An empty cell becomes null instead of being dropped, which keeps later cells at their index.
  EXPECT_TRUE(groups[3]["ids"][11].is_null());
}

} // namespace
