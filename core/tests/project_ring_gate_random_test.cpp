// Random slopes of the kinds that the move onto the axes used to break (vertices a hair
// apart, a vertex a hair off a side, openings of the least area) through every writer and
// the project reader, with a fixed seed. TARVEX_RING_GATE_COUNT sets how many (see
// docs/ring-gate.md for the long run).
#include "ring_gate_writers.hpp"

#include "tarvex/model/ring_measure.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>

namespace {

using tarvex::Hole;
using tarvex::Ring;
using tarvex::Skat;
using namespace tarvex::gate;

// Uniform numbers from the engine's bits, so every platform draws the same rings.
class Draw {
public:
  explicit Draw(std::uint64_t seed) : engine_(seed) {}
  double unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  double between(double low, double high) { return low + (high - low) * unit(); }
  double logBetween(double low, double high) {
    return std::exp(between(std::log(low), std::log(high)));
  }
  int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
  double sign() { return below(2) == 0 ? -1 : 1; }
  // An offset of up to `reach` metres, at times whole millimetres, at times any number.
  double offset(double reach) {
    const double value = sign() * logBetween(1e-3, reach);
    return below(2) == 0 ? std::round(value * 1000) / 1000 : value;
  }

private:
  std::mt19937_64 engine_;
};

Ring moved(Ring ring, double dx, double dy) {
  for (auto &p : ring) p = {p.x + dx, p.y + dy};
  return ring;
}

// Two vertices out of turn a hair apart, where a notch meets the outline.
Ring pinched(Draw &draw) {
  const double a = draw.between(0.005, 2), e = draw.between(1e-5, 0.01) * a;
  const double m = draw.between(1e-4, 0.05) * a, w = draw.between(0.05, 5);
  const double gap = draw.logBetween(1e-20, 1e-9);
  const double f = draw.between(0.001, 0.1);
  const Ring ring{{0, 0},          {a, e},      {2 * a, -4 * e}, {3 * a, 0},
                  {3 * a, w},      {-w, w},     {-w, -w - m},    {3 * a + f, -w - m},
                  {3 * a + f, -m}, {2 * a, -m}, {a, e - gap},    {0, -m}};
  return moved(ring, draw.offset(5000), draw.offset(5000));
}

// A vertex a hair off the line of the side that runs back past it.
Ring offASide(Draw &draw) {
  const double l = draw.logBetween(0.01, 2000);
  const double hair = draw.sign() * draw.logBetween(1e-16, 1e-9) * l;
  const Ring ring{{0, 0}, {0, l}, {l + hair, l - hair}, {2 * l, 2 * l}};
  return moved(ring, draw.offset(5000), draw.offset(5000));
}

// A vertex a hair inside another, along the diagonal.
Ring nearTheDiagonal(Draw &draw) {
  const double w = draw.logBetween(0.01, 4000), m = w / 2;
  const double hair = draw.logBetween(1e-12, 1e-3) * w;
  const Ring ring{{w, 0}, {w, w / 4}, {m, m}, {0, w}, {m - hair, m - hair}};
  return moved(ring, draw.offset(5000), draw.offset(5000));
}

// A triangle of area a hair above the least a file keeps, inside a square slope.
Skat leastOpening(Draw &draw) {
  const double side = draw.between(0.5, 20);
  const double x = draw.offset(5000), y = draw.offset(5000);
  const double h = draw.logBetween(2e-4, 0.05);
  const double base = 2 * tarvex::MIN_RING_AREA * (1 + draw.logBetween(1e-15, 1e-6)) / h;
  const double cx = x + draw.between(0.1, 0.9) * side, cy = y + draw.between(0.1, 0.9) * side;
  const Ring opening{{cx + h, cy}, {cx, cy + base / 2}, {cx + h, cy + base}};
  const Ring square{{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
  return Skat{1, square, "#d6a24c", std::vector<Hole>{{"b", opening}}};
}

Skat drawnSlope(Draw &draw) {
  switch (draw.below(4)) {
  case 0:
    return Skat{1, pinched(draw), "#d6a24c", std::nullopt};
  case 1:
    return Skat{1, offASide(draw), "#d6a24c", std::nullopt};
  case 2:
    return Skat{1, nearTheDiagonal(draw), "#d6a24c", std::nullopt};
  default:
    return leastOpening(draw);
  }
}

constexpr long fullReadEvery = 64;

long ringCount() {
  const char *text = std::getenv("TARVEX_RING_GATE_COUNT");
  return text ? std::atol(text) : 20000;
}

TEST(RingGateRandom, NothingAWriterStoresIsLeftOutByTheReader) {
  Draw draw(20261218);
  const long count = ringCount();
  long sound = 0;
  std::map<std::string, long> storedBy, refusedBy;
  for (long i = 0; i < count; ++i) {
    const Skat skat = drawnSlope(draw);
    // Only slopes that open as they are: the writers must not break them.
    if (tarvex::storeFault(skat.points, skat.holes)) continue;
    ++sound;
    for (const auto &written : everyWriter(skat)) {
      if (!written.stored) {
        ++refusedBy[written.writer];
        continue;
      }
      ++storedBy[written.writer];
      // The reader's own check on every stored slope; the whole read, through the file's
      // record, on every few, as it costs far more.
      const auto &slope = *written.stored;
      ASSERT_FALSE(tarvex::storeFault(slope.points, slope.holes))
          << written.writer << " broke ring " << i;
      if (i % fullReadEvery != 0) continue;
      ASSERT_TRUE(keptWhole(slope)) << written.writer << " ring " << i;
    }
  }
  EXPECT_GT(sound, count / 2);
  for (const auto &[writer, stored] : storedBy)
    RecordProperty(writer, std::to_string(stored) + " stored, " +
                               std::to_string(refusedBy[writer]) + " refused");
  std::cout << "rings " << count << ", sound " << sound << "\n";
  for (const auto &[writer, stored] : storedBy)
    std::cout << writer << ": " << stored << " stored, " << refusedBy[writer] << " refused\n";
}

} // namespace
