// Properties every default layout must have, checked over a range of slopes and
// materials rather than by restating the sheets.
#include "layout_support.hpp"

#include "tarvex/model/ring_relations.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using namespace layout_support;
using tarvex::layoutSkat;
using tarvex::Sheet;

struct Slope {
  const char *name;
  Ring outline;
  std::vector<Ring> openings;
};

struct Material {
  const char *name;
  LayoutParams params;
};

// Combination points into this table and the one after it, so both live at namespace scope and
// outlast the tests that use them.
const Slope slopes[] = {
    {"rectangle_7x5", rect(0, 0, 7, 5), {}},
    {"tall_rectangle", rect(0, 0, 3.3, 19.3), {}},
    {"trapezoid", {{0, 0}, {3.3, 0}, {3.3, 6}, {0, 3}}, {}},
    {"gable_triangle", {{0, 0}, {6, 0}, {3, 4}}, {}},
    {"hip_with_dormer_opening",
     {{0, 0}, {12, 0}, {9, 8}, {3, 8}},
     {rect(2, 2, 3, 3), rect(7, 4, 8.2, 5.5)}},
    {"sloping_eave", {{0, 1}, {3.3, 0}, {3.3, 6}, {0, 6}}, {}},
    {"notch_from_the_top",
     {{0, 0}, {5, 0}, {5, 6}, {3.5, 6}, {3.5, 2}, {1.5, 2}, {1.5, 6}, {0, 6}},
     {}},
    {"thin_slanting_strip", {{0, 0}, {1.1, 2}, {1.1, 2.2}, {0, 0.2}}, {}},
    {"rising_corner", {{0, 0}, {2.25, 0}, {2.25, 7.9}, {0, 3}}, {}},
    {"opening_near_the_top", rect(0, 0, 3.3, 8), {rect(1.0, 7.0, 2.3, 7.6)}},
};

const Material materials[] = {
    {"profiled", profiled()},
    {"profiled_from_the_right", with(profiled(), [](auto &p) { p.direction = "right_to_left"; })},
    {"profiled_shifted", with(profiled(),
                              [](auto &p) {
                                p.offsetU = 0.37;
                                p.offsetV = 1.3;
                              })},
    {"metal_tile", metalTile()},
    {"metal_tile_shifted", with(metalTile(), [](auto &p) { p.offsetV = 0.7; })},
    {"standing_seam", standingSeam()},
    {"standing_seam_other_tier", with(standingSeam(), [](auto &p) { p.staggerTier = 1; })},
    {"horizontal_siding", siding()},
    {"horizontal_siding_from_the_top",
     with(siding(), [](auto &p) { p.direction = "top_to_bottom"; })},
};

struct Combination {
  const Slope *slope;
  const Material *material;
};

// gtest finds this overload through the argument's namespace; without it a failure would show the
// raw bytes of two pointers.
void PrintTo(const Combination &c, std::ostream *out) {
  *out << c.slope->name << " with " << c.material->name;
}

// Pairs 10 slopes with 9 materials, giving 90 combinations for each DefaultLayout test. The loops
// must bind by reference: the address of a loop copy would dangle once that pass ends.
std::vector<Combination> everyCombination() {
  std::vector<Combination> all;
  for (const auto &slope : slopes)
    for (const auto &material : materials) all.push_back({&slope, &material});
  return all;
}

// Names in both tables may hold only letters, digits and underscores, because gtest rejects other
// characters. The first pair becomes rectangle_7x5__profiled.
std::string combinationName(const testing::TestParamInfo<Combination> &info) {
  return std::string(info.param.slope->name) + "__" + info.param.material->name;
}

class DefaultLayout : public testing::TestWithParam<Combination> {};

// Lays the slope once and samples it on a grid. A sample counts when it lies in the outline and in
// no opening, and it must then lie on some sheet.
TEST_P(DefaultLayout, CoversEveryPointOfTheSlopeOutsideItsOpenings) {
  const auto &[slope, material] = GetParam();
  const auto sheets = layoutSkat(slope->outline, material->params, slope->openings).sheets;
  // A grid offset by odd fractions, so that no sample sits on an edge.
  for (double x = 0.0131; x < 13; x += 0.0497) {
    // The bounds 13 and 20 pass the widest slope, 12, and the tallest, 19.3. A larger slope in the
    // table needs larger bounds, or its far part goes unsampled.
    for (double y = 0.0173; y < 20; y += 0.0511) {
      const Point p{x, y};
      if (!tarvex::pointInRing(p, slope->outline)) continue;
      bool inOpening = false;
      for (const auto &opening : slope->openings)
        inOpening = inOpening || tarvex::pointInRing(p, opening);
      if (inOpening) continue;
      // Ends the test at the first bare point, as a single gap can hold a great many samples.
      ASSERT_TRUE(covered(sheets, p)) << "bare at " << x << ", " << y;
    }
  }
}

// The limits are optionals read without a check, so each material in the table has to set lmin,
// topCap and rounding, the last to something other than zero.
TEST_P(DefaultLayout, LengthsAreWholeStepsWithinTheMaterialsLimits) {
  const auto &[slope, material] = GetParam();
  const LayoutParams &p = material->params;
  for (const auto &sheet : layoutSkat(slope->outline, p, slope->openings).sheets) {
    EXPECT_GE(sheet.length, *p.lmin - 1e-9) << sheet.id;
    EXPECT_LE(sheet.length, *p.topCap + 1e-9) << sheet.id;
    // With a step of 0.05, a length of 5.05 gives 101 and passes, while 5.07 gives 101.4 and
    // misses the nearest whole number by 0.4.
    const double steps = sheet.length / *p.rounding;
    EXPECT_NEAR(steps, std::round(steps), 1e-6) << sheet.id << " " << sheet.length;
  }
}

TEST_P(DefaultLayout, IdsAreUniqueAndStableAcrossIdenticalCalls) {
  const auto &[slope, material] = GetParam();
  const auto first = layoutSkat(slope->outline, material->params, slope->openings);
  const auto second = layoutSkat(slope->outline, material->params, slope->openings);
  // The sheets are compared index by index, so their order counts too, and equal sizes keep the
  // index valid in both lists.
  ASSERT_EQ(first.sheets.size(), second.sheets.size());
  std::set<std::string> ids;
  for (std::size_t k = 0; k < first.sheets.size(); ++k) {
    EXPECT_EQ(first.sheets[k].id, second.sheets[k].id);
    // insert reports false in second when the id is already in the set, which is how a repeat
    // shows up.
    EXPECT_TRUE(ids.insert(first.sheets[k].id).second) << "repeated " << first.sheets[k].id;
  }
}

INSTANTIATE_TEST_SUITE_P(Slopes, DefaultLayout, testing::ValuesIn(everyCombination()),
                         combinationName);

} // namespace
