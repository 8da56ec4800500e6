/*
 * Checks where a panel lands on the stage: vertexMovePanelPlace picks a side of the vertex, and
 * panelInsideStage holds a given position within the edges.
 */
#include "tarvex/editor/vertex_move_panel.hpp"

#include "case_name.hpp"

#include <gtest/gtest.h>

namespace {

using tarvex::PanelPlace;

struct PlaceCase {
  const char *name;
  double vx, vy, width, height;
  PanelPlace expected;
};

class VertexMovePanelPlace : public testing::TestWithParam<PlaceCase> {};

// A stage of 1000 x 600 px.
TEST_P(VertexMovePanelPlace, SitsBesideTheVertexInsideTheStage) {
  const auto &c = GetParam();
  EXPECT_EQ(tarvex::vertexMovePanelPlace(c.vx, c.vy, c.width, c.height, 1000, 600), c.expected)
      << c.name;
}

// The panel starts 90 px right of the vertex, centred on its height: 300 + 90 = 390 and 300 - 150
// / 2 = 225. At 812 it would end exactly at 1000, which still counts as fitting; the margin then
// pulls it back to 1000 - 98 - 4 = 898.
INSTANTIATE_TEST_SUITE_P(
    Cases, VertexMovePanelPlace,
    testing::Values(PlaceCase{"right_of_the_vertex", 300, 300, 98, 150, {390, 225}},
                    PlaceCase{"left_when_it_would_stick_out", 900, 300, 98, 150, {712, 225}},
                    PlaceCase{"touching_the_right_edge_stays_right", 812, 300, 98, 150, {898, 225}},
                    PlaceCase{"kept_below_the_top", 300, 20, 98, 150, {390, 4}},
                    PlaceCase{"kept_above_the_bottom", 300, 590, 98, 150, {390, 446}},
                    PlaceCase{"unmeasured_takes_the_default_size", 300, 300, 0, 0, {390, 225}},
                    PlaceCase{"measured_size_counts", 300, 300, 120, 200, {390, 200}}),
    CaseName{});

// On the small stage the upper limit is negative, 80 - 98 - 4 = -22, and the minimum of 4 wins.
TEST(PanelInsideStage, KeepsFourPixelsOnEverySide) {
  EXPECT_EQ(tarvex::panelInsideStage(-50, -50, 98, 150, 1000, 600), (PanelPlace{4, 4}));
  EXPECT_EQ(tarvex::panelInsideStage(990, 590, 98, 150, 1000, 600), (PanelPlace{898, 446}));
  EXPECT_EQ(tarvex::panelInsideStage(500, 300, 98, 150, 1000, 600), (PanelPlace{500, 300}));
  // A stage smaller than the panel keeps the title bar in view.
  EXPECT_EQ(tarvex::panelInsideStage(50, 50, 98, 150, 80, 100), (PanelPlace{4, 4}));
}

} // namespace
