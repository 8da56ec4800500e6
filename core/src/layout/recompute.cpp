#include "tarvex/layout/recompute.hpp"

#include "tarvex/layout/sheet_box.hpp"
#include "tarvex/layout/sheet_mods.hpp"
#include "tarvex/layout/size_guard.hpp"
#include "tarvex/layout/wave.hpp"
#include "tarvex/model/holes.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvex {
namespace {

// Everything the edits of one slope need besides the sheet.
struct EditContext {
  const MaybeMaterial &material;
  const std::string &groupKey;
  const SkatState &state;
  double waveBase;
  double wave;
  double lmin;
  double lmax;
  std::string orient;
  Span reach; // where an edited end may lie along the sheets' length
};

// Without a usable longest sheet nothing caps an edit.
double longestSheet(const MaybeMaterial &m) {
  const double lmax = m->lmax.value_or(0);
  return std::isfinite(lmax) && lmax > 0 ? lmax : std::numeric_limits<double>::infinity();
}

// An edit may move a sheet's ends only within the longest sheet beyond the slope's extent
// along the sheets' length: a stored dTop of 10^16 would otherwise lay a sheet where no
// grid step changes a value, and drawing it would never end.
Span reachOf(const Skat &skat, double lmax, const std::string &orient) {
  Span extent{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  for (const Point &p : skat.points) {
    const double v = orient == "h" ? p.x : p.y;
    extent.lo = std::min(extent.lo, v);
    extent.hi = std::max(extent.hi, v);
  }
  const double beyond = std::min(lmax, MAX_SLOPE_EXTENT);
  return {extent.lo - beyond, extent.hi + beyond};
}

bool withinReach(const Sheet &sheet, const Span &reach, const std::string &orient) {
  const Box box = boxOf(sheet);
  const double low = orient == "h" ? box.minX : box.minY;
  const double high = orient == "h" ? box.maxX : box.maxY;
  return low >= reach.lo && high <= reach.hi;
}

const SheetMod *modOf(const SkatState &st, const std::string &id) {
  const auto it = st.mods.find(id);
  return it == st.mods.end() ? nullptr : &it->second;
}

// A hand-edited sheet answers to the longest sheet: without a wave grid an edit that
// would make it longer is ignored, as one that inverts it, leaves it under the shortest or
// moves an end out of reach of the slope is (a stored dTop of 10^6 would otherwise order a
// sheet a kilometre long). A sheet laid longer than that may still be shortened. On a wave
// grid the re-cut brings a stretched sheet back to the longest cuttable length instead.
// Nullopt when the edit is ignored.
std::optional<Sheet> edited(const EditContext &ctx, const Sheet &sheet, const SheetMod &mod) {
  Sheet out = applySheetMod(sheet, mod, ctx.lmin, ctx.orient);
  if (!withinReach(out, ctx.reach, ctx.orient)) return std::nullopt;
  const bool tooLong = out.length > std::max(ctx.lmax, sheet.length) + 1e-9;
  if (tooLong && !(ctx.wave > 0)) return std::nullopt;
  return out;
}

// Most sheets carry no edit and no wave grid: they move through untouched. A sheet whose
// lower end was moved down is cut back at that end if the re-cut has to shorten it.
void emit(const EditContext &ctx, Sheet sheet, std::vector<Sheet> &out) {
  bool lowered = false;
  if (const SheetMod *mod = modOf(ctx.state, sheet.id)) {
    if (auto moved = edited(ctx, sheet, *mod)) {
      lowered = mod->dBottom.value_or(0) < 0;
      sheet = std::move(*moved);
    }
  }
  if (ctx.wave > 0)
    sheet = lowered
                ? snapLoweredSheetToWave(sheet, ctx.material, ctx.groupKey, ctx.state, ctx.waveBase)
                : snapSheetToWave(sheet, ctx.material, ctx.groupKey, ctx.state, ctx.waveBase);
  out.push_back(std::move(sheet));
}

void layOver(const EditContext &ctx, Sheet sheet, std::vector<Sheet> &out) {
  const SheetMod *mod = modOf(ctx.state, sheet.id);
  if (mod && mod->deleted) return;
  if (!mod || !mod->split) return emit(ctx, std::move(sheet), out);
  const Sheet base = edited(ctx, sheet, *mod).value_or(sheet);
  const double overlap = ctx.material->overlap.value_or(0);
  for (Sheet &half :
       splitSheetInTwo(base, ctx.lmin, overlap, roundingStep(ctx.material), ctx.orient)) {
    const SheetMod *own = modOf(ctx.state, half.id);
    if (!own || !own->deleted) emit(ctx, std::move(half), out);
  }
}

} // namespace

void to_json(Json &json, const BuiltSheets &built) {
  json = Json{{"sheets", built.sheets}, {"waveBase", built.waveBase}};
  if (built.tooLarge) json["tooLarge"] = true;
}

BuiltSheets buildSheets(const std::optional<Skat> &skat, const MaybeMaterial &m,
                        const std::string &groupKey, const SkatState &st, double prevWaveBase) {
  if (!skat || !m) return {{}, prevWaveBase};
  SheetLayout raw = layoutSkat(skat->points, layoutParams(m, groupKey, st), holeRings(*skat));
  if (raw.tooLarge) return {{}, prevWaveBase, true};
  // The engine leaves the wave base out only when it could lay nothing at all.
  const std::string orient = activeOrient(m, groupKey, st);
  const EditContext ctx{m,
                        groupKey,
                        st,
                        raw.waveBase.value_or(0),
                        activeWave(m, groupKey, st),
                        m->lmin.value_or(0),
                        longestSheet(m),
                        orient,
                        reachOf(*skat, longestSheet(m), orient)};
  BuiltSheets built{{}, ctx.waveBase};
  built.sheets.reserve(raw.sheets.size());
  for (Sheet &sheet : raw.sheets) {
    layOver(ctx, std::move(sheet), built.sheets);
    // Split halves count against the engine's bound as laid sheets do.
    if (built.sheets.size() > MAX_SHEETS) return {{}, prevWaveBase, true};
  }
  return built;
}

} // namespace tarvex
