/*
 * Spreads overlapping scheme labels by treating each as an estimated text box and nudging close
 * pairs along the line between their centres. Each label stays within a fixed distance of its
 * origin, so crowded labels may still overlap when the passes run out.
 */
#include "svg_labels.hpp"

#include "tarvex/model/box.hpp"

#include <cmath>

namespace tarvex::templates {

namespace {

constexpr double LABEL_CHAR_PX = 7.4;
constexpr double BOX_HEIGHT = 15;
constexpr double STEP = 1.2;
constexpr double MAX_DRIFT = 14;
constexpr int MAX_PASSES = 80;

Point centreOf(const Box &box) {
  return {(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2};
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a two-byte letter is one
// character wide.
std::size_t codePoints(const std::string &text) {
  std::size_t n = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

Box boxOf(const SchemeLabel &label) {
  // For example, "a1" is 2 * 7.4 + 2 = 16.8 px wide; anchored at its start at x = 100, it spans
  // 100 to 116.8.
  const double w = LABEL_CHAR_PX * static_cast<double>(codePoints(label.text)) + 2;
  double left = label.pos.x - w / 2;
  if (label.anchor == Anchor::Start) left = label.pos.x;
  if (label.anchor == Anchor::End) left = label.pos.x - w;
  return {left, label.pos.y - BOX_HEIGHT / 2, left + w, label.pos.y + BOX_HEIGHT / 2};
}

// Overlapping, or less than 1 px apart.
bool near(const Box &a, const Box &b) {
  return a.minX < b.maxX + 1 && b.minX < a.maxX + 1 && a.minY < b.maxY + 1 && b.minY < a.maxY + 1;
}

void moveBy(SchemeLabel &label, double dx, double dy) {
  label.pos.x += dx;
  label.pos.y += dy;
  const double ox = label.pos.x - label.origin.x;
  const double oy = label.pos.y - label.origin.y;
  const double drift = std::sqrt(ox * ox + oy * oy);
  if (drift <= MAX_DRIFT) return;
  // Pulls the label back onto the circle around its origin: an offset of (21, 0) becomes (14, 0).
  label.pos = {label.origin.x + ox / drift * MAX_DRIFT, label.origin.y + oy / drift * MAX_DRIFT};
}

} // namespace

void pushApart(std::vector<SchemeLabel> &labels) {
  for (int pass = 0; pass < MAX_PASSES; ++pass) {
    bool moved = false;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      for (std::size_t j = i + 1; j < labels.size(); ++j) {
        // Boxes are rebuilt for each pair because earlier moves in the same pass have already
        // shifted labels.
        const Box bi = boxOf(labels[i]);
        const Box bj = boxOf(labels[j]);
        if (!near(bi, bj)) continue;
        moved = true;
        const Point ci = centreOf(bi);
        const Point cj = centreOf(bj);
        double ux = ci.x - cj.x;
        double uy = ci.y - cj.y;
        const double len = std::sqrt(ux * ux + uy * uy);
        // Coinciding centres give no direction, so the first label follows its pref and the second
        // goes the opposite way.
        if (len < 1e-6) {
          ux = labels[i].pref.x;
          uy = labels[i].pref.y;
        } else {
          ux /= len;
          uy /= len;
        }
        moveBy(labels[i], ux * STEP, uy * STEP);
        moveBy(labels[j], -ux * STEP, -uy * STEP);
      }
    }
    if (!moved) return;
  }
}

} // namespace tarvex::templates
