// The mask a crowded ring is filled from: only rings whose sides cross many rows get one,
// and it covers what the even-odd rule fills, openings left clear.
#include "ring_shapes.hpp"

#include "tarvex/editor/fill_mask.hpp"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using tarvex::Point;
using tarvex::Ring;
using tarvex::View;

// A metre is 10 px, the world's origin at (400, 400) on an 800 × 800 canvas.
const View view{10, 400, 400};

int alphaAt(const tarvex::FillMask &mask, double sx, double sy) {
  const int x = static_cast<int>(sx) - mask.x;
  const int y = static_cast<int>(sy) - mask.y;
  if (x < 0 || y < 0 || x >= mask.width || y >= mask.height) return 0;
  return mask.alpha[static_cast<std::size_t>(y * mask.width + x)];
}

TEST(CrowdedFillMask, OnlyForRingsWhoseSidesCrowdTheRows) {
  const Ring square{{-30, -30}, {30, -30}, {30, 30}, {-30, 30}};
  EXPECT_FALSE(tarvex::crowdedFillMask({square}, view, 800, 800));
  EXPECT_FALSE(tarvex::crowdedFillMask({tarvex::shapes::star(2000, 35, 2)}, view, 0, 0));
  const Ring offCanvas = tarvex::shapes::star(2000, 35, 2, 500, 500);
  EXPECT_FALSE(tarvex::crowdedFillMask({offCanvas}, view, 800, 800));
  EXPECT_TRUE(tarvex::crowdedFillMask({tarvex::shapes::star(2000, 35, 2)}, view, 800, 800));
  // The sides of a star a tenth the size cross a tenth of the rows.
  EXPECT_TRUE(tarvex::sidesCrowdRows({tarvex::shapes::star(2000, 35, 2)}, view, 800));
  EXPECT_FALSE(tarvex::sidesCrowdRows({tarvex::shapes::star(2000, 3.5, 0.2)}, view, 800));
  // Few sides, however long, never crowd the rows.
  EXPECT_FALSE(tarvex::sidesCrowdRows({tarvex::shapes::star(400, 400, 2)}, view, 800));
}

// Spikes that reach ten billion pixels off the canvas (past what an int holds): the mask is the
// canvas's, the notches' circle whole and the spikes across the rest.
TEST(CrowdedFillMask, HoldsSidesThatReachFarOffTheCanvas) {
  const auto mask =
      tarvex::crowdedFillMask({tarvex::shapes::star(2000, 1e10, 100)}, {1, 400, 400}, 800, 800);
  ASSERT_TRUE(mask);
  EXPECT_EQ(mask->width, 800);
  EXPECT_EQ(mask->height, 800);
  EXPECT_EQ(alphaAt(*mask, 400, 400), 255);
  int spikePixels = 0; // along the canvas's bottom row, far outside the notches
  for (int x = 0; x < 800; ++x) spikePixels += alphaAt(*mask, x, 799) > 0;
  EXPECT_GT(spikePixels, 50);
}

TEST(CrowdedFillMask, CoversTheStarAndLeavesItsOpeningClear) {
  const Ring spikes = tarvex::shapes::star(2000, 35, 8);
  const Ring opening{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}};
  const auto mask = tarvex::crowdedFillMask({spikes, opening}, view, 800, 800);
  ASSERT_TRUE(mask);
  EXPECT_EQ(mask->alpha.size(), static_cast<std::size_t>(mask->width * mask->height));
  EXPECT_EQ(alphaAt(*mask, 400 + 60, 400), 255); // inside the notches' circle
  EXPECT_EQ(alphaAt(*mask, 400, 400), 0);        // the opening
  EXPECT_EQ(alphaAt(*mask, 400 + 360, 400 + 360), 0);
  // The covered area is the ring's: the star's, less the opening, in square pixels.
  double area = 0;
  for (std::size_t i = 0; i < spikes.size(); ++i) {
    const Point &a = spikes[i];
    const Point &b = spikes[(i + 1) % spikes.size()];
    area += a.x * b.y - b.x * a.y;
  }
  const double expected = (area / 2 - 16) * 100;
  const double covered = std::accumulate(mask->alpha.begin(), mask->alpha.end(), 0.0) / 255;
  EXPECT_NEAR(covered, expected, expected * 0.01);
}

} // namespace
