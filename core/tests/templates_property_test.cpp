// Random values in every mode of every template: nothing crashes, and a figure that
// builds is finite, simple, counter-clockwise and has every typed side at its typed length.
#include "tarvex/templates/build.hpp"
#include "tarvex/templates/hole_place.hpp"
#include "tarvex/templates/tables.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace {

using tarvex::Template;
using tarvex::TplValues;

// The seed is fixed, so a failing value comes back on the next run. Both helpers advance the same
// rng, so one more or one fewer draw changes the values of everything drawn after it.
struct Draw {
  std::mt19937 rng{20261217};
  double uniform(double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(rng); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng); }
};

// Half of the records lie near the demo values, where most figures build; the rest are
// drawn anywhere, where most are refused.
TplValues randomValues(const Template &tpl, const tarvex::TplMode &mode, Draw &draw) {
  const bool nearDemo = draw.chance(0.5);
  TplValues v;
  for (auto key : mode.inputs) {
    const bool optional = key.back() == '?';
    // key is a copy, so dropping the "?" leaves mode.inputs as it was.
    if (optional) key.pop_back();
    if (optional && draw.chance(0.4)) continue;
    // Offsets may be negative, down to -3. The other fields start at 0.005, below the
    // one-centimetre limit on a side, so refusals are drawn too.
    const bool offset = key == "x" || key == "y";
    const auto demo = tpl.demo.v.find(key);
    if (nearDemo && demo != tpl.demo.v.end())
      v[key] = demo->second * draw.uniform(0.5, 1.5);
    else if (offset)
      v[key] = draw.uniform(-3, 12);
    else
      v[key] = draw.uniform(0.005, 14);
  }
  return v;
}

void expectSound(const Template &tpl, const std::string &mode, const TplValues &v,
                 const tarvex::BuiltTemplate &built) {
  ASSERT_EQ(built.pts.size(), static_cast<std::size_t>(tpl.edges));
  for (const auto &p : built.pts) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  EXPECT_GT(built.area, 0);
  EXPECT_FALSE(tarvex::templateSelfIntersects(built.pts));
  for (int k = 1; k <= tpl.edges; ++k) {
    // Side a1 belongs to edges[0], a2 to edges[1]. Sides that were not typed have no length to
    // compare with and are skipped.
    const auto typed = v.find("a" + std::to_string(k));
    if (typed == v.end()) continue;
    // The tolerance leaves room for points rounded to a micron.
    EXPECT_NEAR(built.edges[k - 1], typed->second, 1e-5) << tpl.id << " " << mode << " side a" << k;
  }
}

void runTable(const std::vector<Template> &table, bool holes) {
  Draw draw;
  for (const auto &tpl : table) {
    for (const auto &mode : tpl.modes) {
      int built = 0;
      for (int i = 0; i < 400; ++i) {
        const auto v = randomValues(tpl, mode, draw);
        const auto result = tarvex::buildTemplate(tpl, mode.id, v);
        if (const auto *figure = std::get_if<tarvex::BuiltTemplate>(&result)) {
          ++built;
          expectSound(tpl, mode.id, v, *figure);
        }
        if (!holes) continue;
        // Placement is tried even when the build above refused, because it must not crash on such
        // values either.
        const auto place =
            tarvex::placeHoleTemplate(tpl.id, mode.id, v, std::nullopt, std::nullopt, "b");
        const auto *placed = std::get_if<tarvex::HolePlacement>(&place);
        if (!placed) continue;
        for (const auto &p : placed->ring) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
      }
      // The checks on a figure run only when one is built, so a mode that refused all 400 records
      // would otherwise pass unnoticed.
      EXPECT_GT(built, 0) << tpl.id << " " << mode.id << " never built";
    }
  }
}

TEST(TemplateProperties, SlopeTemplatesHoldForRandomValues) {
  runTable(tarvex::TEMPLATES(), false);
}

TEST(TemplateProperties, OpeningTemplatesHoldForRandomValues) {
  runTable(tarvex::HOLE_TEMPLATES(), true);
}

} // namespace
