// A stored slope with its set's material and its stored layout state, as a project file
// brings them: the sheets laid with their manual edits, the wave lines of a frame of the
// layout screen at the given zoom, and the slope's printed drawing.
// {"skat", "material", "groupKey", "state", "scale", "view": [x0, x1, y0, y1]}
#include "call_record.hpp"
#include "tarvex/layout/params.hpp"
#include "tarvex/layout/recompute.hpp"
#include "tarvex/layoutview/hit_test.hpp"
#include "tarvex/layoutview/labels.hpp"
#include "tarvex/material/validate.hpp"
#include "tarvex/print/slope_page.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The readers keep a slope only when every coordinate is usable, and a material only when
// it passes the wizard's checks.
bool keptByTheReaders(const tarvex::Skat &skat) {
  for (const auto &p : skat.points)
    if (!tarvex::isUsableCoordinate(p.x) || !tarvex::isUsableCoordinate(p.y)) return false;
  return skat.points.size() >= 3;
}

void drawAndPrint(const tarvex::Json &call, const tarvex::Skat &skat, const tarvex::Material &m,
                  const std::string &group, const tarvex::SkatState &st) {
  const auto built = tarvex::buildSheets(skat, m, group, st, 0);
  const double scale = call.value("scale", 40.0);
  const auto view = call.value("view", std::vector<double>{-1e3, 1e3, -1e3, 1e3});
  const auto lines = tarvex::waveLinesInView(tarvex::sheetBoundsAll(built.sheets), built.waveBase,
                                             m.waveLength.value_or(0), scale, view);
  (void)lines.size();
  tarvex::SlopePage page{skat, built.sheets, built.waveBase,
                         m,    group,        tarvex::activeDirection(m, group, st)};
  (void)tarvex::slopePageSvg(page).size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  return onCallRecord(data, size, [](const tarvex::Json &call) {
    const auto skat = call.value("skat", tarvex::Json::object()).get<tarvex::Skat>();
    const auto m = call.value("material", tarvex::Json::object()).get<tarvex::Material>();
    const auto group = call.value("groupKey", std::string("metallocherepitsa"));
    const auto st = call.value("state", tarvex::Json::object()).get<tarvex::SkatState>();
    if (!keptByTheReaders(skat) || tarvex::validateMaterial(group, m)) return;
    drawAndPrint(call, skat, m, group, st);
  });
}
