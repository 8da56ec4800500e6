/*
 * Checks the operations that change a whole slope: moving it onto the axes, mirroring or turning
 * it, and committing an edited outline. In each of them the openings follow the outline by the
 * same shift, keeping their place within the slope. transformPolygon and commitContour report a
 * refusal as text, which is empty on success, and commitContour also tells whether the outline
 * changed and whether it has no area.
 */
#include "tarvex/editor/slope_moves.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using tarvex::Hole;
using tarvex::Ring;
using tarvex::Skat;

const Ring square4{{0, 0}, {4, 0}, {4, 4}, {0, 4}};

// The outline's smallest x and y, here 2 and 1, are subtracted from every point, so the opening's
// (3, 2) becomes (1, 1) and does not land on the axes itself.
TEST(MoveSlopeToAxes, MovesOutlineAndOpeningsByTheSameAmount) {
  const Ring away{{2, 1}, {6, 1}, {6, 5}, {2, 5}};
  const std::vector<Hole> holes{{"c", {{3, 2}, {4, 2}, {4, 3}}}};
  const auto moved = tarvex::moveSlopeToAxes(away, holes);
  EXPECT_EQ(moved.points, square4);
  ASSERT_TRUE(moved.holes);
  EXPECT_EQ((*moved.holes)[0], (Hole{"c", {{1, 1}, {2, 1}, {2, 2}}}));
}

// The points come back exactly as given, including the tiny negative y. Absent openings stay
// absent rather than turning into an empty list.
TEST(MoveSlopeToAxes, LeavesAnOutlineWithinANanometreOfTheAxesAlone) {
  const Ring nearly{{1e-10, -1e-10}, {4, 0}, {4, 4}};
  EXPECT_EQ(tarvex::moveSlopeToAxes(nearly, std::nullopt).points, nearly);
  EXPECT_FALSE(tarvex::moveSlopeToAxes(nearly, std::nullopt).holes);
}

TEST(TransformPolygon, FourTurnsGiveTheSlopeBackWithItsOpeningsAndLetters) {
  const Skat skat{3,
                  {{0, 0}, {6, 0}, {6, 2}, {0, 4}},
                  "#5b9bd5",
                  std::vector<Hole>{{"d", {{1, 1}, {2, 1}, {2, 2}}}}};
  Skat turned = skat;
  // Each turn works on the result of the one before, so an error in the shift would add up over
  // the four.
  for (int i = 0; i < 4; ++i) {
    auto out = tarvex::transformPolygon(turned, "rot");
    EXPECT_EQ(out.refusal, "");
    turned.points = std::move(out.points);
    turned.holes = std::move(out.holes);
  }
  ASSERT_EQ(turned.points.size(), skat.points.size());
  for (std::size_t i = 0; i < skat.points.size(); ++i) {
    EXPECT_NEAR(turned.points[i].x, skat.points[i].x, 1e-12);
    EXPECT_NEAR(turned.points[i].y, skat.points[i].y, 1e-12);
  }
  EXPECT_EQ((*turned.holes)[0].label, "d");
  EXPECT_EQ(turned.color, skat.color);
}

struct TransformCase {
  std::string name;
  std::string kind;
  Ring points;
  Ring hole;
};

// On this slope, 6 wide and 4 high, flipH maps x to 6 - x, flipV maps y to 4 - y, and the
// clockwise turn maps (x, y) to (y, 6 - x), so (6, 2) becomes (2, 0). Points keep their order in
// the list, which means that a mirrored ring runs the other way round. An unknown kind returns the
// slope as it is.
TEST(TransformPolygon, MapsAndMovesBackOntoTheAxes) {
  const Skat skat{1,
                  {{0, 0}, {6, 0}, {6, 2}, {0, 4}},
                  "#d6a24c",
                  std::vector<Hole>{{"b", {{1, 1}, {2, 1}, {2, 2}}}}};
  const std::vector<TransformCase> cases{
      {"mirror_h", "flipH", {{6, 0}, {0, 0}, {0, 2}, {6, 4}}, {{5, 1}, {4, 1}, {4, 2}}},
      {"mirror_v", "flipV", {{0, 4}, {6, 4}, {6, 2}, {0, 0}}, {{1, 3}, {2, 3}, {2, 2}}},
      {"turn_cw", "rot", {{0, 6}, {0, 0}, {2, 0}, {4, 6}}, {{1, 5}, {1, 4}, {2, 4}}},
      {"unknown_kind", "spin", skat.points, (*skat.holes)[0].points},
  };
  for (const auto &c : cases) {
    const auto out = tarvex::transformPolygon(skat, c.kind);
    EXPECT_EQ(out.points, c.points) << c.name;
    EXPECT_EQ((*out.holes)[0].points, c.hole) << c.name;
  }
}

// The vertex (3, 1) lies on a straight side and is dropped; the rest moves by (-1, -1).
TEST(CommitContour, StoresANewOutlineCleanedAndOnTheAxes) {
  const Ring drawn{{1, 1}, {3, 1}, {5, 1}, {5, 3}, {1, 3}};
  const auto commit = tarvex::commitContour(drawn, std::nullopt, std::nullopt, 0);
  EXPECT_EQ(commit.points, (Ring{{0, 0}, {4, 0}, {4, 2}, {0, 2}}));
  EXPECT_FALSE(commit.degenerate);
  EXPECT_TRUE(commit.refusal.empty());
}

// The comparison with the previous outline is made after the move to the axes: sameMoved is
// square4 shifted by 1 m, so it counts as unchanged, yet its opening is still shifted from (2, 2)
// to (1, 1).
TEST(CommitContour, AnEditCarriesItsOpeningsAndTellsWhetherTheOutlineChanged) {
  const std::vector<Hole> holes{{"b", {{2, 2}, {3, 2}, {3, 3}}}};
  const Ring sameMoved{{1, 1}, {5, 1}, {5, 5}, {1, 5}};
  const auto same = tarvex::commitContour(square4, holes, square4, 2);
  EXPECT_FALSE(same.changed);
  const auto moved = tarvex::commitContour(sameMoved, holes, square4, 2);
  EXPECT_FALSE(moved.changed);
  EXPECT_EQ((*moved.holes)[0].points, (Ring{{1, 1}, {2, 1}, {2, 2}}));
  const Ring wider{{0, 0}, {5, 0}, {5, 4}, {0, 4}};
  EXPECT_TRUE(tarvex::commitContour(wider, holes, square4, 2).changed);
}

// The openings start at x = 3 but the new outline ends at x = 2. They are numbered by letter, so
// "d" is №3 although it is second in the list, and the last argument supplies the slope's number
// in the message. One opening and several have different wording.
TEST(CommitContour, RefusesAnEditThatLeavesOpeningsOutside) {
  const std::vector<Hole> one{{"b", {{3, 3}, {3.5, 3}, {3.5, 3.5}}}};
  const Ring narrow{{0, 0}, {2, 0}, {2, 4}, {0, 4}};
  EXPECT_EQ(tarvex::commitContour(narrow, one, square4, 4).refusal,
            "Есть вырез, выходящий за пределы ската (№1)! Изменения формы ската №4 отменены.");
  std::vector<Hole> two = one;
  two.push_back({"d", {{3, 1}, {3.5, 1}, {3.5, 1.5}}});
  EXPECT_EQ(tarvex::commitContour(narrow, two, square4, 4).refusal,
            "Есть вырезы, выходящие за пределы ската (№1, №3)! Изменения формы ската №4 отменены.");
}

// Missing area is reported through its own flag, which a caller has to check besides the refusal.
TEST(CommitContour, FlagsAnOutlineWithoutArea) {
  EXPECT_TRUE(
      tarvex::commitContour({{0, 0}, {2, 0}, {4, 0}}, std::nullopt, std::nullopt, 0).degenerate);
}

} // namespace
