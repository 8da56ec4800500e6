/*
 * Checks how a bill of materials is added up from sheets already laid, using hand-written lengths
 * in place of a layout. A test fills a map from slope id to sheets and an optional own eave, and
 * passes it with the slopes through one lookup into specFromSheets. An id absent from the map
 * gives nullopt, which is what makes a slope count as not calculated. The slopes are plain
 * rectangles, so areas and runs can be worked out by hand.
 */
#include "tarvex/spec/spec_from_sheets.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using tarvex::Material;
using tarvex::Skat;
using tarvex::SlopeSheets;
using tarvex::SpecData;

Skat rectangle(int id, double w, double h, std::vector<tarvex::Hole> holes = {}) {
  Skat s{id, {{0, 0}, {w, 0}, {w, h}, {0, h}}, "#d6a24c", std::nullopt};
  if (!holes.empty()) s.holes = holes;
  return s;
}

Material material() {
  Material m;
  m.name = "Профнастил";
  m.usefulWidth = 1.15;
  m.fullWidth = 1.2;
  m.eaveOverhang = 0.05;
  return m;
}

std::vector<tarvex::Sheet> sheetsOf(const std::vector<double> &lengths) {
  std::vector<tarvex::Sheet> out;
  // Only the length differs between the sheets; they even share one id, so the expected values
  // rest on lengths and counts alone.
  for (const double l : lengths) out.push_back({"s", 0, 0, l, 1.2, {}, false, false});
  return out;
}

// The layouts of the calculated slopes, by id; other slopes count as not calculated.
struct Layouts {
  std::map<int, SlopeSheets> byId;
  SpecData spec(const std::vector<Skat> &polygons, std::optional<Material> m = material()) const {
    return tarvex::specFromSheets(polygons, m, [this](const Skat &s) -> std::optional<SlopeSheets> {
      const auto it = byId.find(s.id);
      if (it == byId.end()) return std::nullopt;
      return it->second;
    });
  }
};

std::vector<int> ids(const SpecData &d) {
  std::vector<int> out;
  for (const auto &r : d.rows) out.push_back(r.id);
  return out;
}

TEST(SpecFromSheets, UncalculatedSlopeIsMissingInListOrder) {
  const Layouts laid{{{1, {sheetsOf({2}), {}}}, {3, {sheetsOf({3}), {}}}}};
  const auto d =
      laid.spec({rectangle(1, 2, 2), rectangle(2, 2, 2), rectangle(3, 2, 2), rectangle(4, 1, 1)});
  EXPECT_EQ(ids(d), (std::vector<int>{1, 3}));
  EXPECT_EQ(d.missing, (std::vector<int>{2, 4}));
}

TEST(SpecFromSheets, WithoutMaterialEverySlopeIsMissing) {
  // Slope 1 has a sheet here and still ends up missing: without a material the laid sheets do not
  // count.
  const Layouts laid{{{1, {sheetsOf({2}), {}}}}};
  const auto d = laid.spec({rectangle(1, 2, 2), rectangle(2, 2, 2)}, std::nullopt);
  EXPECT_TRUE(d.rows.empty());
  EXPECT_TRUE(d.lengths.empty());
  EXPECT_EQ(d.missing, (std::vector<int>{1, 2}));
  EXPECT_EQ(d.total.count, 0);
}

TEST(SpecFromSheets, RowMeasuresTheOutlineLessItsOpenings) {
  // The opening is 2 × 1.5 = 3 square metres, so the row shows 12 × 8 − 3 = 93.
  const tarvex::Hole window{"b", {{1, 1}, {3, 1}, {3, 2.5}, {1, 2.5}}};
  const Layouts laid{{{1, {sheetsOf({8.25, 8.25, 4.0005}), {}}}}};
  const auto d = laid.spec({rectangle(1, 12, 8, {window})});
  ASSERT_EQ(d.rows.size(), 1u);
  const auto &r = d.rows[0];
  EXPECT_EQ(r.len, 8);
  EXPECT_EQ(r.area, 93);
  EXPECT_EQ(r.count, 3);
  EXPECT_EQ(r.run, 20.501);    // 20.5005 rounded half up
  EXPECT_EQ(r.useful, 23.576); // 20.5005 × 1.15 = 23.575575, from the unrounded run
  EXPECT_EQ(r.full, 24.601);   // 20.5005 × 1.2 = 24.6006
}

TEST(SpecFromSheets, LengthsGroupByTheirShownTextAscending) {
  // 2.3504, 2.3496 and 2.35 from two different slopes are all shown as 2.350, so they make one
  // line of three sheets.
  const Layouts laid{
      {{1, {sheetsOf({3.1, 2.3504, 2.3496}), {}}}, {2, {sheetsOf({2.35, 1.0625}), {}}}}};
  const auto d = laid.spec({rectangle(1, 2, 2), rectangle(2, 2, 2)});
  ASSERT_EQ(d.lengths.size(), 3u);
  EXPECT_EQ(d.lengths[0].len, 1.063); // an exact half of a thousandth goes up
  EXPECT_EQ(d.lengths[0].n, 1);
  EXPECT_EQ(d.lengths[1].len, 2.35);
  EXPECT_EQ(d.lengths[1].n, 3);
  EXPECT_EQ(d.lengths[2].len, 3.1);
  EXPECT_EQ(d.total.count, 5);
}

// Totals are the sums of the rows as printed, not rounded sums of the raw values.
TEST(SpecFromSheets, TotalsAddTheRoundedRows) {
  // The raw runs are 10.0004 each and would add up to 20.0008, shown as 20.001; the rows print 10
  // and 10, so the total must be 20.
  const Layouts laid{{{1, {sheetsOf({5, 5.0004}), {}}}, {2, {sheetsOf({10.0004}), {}}}}};
  const auto d = laid.spec({rectangle(1, 2, 2), rectangle(2, 2, 2)});
  EXPECT_EQ(d.rows[0].run, 10);
  EXPECT_EQ(d.rows[1].run, 10);
  EXPECT_EQ(d.total.run, 20);
  EXPECT_EQ(d.total.area, 8);
  EXPECT_EQ(d.total.count, 3);
}

struct EaveCase {
  const char *name;
  std::optional<double> eave;
  std::vector<std::string> notes;
};

class SpecEaves : public testing::TestWithParam<EaveCase> {};

TEST_P(SpecEaves, NoteOnlyForAnOwnEaveThatDiffers) {
  const Layouts laid{{{1, {sheetsOf({2}), GetParam().eave}}}};
  EXPECT_EQ(laid.spec({rectangle(1, 2, 2)}).eaves, GetParam().notes) << GetParam().name;
}

// The material's eave is 0.05. A difference of 1e-10 counts as equal, while an eave of zero is a
// value of its own and gets a note, unlike an unset one.
INSTANTIATE_TEST_SUITE_P(Cases, SpecEaves,
                         testing::Values(EaveCase{"unset", std::nullopt, {}},
                                         EaveCase{"same_as_material", 0.05, {}},
                                         EaveCase{"within_tolerance", 0.05 + 1e-10, {}},
                                         EaveCase{"own", 0.07, {"№1 — 0.070 м"}},
                                         EaveCase{"zero", 0.0, {"№1 — 0.000 м"}}));

} // namespace
