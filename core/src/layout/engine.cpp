#include "tarvex/layout/engine.hpp"

#include "tarvex/layout/column_bands.hpp"
#include "tarvex/layout/size_guard.hpp"
#include "tarvex/layout/stretches.hpp"
#include "tarvex/layout/uv_frame.hpp"
#include "tarvex/numeric.hpp"

#include <algorithm>
#include <limits>
#include <string>

namespace tarvex {
namespace {

struct LocalSlope {
  std::vector<LocalRing> rings; // the outline first, then the openings
  double uMin = std::numeric_limits<double>::infinity();
  double uMax = -std::numeric_limits<double>::infinity();
  double floor = std::numeric_limits<double>::infinity(); // the slope's lowest v
  double top = -std::numeric_limits<double>::infinity();  // the slope's highest v
};

bool finiteRing(const Ring &points) {
  return std::all_of(points.begin(), points.end(),
                     [](const Point &p) { return isFiniteNumber(p.x) && isFiniteNumber(p.y); });
}

// Openings never change the extents of the slope. An opening with an endless coordinate
// would give sheets endless corners; it is left out.
LocalSlope toLocalSlope(const UVMapper &frame, const Ring &points, const std::vector<Ring> &holes) {
  LocalSlope slope;
  slope.rings.push_back(frame.toLocal(points));
  for (const auto &hole : holes)
    if (hole.size() >= 3 && finiteRing(hole)) slope.rings.push_back(frame.toLocal(hole));
  for (const auto &p : slope.rings.front()) {
    slope.uMin = std::min(slope.uMin, p.u);
    slope.uMax = std::max(slope.uMax, p.u);
    slope.floor = std::min(slope.floor, p.v);
    slope.top = std::max(slope.top, p.v);
  }
  return slope;
}

// An outline with an endless coordinate would keep the row ladder or the walk over the
// columns going for ever; like the project reader, the engine takes only finite ones.
bool canLay(const Ring &points, const std::optional<LayoutParams> &params) {
  return points.size() >= 3 && finiteRing(points) && params &&
         params->usefulWidth.value_or(0) > 0 && params->fullWidth.value_or(0) > 0;
}

// The lift of every other column's ladder; 0 means none.
double staggerOf(const LayoutParams &p) {
  return std::max(0.0, p.staggerOffset.value_or(0));
}

struct Ladders {
  RowLadder lower;
  RowLadder lifted;
};

Ladders buildLadders(const LayoutParams &p, const CutLengths &cuts, double capEff, double top) {
  const double overlap = p.overlap.value_or(0);
  const LadderInput input{cuts.rowHeight, overlap, p.offsetV.value_or(0), top};
  const auto joints = ladderJoints(cuts, capEff, input);
  const double stagger = staggerOf(p);
  Ladders ladders{ladderFromJoints(joints, cuts.vBase, overlap, top), {}};
  ladders.lifted =
      stagger > 0 ? ladderFromJoints(liftedJoints(joints, stagger, top), cuts.vBase, overlap, top)
                  : ladders.lower;
  return ladders;
}

// "s_" and the column, stretch and course, joined by "_": ids depend only on positions,
// so an unchanged recomputation gives the same ids and manual edits survive it.
std::string sheetId(int column, std::size_t stretch, int course) {
  std::string id = "s_";
  id += std::to_string(column);
  id += '_';
  id += std::to_string(stretch);
  id += '_';
  id += std::to_string(course);
  return id;
}

// False, and the column left half laid, as soon as the slope holds more than MAX_SHEETS.
bool emitColumn(const UVMapper &frame, const ColumnBand &band, double width,
                const std::vector<Stretch> &stretches, std::vector<Sheet> &out) {
  for (std::size_t s = 0; s < stretches.size(); ++s) {
    for (const auto &piece : stretches[s].pieces) {
      if (out.size() == MAX_SHEETS) return false;
      Sheet &sheet = out.emplace_back();
      sheet.id = sheetId(band.index, s, piece.course);
      sheet.column = band.index;
      sheet.course = piece.course;
      sheet.length = piece.y1 - piece.y0;
      sheet.width = width;
      sheet.corners = {frame.toXY({band.uLo, piece.y0}), frame.toXY({band.uHi, piece.y0}),
                       frame.toXY({band.uHi, piece.y1}), frame.toXY({band.uLo, piece.y1})};
      sheet.atTop = piece.atTop;
    }
  }
  return true;
}

// Judged before anything is allocated for the rows or the columns.
bool tooWideOrTall(const LocalSlope &slope, double vBase) {
  return !(slope.uMax - slope.uMin <= MAX_SLOPE_EXTENT) || !(slope.top - vBase <= MAX_SLOPE_EXTENT);
}

SheetLayout tooLarge() {
  SheetLayout layout;
  layout.tooLarge = true;
  return layout;
}

} // namespace

SheetLayout layoutSkat(const std::vector<Point> &points, const std::optional<LayoutParams> &params,
                       const std::vector<Ring> &holes) {
  if (!canLay(points, params)) return {};
  const LayoutParams &p = *params;
  const UVMapper frame = makeUVMapper(points, p.direction, p.orient);
  const LocalSlope slope = toLocalSlope(frame, points, holes);
  // The first row always starts at the eave line, so the eave stays covered.
  const double vBase = slope.floor - p.eaveOverhang.value_or(0);
  if (tooWideOrTall(slope, vBase)) return tooLarge();
  const CutLengths cuts = makeCutLengths(p, vBase);
  const double capEff = cuts.topCapEff();
  const Ladders ladders = buildLadders(p, cuts, capEff, slope.top);
  if (ladders.lower.starts.size() > MAX_SHEETS) return tooLarge();
  const double stagger = staggerOf(p);

  SheetLayout layout;
  int laid = 0;
  const ColumnGrid grid{*p.usefulWidth, *p.fullWidth, p.offsetU.value_or(0)};
  const auto bands = columnBands(slope.rings.front(), grid, MAX_SHEETS);
  if (!bands) return tooLarge();
  ColumnSampler sampler(slope.rings);
  // Most columns lay one sheet per row; a wide facade lays hundreds of sheets.
  layout.sheets.reserve(std::min(bands->size() * ladders.lower.starts.size(), MAX_SHEETS));
  for (const auto &band : *bands) {
    const auto &spans = sampler.spans(band.uLo, band.measureHi, p.overlap.value_or(0));
    if (spans.empty()) continue;
    const bool lifted = stagger > 0 && (laid + p.staggerTier) % 2 == 1;
    ++laid;
    // A lifted column's first row is one stagger taller than a row.
    const StretchRules rules{lifted ? &ladders.lifted : &ladders.lower, cuts, capEff,
                             lifted ? capEff + stagger : capEff, slope.floor};
    if (!emitColumn(frame, band, *p.fullWidth, layStretches(rules, spans), layout.sheets))
      return tooLarge();
  }
  // Handed out here, not taken from the sheets: on a sloping eave the lowest sheet lies
  // above the eave line and a grid taken from it would miss the row joints.
  layout.waveBase = frame.toXY({slope.uMin, vBase}).y;
  return layout;
}

} // namespace tarvex
