// A finite but absurd slope from a file must not lay rows and sheets until memory runs
// out: past 1,000 m across or up, or 20,000 sheets, the engine lays nothing and says so.
#include "layout_materials.hpp"
#include "layout_support.hpp"
#include "split_wall.hpp"
#include "tarvex/layout/edits.hpp"
#include "tarvex/layout/recompute.hpp"
#include "tarvex/layout/size_guard.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace layout_support;
using tarvex::layoutSkat;

// One-metre sheets laid as a plain grid: a W x H metre rectangle takes W x H sheets.
LayoutParams unitGrid() {
  return with(profiled(), [](auto &p) {
    p.usefulWidth = 1.0;
    p.fullWidth = 1.0;
    p.lmax = 1.0;
    p.topCap = 1.0;
    p.lmin = 0.1;
    p.overlap = 0.0;
    p.eaveOverhang = 0.0;
    p.rounding = 0.0;
  });
}

struct GuardCase {
  const char *name;
  Ring points;
  LayoutParams params;
  std::optional<std::size_t> sheets; // missing: too large
};

std::ostream &operator<<(std::ostream &out, const GuardCase &c) {
  return out << c.name;
}

class SizeGuard : public testing::TestWithParam<GuardCase> {};

TEST_P(SizeGuard, LaysOnlyWhatFits) {
  const auto &c = GetParam();
  const auto layout = layoutSkat(c.points, c.params, {});
  if (c.sheets) {
    EXPECT_FALSE(layout.tooLarge);
    EXPECT_EQ(layout.sheets.size(), *c.sheets);
    EXPECT_TRUE(layout.waveBase.has_value());
    return;
  }
  EXPECT_TRUE(layout.tooLarge);
  EXPECT_TRUE(layout.sheets.empty());
  EXPECT_FALSE(layout.waveBase.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SizeGuard,
    testing::Values(
        GuardCase{"999_m_wide", rect(0, 0, 999, 1), profiled(), 909},
        GuardCase{"1001_m_wide", rect(0, 0, 1001, 1), profiled(), std::nullopt},
        GuardCase{"999_m_tall", rect(0, 0, 1, 999), profiled(), 128},
        // The eave overhang below the outline counts towards the height.
        GuardCase{"eave_takes_it_past_1000_m", rect(0, 0, 1, 999.99), profiled(), std::nullopt},
        GuardCase{"eave_of_a_million_km", rect(0, 0, 1, 1),
                  with(profiled(), [](auto &p) { p.eaveOverhang = 1e9; }), std::nullopt},
        GuardCase{"square_of_ten_thousand_km", rect(0, 0, 1e7, 1e7), profiled(), std::nullopt},
        GuardCase{"twenty_thousand_sheets", rect(0, 0, 200, 100), unitGrid(), 20000},
        // One column a row taller than the others: one sheet too many.
        GuardCase{"one_sheet_too_many",
                  {{0, 0}, {200, 0}, {200, 100}, {1, 100}, {1, 101}, {0, 101}},
                  unitGrid(),
                  std::nullopt},
        GuardCase{"rows_of_four_centimetres", rect(0, 0, 1, 999),
                  with(unitGrid(),
                       [](auto &p) {
                         p.lmax = 0.04;
                         p.topCap = 0.04;
                         p.lmin = 0.01;
                       }),
                  std::nullopt},
        GuardCase{"columns_of_a_centimetre", rect(0, 0, 999, 1),
                  with(unitGrid(),
                       [](auto &p) {
                         p.usefulWidth = 0.01;
                         p.fullWidth = 0.01;
                       }),
                  std::nullopt}),
    testing::PrintToStringParamName());

TEST(SizeGuard, TheBuiltSheetsSayWhy) {
  tarvex::Skat skat;
  skat.id = 4;
  skat.points = rect(0, 0, 1001, 8);
  const auto material = fixtures::groupDefaults("profnastil");
  const auto built = tarvex::buildSheets(skat, material, "profnastil", {}, 0.25);
  EXPECT_TRUE(built.sheets.empty());
  EXPECT_TRUE(built.tooLarge);
  EXPECT_EQ(
      tarvex::Json(built),
      (tarvex::Json{{"sheets", tarvex::Json::array()}, {"waveBase", 0.25}, {"tooLarge", true}}));
  skat.points = rect(0, 0, 12, 8);
  EXPECT_FALSE(
      tarvex::Json(tarvex::buildSheets(skat, material, "profnastil", {}, 0)).contains("tooLarge"));
}

// The material of the unit grid: one-metre sheets whose split gives two pieces.
tarvex::Material unitSheets() {
  auto m = fixtures::groupDefaults("profnastil");
  m.usefulWidth = m.fullWidth = m.lmax = 1.0;
  m.lmin = 0.1;
  m.overlap = m.eaveOverhang = m.rounding = 0.0;
  return m;
}

struct SplitCase {
  const char *name;
  int width, height; // of the unit grid
  int splits;        // of its first sheets
  bool tooLarge;
};

std::ostream &operator<<(std::ostream &out, const SplitCase &c) {
  return out << c.name;
}

class SplitGuard : public testing::TestWithParam<SplitCase> {};

// Each split adds a sheet: stored in a file or asked for on the panel, the halves count
// against the same bound as the sheets the engine lays.
TEST_P(SplitGuard, CountsTheHalves) {
  const auto &c = GetParam();
  tarvex::Skat skat;
  skat.points = rect(0, 0, c.width, c.height);
  const auto material = unitSheets();
  const auto laid = tarvex::buildSheets(skat, material, "profnastil", {}, 0);
  ASSERT_EQ(laid.sheets.size(), static_cast<std::size_t>(c.width * c.height));
  std::vector<std::string> picked;
  for (int k = 0; k < c.splits; ++k) picked.push_back(laid.sheets[k].id);

  const auto change = tarvex::splitSelectedSheets(material, "profnastil", {}, laid.sheets, picked);
  EXPECT_EQ(change.tooLarge, c.tooLarge);
  EXPECT_EQ(change.moved, !c.tooLarge);
  if (c.tooLarge) {
    EXPECT_TRUE(change.state.mods.empty());
  }

  tarvex::SkatState stored;
  for (const auto &id : picked) stored.mods[id].split = true;
  const auto built = tarvex::buildSheets(skat, material, "profnastil", stored, 0);
  EXPECT_EQ(built.tooLarge, c.tooLarge);
  EXPECT_EQ(built.sheets.size(), c.tooLarge ? 0 : laid.sheets.size() + c.splits);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitGuard,
                         testing::Values(SplitCase{"one_split_at_the_bound", 200, 100, 1, true},
                                         SplitCase{"splits_up_to_the_bound", 199, 100, 100, false},
                                         SplitCase{"one_split_past_the_bound", 199, 100, 101, true},
                                         SplitCase{"every_sheet_of_a_wall_just_under_it", 150, 100,
                                                   15000, true}),
                         testing::PrintToStringParamName());

// A project may store more splits than the engine lays: the wall is refused as a whole,
// never laid in part, and the wave base stays that of the screen before it.
TEST(SplitGuard, StoredSplitsOfEveryPanelOfANarrowWall) {
  const auto untouched =
      tarvex::buildSheets(split_wall::wall(1), split_wall::siding, "siding", {}, 0);
  ASSERT_FALSE(untouched.tooLarge);
  ASSERT_LE(untouched.sheets.size(), tarvex::MAX_SHEETS);
  ASSERT_GT(2 * untouched.sheets.size(), tarvex::MAX_SHEETS);

  const auto split = tarvex::buildSheets(split_wall::wall(1), split_wall::siding, "siding",
                                         split_wall::everyPanelSplit(), 0.25);
  EXPECT_TRUE(split.tooLarge);
  EXPECT_TRUE(split.sheets.empty());
  EXPECT_EQ(split.waveBase, 0.25);
}

struct MessageCase {
  const char *name;
  std::vector<int> ids;
  const char *text;
};

std::ostream &operator<<(std::ostream &out, const MessageCase &c) {
  return out << c.name;
}

class TooLargeMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(TooLargeMessage, NamesTheSlopesAndTheBounds) {
  EXPECT_EQ(tarvex::tooLargeMessage(GetParam().ids), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TooLargeMessage,
    testing::Values(
        MessageCase{"one_slope",
                    {4},
                    "Скат №4 не рассчитан: он больше 1000 м или требует больше 20000 листов."},
        MessageCase{"several_slopes",
                    {2, 4, 17},
                    "Скаты №2, №4, №17 не рассчитаны: они больше 1000 м или требуют больше 20000 "
                    "листов."}),
    testing::PrintToStringParamName());

constexpr double inf = std::numeric_limits<double>::infinity();

// An opening with an endless coordinate would give sheets endless corners.
TEST(Openings, WithACoordinateNotFiniteAreLeftOut) {
  const Ring outline = rect(0, 0, 6, 4);
  const std::vector<Ring> sound{rect(2, 1, 3, 2)};
  const auto expected = tarvex::Json(layoutSkat(outline, profiled(), sound).sheets);
  const std::vector<Ring> bad[] = {
      {{{1, 1}, {inf, 1}, {2, 3}}},
      {{{1, 1}, {2, -inf}, {2, 3}}},
      {{{1, 1}, {2, std::nan("")}, {2, 3}}},
  };
  for (auto openings : bad) {
    openings.push_back(sound.front());
    const auto layout = layoutSkat(outline, profiled(), openings);
    EXPECT_EQ(tarvex::Json(layout.sheets), expected);
    for (const auto &sheet : layout.sheets)
      for (const auto &corner : sheet.corners)
        EXPECT_TRUE(std::isfinite(corner.x) && std::isfinite(corner.y)) << sheet.id;
  }
}

} // namespace
