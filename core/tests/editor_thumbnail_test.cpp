/*
 * Checks the SVG text that draws an outline as a 34 x 34 pixel icon, and the colour helpers beside
 * it. Small rings are compared with exact markup. For large ones writtenPoints reads the
 * coordinates back out of the markup and boxOf reduces them to their extent, so a test can count
 * vertices without fixing which of them survive. Ring y points up while SVG y points down, so
 * expected y values run backwards.
 */
#include "tarvex/editor/thumbnail.hpp"

#include "ring_shapes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

namespace {

using tarvex::Json;
using tarvex::Ring;

// The longer side sets one scale for both axes. The 10 x 10 square gets 28 / 10 = 2.8 px per unit;
// the 20 x 5 ring gets 1.4, so its 7 px of height lie around the middle, from 17 - 3.5 = 13.5 to
// 20.5.
TEST(SvgThumbnail, FitsTheOutlineInto28PixelsCentred) {
  const Ring square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_EQ(
      tarvex::svgThumbnail(square, "#5b9bd5", {}),
      R"svg(<svg width="34" height="34" viewBox="0 0 34 34"><polygon points="3.0,31.0 31.0,31.0 31.0,3.0 3.0,3.0" fill="rgba(91,155,213,0.28)" stroke="#5b9bd5" stroke-width="1.6"/></svg>)svg");
  const Ring wide{{0, 0}, {20, 0}, {20, 5}, {0, 5}};
  EXPECT_NE(tarvex::svgThumbnail(wide, "#5b9bd5", {})
                .find(R"(points="3.0,20.5 31.0,20.5 31.0,13.5 3.0,13.5")"),
            std::string::npos);
}

TEST(SvgThumbnail, DrawsOpeningsAsAnEvenOddPath) {
  const Ring square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  // The two-point ring encloses nothing and must leave no trace: the searched text ends with the
  // quote that closes d right after the triangle's Z.
  const std::vector<Ring> holes{{{5, 5}, {10, 5}, {10, 10}}, {{1, 1}, {2, 2}}};
  EXPECT_NE(
      tarvex::svgThumbnail(square, "#5b9bd5", holes)
          .find(
              R"(<path fill-rule="evenodd" d="M3.0,31.0 L31.0,31.0 L31.0,3.0 L3.0,3.0 Z M17.0,17.0 L31.0,17.0 L31.0,3.0 Z")"),
      std::string::npos);
}

TEST(SvgThumbnail, WritesNoColourThatFailsTheCheck) {
  const Ring tri{{0, 0}, {1, 0}, {0, 1}};
  // Text with a quote in it, a number, null and a hex colour of five digits each fall back to one
  // fixed stroke colour.
  for (const Json &color : {Json(R"(red" onload="x)"), Json(42), Json(nullptr), Json("#12345")}) {
    const auto svg = tarvex::svgThumbnail(tri, color, {});
    EXPECT_NE(svg.find(R"(stroke="#d6a24c")"), std::string::npos) << color.dump();
    EXPECT_EQ(svg.find("onload"), std::string::npos);
  }
  EXPECT_EQ(tarvex::svgThumbnail({}, "#d6a24c", {}),
            R"(<svg width="34" height="34" viewBox="0 0 34 34"></svg>)");
}

// The points written into the markup, in pixels.
std::vector<tarvex::Point> writtenPoints(const std::string &svg) {
  // Both numbers must carry a decimal point, which keeps rgba(91,155,213,0.28) and the viewBox out
  // of the count.
  static const std::regex pair(R"((-?[0-9]+\.[0-9]),(-?[0-9]+\.[0-9]))");
  std::vector<tarvex::Point> points;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pair); it != std::sregex_iterator();
       ++it)
    points.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  return points;
}

struct Box {
  double x0, y0, x1, y1;
  bool operator==(const Box &) const = default;
};

Box boxOf(const std::vector<tarvex::Point> &points) {
  // Starts inside out so that the first point replaces all four limits; without points it matches
  // no expected box.
  Box box{1e9, 1e9, -1e9, -1e9};
  for (const auto &p : points)
    box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x),
           std::max(box.y1, p.y)};
  return box;
}

// The first vertex is not repeated at the end. With n divisible by four, vertices fall on the
// extremes of both axes.
Ring circle(std::size_t n, double r, double cx = 0, double cy = 0) {
  Ring ring;
  for (std::size_t i = 0; i < n; ++i) {
    const double a = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n);
    ring.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return ring;
}

// A comb of `teeth` teeth of one unit with a unit between them, standing on a base.
Ring comb(int teeth, double base, double tall) {
  // Runs right along the bottom, then back over the teeth from last to first. Each tooth adds four
  // vertices and tooth 0 only two, so the total is 4 * teeth: 2500 teeth give 10000.
  Ring ring{{0, 0}, {2.0 * teeth - 1, 0}};
  for (int k = teeth - 1; k >= 0; --k) {
    ring.push_back({2.0 * k + 1, base + tall});
    ring.push_back({2.0 * k, base + tall});
    if (k > 0) {
      ring.push_back({2.0 * k, base});
      ring.push_back({2.0 * k - 1, base});
    }
  }
  return ring;
}

TEST(SvgThumbnail, WritesEveryVertexOfARingOfNoMoreVerticesThanPixels) {
  const Ring square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  struct Case {
    const char *name;
    Ring outline;
    std::vector<Ring> holes;
  };
  // Vertices closer than a pixel stay as long as the ring has no more than 34 x 34.
  const std::vector<Case> cases{
      {"square", square, {}},
      {"notch_narrower_than_a_pixel",
       {{0, 0}, {10, 0}, {10, 10}, {5.01, 10}, {5.01, 9.99}, {5, 9.99}, {5, 10}, {0, 10}},
       {}},
      {"circle_of_1156", circle(1156, 5), {}},
      {"square_with_opening_of_1156", square, {circle(1156, 2, 5, 5)}},
  };
  for (const auto &c : cases) {
    // The limit holds for each ring by itself: the last case writes 4 + 1156 = 1160 vertices, more
    // than 1156 together, and still loses none.
    std::size_t vertices = c.outline.size();
    for (const auto &hole : c.holes) vertices += hole.size();
    EXPECT_EQ(writtenPoints(tarvex::svgThumbnail(c.outline, "#5b9bd5", c.holes)).size(), vertices)
        << c.name;
  }
}

TEST(SvgThumbnail, ThinsARingOfMoreVerticesThanPixelsKeepingItsBox) {
  const Ring square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  struct Case {
    const char *name;
    Ring outline;
    std::vector<Ring> holes;
    Box box;
  };
  // The comb is 4999 wide and 5 tall, so at 28 / 4999 px per unit its height is about 0.03 px and
  // every y prints as 17.0.
  const std::vector<Case> cases{
      {"circle_of_10000", circle(10000, 5), {}, {3.0, 3.0, 31.0, 31.0}},
      {"flat_comb_of_10000", comb(2500, 3, 2), {}, {3.0, 17.0, 31.0, 17.0}},
      {"opening_of_10000", square, {circle(10000, 2, 5, 5)}, {3.0, 3.0, 31.0, 31.0}},
  };
  for (const auto &c : cases) {
    const auto points = writtenPoints(tarvex::svgThumbnail(c.outline, "#5b9bd5", c.holes));
    // Consecutive kept vertices stand a pixel apart: a ring goes round the picture's
    // 4 x 34 pixels of edge at most once, plus its box's corners.
    EXPECT_LE(points.size(), 4u * 34 + 4 * (1 + c.holes.size())) << c.name;
    EXPECT_GE(points.size(), 4u) << c.name;
    EXPECT_EQ(boxOf(points), c.box) << c.name;
  }
}

// A star of 5,000 spikes crosses every row of the picture thousands of times: it is drawn
// as runs of pixels, the centre solid and the corners empty, never as a path.
TEST(SvgThumbnail, DrawsARingWhoseSidesCrowdTheRowsAsItsPixels) {
  const auto svg = tarvex::svgThumbnail(tarvex::shapes::star(5000, 10, 1), "#5b9bd5", {});
  EXPECT_EQ(svg.find("<polygon"), std::string::npos);
  EXPECT_EQ(svg.find("<path"), std::string::npos);
  const std::regex cell(
      R"re(<rect x="(\d+)" y="(\d+)" width="(\d+)" height="1" fill-opacity="([0-9.]+)"/>)re");
  int cells = 0;
  bool solidCentre = false;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), cell); it != std::sregex_iterator();
       ++it) {
    ++cells;
    const int x = std::stoi((*it)[1]);
    const int y = std::stoi((*it)[2]);
    const int width = std::stoi((*it)[3]);
    EXPECT_TRUE(x >= 3 && y >= 3 && x + width <= 31 && y < 31) << it->str();
    // The picture's centre, 17, is the corner between pixels 16 and 17, so the run in row 17 must
    // cover both columns.
    if (y == 17 && x <= 16 && x + width > 17) solidCentre = (*it)[4] == "1.00";
  }
  // The runs lie in the 28 rows from 3 to 30, so more than 28 means that at least one row is
  // broken into several runs.
  EXPECT_GT(cells, 28);
  EXPECT_LE(cells, 34 * 34);
  EXPECT_TRUE(solidCentre);
}

TEST(SvgSlopeThumbnail, DrawsASlopeRecordWithItsOpeningsAsSvgThumbnailDoes) {
  // The label changes nothing and the two-point opening is not drawn, so the expected call passes
  // the triangle alone.
  const Json slope = Json::parse(R"({"id": 1, "points": [{"x": 0, "y": 0}, {"x": 10, "y": 0},
      {"x": 10, "y": 10}, {"x": 0, "y": 10}], "holes": [{"label": "a", "points": [{"x": 5, "y": 5},
      {"x": 10, "y": 5}, {"x": 10, "y": 10}]}, {"points": [{"x": 1, "y": 1}, {"x": 2, "y": 2}]}]})");
  const Ring square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_EQ(tarvex::svgSlopeThumbnail(slope, "#5b9bd5"),
            tarvex::svgThumbnail(square, "#5b9bd5", {{{5, 5}, {10, 5}, {10, 10}}}));
  EXPECT_EQ(tarvex::svgSlopeThumbnail(Json::object(), "#5b9bd5"),
            R"(<svg width="34" height="34" viewBox="0 0 34 34"></svg>)");
}

TEST(Colours, HexToRgbaNeverThrowsAndDisplayColourFallsBackToThePalette) {
  EXPECT_EQ(tarvex::hexToRgba("#d6a24c", 0.22), "rgba(214,162,76,0.22)");
  EXPECT_EQ(tarvex::hexToRgba("5b9bd5", 1), "rgba(91,155,213,1)");
  // A value that is no hex colour takes the channels of #d6a24c: d6 = 214, a2 = 162, 4c = 76.
  EXPECT_EQ(tarvex::hexToRgba(Json(7), 0.5), "rgba(214,162,76,0.5)");
  EXPECT_EQ(tarvex::hexToRgba("#zzzzzz", 0.5), "rgba(214,162,76,0.5)");
  EXPECT_EQ(tarvex::displayColor("#ABCDEF", 3), "#ABCDEF");
  EXPECT_EQ(tarvex::displayColor(Json(nullptr), 2), "#5b9bd5");
  EXPECT_EQ(tarvex::displayColor("blue", 10), "#5b9bd5");
  EXPECT_EQ(tarvex::displayColor("blue", 0), "#7f9cc9");
}

} // namespace
