/*
 * Checks how a box is built from points, tells whether it holds a point, grows by another box, and
 * crosses to and from JSON. Building and holding run over tables of named cases, while growing and
 * JSON have one test apiece. Whole boxes are compared through a helper that lets NaN match NaN,
 * since plain equality would fail a case that expects a NaN side.
 */
#include "tarvex/model/box.hpp"

#include "case_name.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using tarvex::Box;
using tarvex::Json;
using tarvex::Point;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// NaN matches NaN: where a box keeps a side that is not a number is part of its answer.
bool same(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) || a == b;
}

bool sameBox(const Box &a, const Box &b) {
  return same(a.minX, b.minX) && same(a.minY, b.minY) && same(a.maxX, b.maxX) &&
         same(a.maxY, b.maxY);
}

struct OfCase {
  std::string name;
  std::vector<Point> points;
  std::optional<Box> box;
};

class BoxOfPoints : public testing::TestWithParam<OfCase> {};

TEST_P(BoxOfPoints, StartsFromTheFirstPointAndTakesInTheRest) {
  const auto &c = GetParam();
  const auto box = Box::of(c.points);
  // Stops the test when just one of the two has a value, so *c.box below is not read while empty.
  ASSERT_EQ(box.has_value(), c.box.has_value());
  if (!box) return;
  EXPECT_TRUE(sameBox(*box, *c.box));
}

// A point with one NaN still gives its other coordinate: {nan, 2} raises maxY from 1 to 2, and {3,
// nan} raises maxX to 3. A NaN in the first point stays, because no later number replaces it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxOfPoints,
    testing::Values(OfCase{"no_points", {}, std::nullopt},
                    OfCase{"one_point", {{2, -3}}, Box{2, -3, 2, -3}},
                    OfCase{"spread", {{1, 5}, {-2, 3}, {4, -1}}, Box{-2, -1, 4, 5}},
                    OfCase{"nan_after_the_first_changes_nothing",
                           {{1, 1}, {nan, 2}, {3, nan}},
                           Box{1, 1, 3, 2}},
                    OfCase{"nan_first_stays", {{nan, 1}, {2, 3}}, Box{nan, 1, nan, 3}},
                    OfCase{"infinite_kept", {{0, 0}, {inf, -inf}}, Box{0, -inf, inf, 0}}),
    CaseName());

struct ContainsCase {
  std::string name;
  Box box;
  Point point;
  bool inside;
};

class BoxContains : public testing::TestWithParam<ContainsCase> {};

TEST_P(BoxContains, HoldsItsEdgesAndNothingThatIsNotANumber) {
  const auto &c = GetParam();
  EXPECT_EQ(c.box.contains(c.point), c.inside);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxContains,
    testing::Values(ContainsCase{"inside", {0, 0, 2, 1}, {1, 0.5}, true},
                    ContainsCase{"corner", {0, 0, 2, 1}, {2, 1}, true},
                    ContainsCase{"just_right", {0, 0, 2, 1}, {2.000001, 1}, false},
                    ContainsCase{"just_below", {0, 0, 2, 1}, {1, -0.000001}, false},
                    ContainsCase{"nan_point", {0, 0, 2, 1}, {nan, 0.5}, false},
                    ContainsCase{"nan_box", {nan, nan, nan, nan}, {0, 0}, false}),
    CaseName());

// Each side is settled on its own: minX and maxY come from the second box, minY and maxX stay.
TEST(BoxExtend, TakesInAnotherBoxSideBySide) {
  Box box{0, 0, 1, 1};
  box.extend(Box{-1, 0.5, 0.5, 3});
  EXPECT_TRUE(sameBox(box, Box{-1, 0, 1, 3}));
}

// The text is compared whole, so key order and the form 1.0 both matter. On reading, the string
// "4" becomes NaN just as the absent minY and maxX do.
TEST(BoxJson, CrossesAsMinXMinYMaxXMaxYAndReadsMissingAsNaN) {
  EXPECT_EQ(Json(Box{1, 2, 3, 4}).dump(), R"({"minX":1.0,"minY":2.0,"maxX":3.0,"maxY":4.0})");
  const auto read = Json::parse(R"({"minX":1,"maxY":"4"})").get<Box>();
  EXPECT_TRUE(sameBox(read, Box{1, nan, nan, nan}));
}

} // namespace
