#include "case_name.hpp"

#include "tarvex/print/page_geometry.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

struct GeometryCase {
  std::string name;
  tarvex::Extent extent;
  std::string direction;
  std::string orientation;
  double k, left, top, rulerStep;
};

class SlopePageGeometry : public testing::TestWithParam<GeometryCase> {};

TEST_P(SlopePageGeometry, TakesTheOrientationOfTheLargerScaleAndCentresTheDrawing) {
  const auto &c = GetParam();
  const auto g = tarvex::slopePageGeometry(c.extent, c.direction);
  EXPECT_EQ(g.orientation, c.orientation);
  EXPECT_NEAR(g.k, c.k, 1e-9);
  EXPECT_NEAR(g.left, c.left, 1e-9);
  EXPECT_NEAR(g.top, c.top, 1e-9);
  EXPECT_EQ(g.rulerStep, c.rulerStep);
}

// Room inside the box: left 18 and top 8; a level arrow keeps right 8 and bottom 22, an
// upright one right 16 and bottom 15. Usable: landscape 249 × 118 or 241 × 125, portrait
// 158 × 201 or 150 × 208.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlopePageGeometry,
    testing::Values(
        // 23.6 mm/m landscape against 15.8 portrait; 236 × 118 mm, centred across.
        GeometryCase{"wide_roof", {0, 0, 10, 5}, "left_to_right", "land", 23.6, 24.5, 8, 0.5},
        // Portrait 16.75 against 9.83 landscape; 67 mm wide in 158.
        GeometryCase{"tall_roof", {0, 0, 4, 12}, "left_to_right", "port", 16.75, 63.5, 8, 1},
        // Equal scales in both orientations give landscape.
        GeometryCase{"tie", {0, 0, 158, 118}, "right_to_left", "land", 1, 63.5, 8, 10},
        // The arrow beside the drawing takes room from the right instead of the bottom.
        GeometryCase{"upright_arrow", {0, 0, 10, 5}, "bottom_to_top", "land", 24.1, 18, 10.25, 0.5},
        GeometryCase{"upright_arrow_down",
                     {0, 0, 4, 12},
                     "top_to_bottom",
                     "port",
                     17 + 1.0 / 3,
                     18 + (150 - 4 * (17 + 1.0 / 3)) / 2,
                     8,
                     1},
        // 200 m wide: 1.245 mm/m, ticks every 10 m (5 m would be 6.2 mm apart).
        GeometryCase{"very_large",
                     {0, 0, 200, 10},
                     "left_to_right",
                     "land",
                     1.245,
                     18,
                     8 + (118 - 12.45) / 2,
                     10},
        // 0.4 mm/m: even 20 m is only 8 mm on paper.
        GeometryCase{
            "huge", {0, 0, 622.5, 10}, "left_to_right", "land", 0.4, 18, 8 + (118 - 4) / 2, 50},
        // Past 50 m the steps go on 100, 200, 500...: 2,490 m wide is 0.1 mm/m, where
        // 50 m would be 5 mm and 100 m is 10.
        GeometryCase{"kilometres",
                     {0, 0, 2490, 10},
                     "left_to_right",
                     "land",
                     0.1,
                     18,
                     8 + (118 - 1) / 2.0,
                     100},
        // A sheet a million kilometres off its slope: one tick every 50,000 km, not millions.
        GeometryCase{"million_km",
                     {0, 0, 2.49e9, 1},
                     "left_to_right",
                     "land",
                     1e-7,
                     18,
                     8 + (118 - 1e-7) / 2,
                     1e8},
        // A tenth of a metre square fills the portrait box's width.
        GeometryCase{"very_small", {0, 0, 0.1, 0.1}, "left_to_right", "port", 1580, 18, 29.5, 0.5},
        // A drawing with no width counts as 1 m wide; it lies off the origin.
        GeometryCase{"no_width",
                     {2, -1, 2, 4},
                     "left_to_right",
                     "port",
                     40.2,
                     18 + (158 - 40.2) / 2,
                     8,
                     0.5}),
    CaseName{});

} // namespace
