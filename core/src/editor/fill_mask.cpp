#include "tarvex/editor/fill_mask.hpp"

#include "tarvex/model/box.hpp"

#include <algorithm>
#include <cmath>

namespace tarvex {
namespace {

constexpr int across = 4; // a pixel's samples across
constexpr int down = 2;   // and down: each row of samples costs a pass over every side it meets

// The rings on the screen; nothing when a coordinate is not finite.
std::optional<std::vector<Ring>> onScreen(const std::vector<Ring> &rings, const View &view) {
  std::vector<Ring> screen;
  for (const Ring &ring : rings) {
    Ring shown;
    shown.reserve(ring.size());
    for (const Point &p : ring) {
      const Point s = worldToScreen(view, p);
      if (!std::isfinite(s.x) || !std::isfinite(s.y)) return std::nullopt;
      shown.push_back(s);
    }
    if (shown.size() >= 3) screen.push_back(std::move(shown));
  }
  return screen;
}

double rowsCrossed(const std::vector<Ring> &rings, double height) {
  double rows = 0;
  for (const Ring &ring : rings)
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const Point &a = ring[i];
      const Point &b = ring[(i + 1) % ring.size()];
      rows +=
          std::clamp(std::max(a.y, b.y), 0.0, height) - std::clamp(std::min(a.y, b.y), 0.0, height);
    }
  return rows;
}

// The first row of samples at or below height y, within 0 .. rows: clamped before it
// becomes a whole number, as a side may reach far off the canvas.
int sampleRow(double y, int rows) {
  return static_cast<int>(std::clamp(std::ceil(y - 0.5), 0.0, static_cast<double>(rows)));
}

// A side as the rows of samples meet it, in sample units from the mask's corner: sample
// row s lies at s + 0.5, and the side meets rows first .. last - 1.
struct Edge {
  double x0, y0, slope;
  int last;
};

class Raster {
public:
  Raster(int width, int height)
      : width_(width), height_(height), starting_(static_cast<std::size_t>(height) * down),
        toggles_(static_cast<std::size_t>(width) * across + 1),
        counts_(static_cast<std::size_t>(width)) {}

  void add(Point a, Point b) {
    if (a.y == b.y) return;
    if (a.y > b.y) std::swap(a, b);
    const int rows = height_ * down;
    const int first = sampleRow(a.y, rows);
    const int last = sampleRow(b.y, rows);
    if (first >= last) return;
    starting_[static_cast<std::size_t>(first)].push_back(
        {a.x, a.y, (b.x - a.x) / (b.y - a.y), last});
  }

  // Each row of samples: every side it meets flips the samples from there to the right
  // end; the flips are summed across the row, then `down` rows make a row of pixels.
  std::vector<std::uint8_t> alpha() {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width_) * height_);
    const int columns = width_ * across;
    for (int row = 0; row < height_ * down; ++row) {
      auto &entering = starting_[static_cast<std::size_t>(row)];
      active_.insert(active_.end(), entering.begin(), entering.end());
      std::fill(toggles_.begin(), toggles_.end(), 0);
      const double y = row + 0.5;
      for (std::size_t k = 0; k < active_.size();) {
        const Edge &e = active_[k];
        const double x = e.x0 + (y - e.y0) * e.slope;
        // Far off the canvas (or past what a double holds) a side still flips the row.
        const int at =
            !(x >= 0) ? 0 : static_cast<int>(std::min(std::floor(x + 0.5), double(columns)));
        toggles_[static_cast<std::size_t>(at)] ^= 1;
        if (e.last == row + 1) {
          active_[k] = active_.back();
          active_.pop_back();
        } else {
          ++k;
        }
      }
      std::uint8_t inside = 0;
      for (int c = 0; c < columns; ++c) {
        inside ^= toggles_[static_cast<std::size_t>(c)];
        counts_[static_cast<std::size_t>(c / across)] += inside;
      }
      if (row % down != down - 1) continue;
      auto *line = out.data() + static_cast<std::size_t>(row / down) * width_;
      for (int c = 0; c < width_; ++c) {
        const int covered = counts_[static_cast<std::size_t>(c)];
        line[c] = static_cast<std::uint8_t>((covered * 255 + 4) / (across * down));
      }
      std::fill(counts_.begin(), counts_.end(), 0);
    }
    return out;
  }

private:
  int width_, height_;
  std::vector<std::vector<Edge>> starting_; // by the row of samples each side first meets
  std::vector<Edge> active_;
  std::vector<std::uint8_t> toggles_;
  std::vector<int> counts_;
};

bool crowded(const std::vector<Ring> &screen, int height) {
  return sideCount(screen) >= CROWDED_MIN_SIDES &&
         rowsCrossed(screen, height) >= CROWDED_SIDES_PER_ROW * height;
}

} // namespace

std::size_t sideCount(const std::vector<Ring> &rings) {
  std::size_t sides = 0;
  for (const Ring &ring : rings) sides += ring.size();
  return sides;
}

bool sidesCrowdRows(const std::vector<Ring> &rings, const View &view, int height) {
  if (sideCount(rings) < CROWDED_MIN_SIDES) return false;
  const auto screen = onScreen(rings, view);
  return screen && crowded(*screen, height);
}

void to_json(Json &json, const FillMask &mask) {
  json = objectWithRoom(5);
  json["x"] = mask.x;
  json["y"] = mask.y;
  json["width"] = mask.width;
  json["height"] = mask.height;
  json["alpha"] = Json::binary(mask.alpha);
}

std::optional<FillMask> crowdedFillMask(const std::vector<Ring> &rings, const View &view, int width,
                                        int height) {
  if (sideCount(rings) < CROWDED_MIN_SIDES || width <= 0 || height <= 0) return std::nullopt;
  const auto screen = onScreen(rings, view);
  if (!screen || !crowded(*screen, height)) return std::nullopt;
  Box area = Box::at(screen->front().front());
  for (const Ring &ring : *screen)
    for (const Point &p : ring) area.extend(p);
  FillMask mask;
  mask.x = static_cast<int>(std::floor(std::clamp(area.minX, 0.0, double(width))));
  mask.y = static_cast<int>(std::floor(std::clamp(area.minY, 0.0, double(height))));
  mask.width = static_cast<int>(std::ceil(std::clamp(area.maxX, 0.0, double(width)))) - mask.x;
  mask.height = static_cast<int>(std::ceil(std::clamp(area.maxY, 0.0, double(height)))) - mask.y;
  if (mask.width <= 0 || mask.height <= 0) return std::nullopt;
  Raster raster(mask.width, mask.height);
  const auto sample = [&](const Point &p) {
    return Point{(p.x - mask.x) * across, (p.y - mask.y) * down};
  };
  for (const Ring &ring : *screen)
    for (std::size_t i = 0; i < ring.size(); ++i)
      raster.add(sample(ring[i]), sample(ring[(i + 1) % ring.size()]));
  mask.alpha = raster.alpha();
  return mask;
}

} // namespace tarvex
