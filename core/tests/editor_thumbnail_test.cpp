#include "tarvex/editor/thumbnail.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tarvex::Json;
using tarvex::Ring;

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
  const std::vector<Ring> holes{{{5, 5}, {10, 5}, {10, 10}}, {{1, 1}, {2, 2}}};
  EXPECT_NE(
      tarvex::svgThumbnail(square, "#5b9bd5", holes)
          .find(
              R"(<path fill-rule="evenodd" d="M3.0,31.0 L31.0,31.0 L31.0,3.0 L3.0,3.0 Z M17.0,17.0 L31.0,17.0 L31.0,3.0 Z")"),
      std::string::npos);
}

TEST(SvgThumbnail, WritesNoColourThatFailsTheCheck) {
  const Ring tri{{0, 0}, {1, 0}, {0, 1}};
  for (const Json &color : {Json(R"(red" onload="x)"), Json(42), Json(nullptr), Json("#12345")}) {
    const auto svg = tarvex::svgThumbnail(tri, color, {});
    EXPECT_NE(svg.find(R"(stroke="#d6a24c")"), std::string::npos) << color.dump();
    EXPECT_EQ(svg.find("onload"), std::string::npos);
  }
  EXPECT_EQ(tarvex::svgThumbnail({}, "#d6a24c", {}),
            R"(<svg width="34" height="34" viewBox="0 0 34 34"></svg>)");
}

TEST(Colours, HexToRgbaNeverThrowsAndDisplayColourFallsBackToThePalette) {
  EXPECT_EQ(tarvex::hexToRgba("#d6a24c", 0.22), "rgba(214,162,76,0.22)");
  EXPECT_EQ(tarvex::hexToRgba("5b9bd5", 1), "rgba(91,155,213,1)");
  EXPECT_EQ(tarvex::hexToRgba(Json(7), 0.5), "rgba(214,162,76,0.5)");
  EXPECT_EQ(tarvex::hexToRgba("#zzzzzz", 0.5), "rgba(214,162,76,0.5)");
  EXPECT_EQ(tarvex::displayColor("#ABCDEF", 3), "#ABCDEF");
  EXPECT_EQ(tarvex::displayColor(Json(nullptr), 2), "#5b9bd5");
  EXPECT_EQ(tarvex::displayColor("blue", 10), "#5b9bd5");
  EXPECT_EQ(tarvex::displayColor("blue", 0), "#7f9cc9");
}

} // namespace
