// The four opening templates. Every mode ends with the offsets x and y, which only the
// placement reads; the shapes are built with their lower left vertex at the origin.
#include "groups.hpp"
#include "solver_kit.hpp"

namespace tarvex::templates {

namespace {

std::string withPosHint(const std::string &hint) {
  return hint + " x, y — отступы левой нижней вершины выреза от осей ската.";
}

// Appends x and y after the mode's own keys, so a table entry lists only what shapes the hole and
// cannot forget the offsets.
TplMode holeMode(const char *id, const char *name, std::vector<std::string> keys,
                 const std::string &hint) {
  keys.push_back("x");
  keys.push_back("y");
  return {id, name, std::move(keys), withPosHint(hint)};
}

// The full height: typed as h, or the wall and the rise of the slanted side `sideKey`.
std::variant<double, TplRefusal> holeHeight(const std::string &mode, const TplValues &v,
                                            double wall, double run, const char *sideKey) {
  // Only the id "side" selects the computed height; any other mode reads h directly. The mode ids
  // in the table below must keep this spelling.
  if (mode != "side") return val(v, "h");
  // The slanted side is the hypotenuse over the horizontal run, and the rise is the other leg. A
  // side of 2 over a run of 1.6 rises 1.2. A refusal is handed up unchanged for the solver to
  // return.
  const auto rise = legFromHyp(val(v, sideKey), run, sideKey);
  if (auto *refusal = refused(rise)) return *refusal;
  return wall + std::get<double>(rise);
}

// An isosceles triangle has no wall, so holeHeight gets 0 for it and half the base as the run. In
// side mode a1 3.2 and a2 2 put the top at (1.6, 1.2).
TplSolved solveHTri(const std::string &mode, const TplValues &v) {
  const double a1 = val(v, "a1");
  const auto h = holeHeight(mode, v, 0, a1 / 2, "a2");
  if (auto *refusal = refused(h)) return *refusal;
  TplFigure fig{.pts = {{0, 0}, {a1, 0}, {a1 / 2, std::get<double>(h)}}};
  // Set in both modes, so a height worked out from the side is reported just like a typed one.
  fig.params = {{"h", std::get<double>(h)}};
  return fig;
}

TplSolved solveHRect(const std::string &, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a2 = val(v, "a2");
  return TplFigure{.pts = {{0, 0}, {a1, 0}, {a1, a2}, {0, a2}}};
}

TplSolved solveHHouse(const std::string &mode, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a2 = val(v, "a2");
  const auto height = holeHeight(mode, v, a2, a1 / 2, "a3");
  if (auto *refusal = refused(height)) return *refusal;
  const double top = std::get<double>(height);
  // Catches a typed h at or below the wall, and in side mode a rise too small to make a ridge. At
  // equal heights the ridge vertex would lie on the straight line between the wall tops.
  if (top <= a2 + 1e-6)
    return tplErr("Высота до конька h должна быть больше высоты стенки.", {"h", "a2"});
  TplFigure fig{.pts = {{0, 0}, {a1, 0}, {a1, a2}, {a1 / 2, top}, {0, a2}}};
  fig.params = {{"h", top}};
  return fig;
}

TplSolved solveHHex(const std::string &mode, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a2 = val(v, "a2");
  const double a4 = val(v, "a4");
  // Must come before the run is used: a top as wide as the bottom would leave zero or negative
  // room for the slanted sides.
  if (a4 >= a1) return tplErr("Ширина верха должна быть меньше ширины низа.", {"a4"});
  // The top is centred, so both cuts share one run. With a1 2.8 and a4 1.4 it is 0.7, and the top
  // goes from x 2.1 back to 0.7.
  const double run = (a1 - a4) / 2;
  const auto height = holeHeight(mode, v, a2, run, "a3");
  if (auto *refusal = refused(height)) return *refusal;
  const double top = std::get<double>(height);
  if (top <= a2 + 1e-6)
    return tplErr("Полная высота h должна быть больше высоты стенки.", {"h", "a2"});
  TplFigure fig{.pts = {{0, 0}, {a1, 0}, {a1, a2}, {a1 - run, top}, {run, top}, {0, a2}}};
  fig.params = {{"h", top}};
  return fig;
}

} // namespace

// The hints write sides as {L}1, while the input keys and the solvers stay with a1, so a renamed
// side letter never touches the values map. The demos give no x or y because the solvers do not
// read them.
std::vector<Template> holeTemplates() {
  return {
      {.id = "h_tri",
       .name = "Треугольный вырез",
       .edges = 3,
       .modes = {holeMode("h", "Высота", {"a1", "h"},
                          "{L}1 — основание, h — высота выреза по скату."),
                 holeMode("side", "Боковая сторона", {"a1", "a2"},
                          "{L}1 — основание, {L}2 — боковая сторона (обе одинаковые).")},
       .demo = {"h", {{"a1", 3.2}, {"h", 1.6}}},
       .solve = solveHTri},
      {.id = "h_rect",
       .name = "Прямоугольный вырез",
       .edges = 4,
       .modes = {holeMode("s", "", {"a1", "a2"}, "{L}1 — ширина, {L}2 — высота выреза по скату.")},
       .demo = {"s", {{"a1", 2.6}, {"a2", 1.6}}},
       .solve = solveHRect},
      {.id = "h_house",
       .name = "Вырез «домик»",
       .edges = 5,
       .modes = {holeMode("h", "Высота", {"a1", "a2", "h"},
                          "{L}1 — ширина, {L}2 — высота стенки, h — высота до конька по скату."),
                 holeMode("side", "Скатная сторона", {"a1", "a2", "a3"},
                          "{L}1 — ширина, {L}2 — высота стенки, {L}3 — скатная сторона (обе "
                          "одинаковые).")},
       .demo = {"h", {{"a1", 2.6}, {"a2", 1.2}, {"h", 2.1}}},
       .solve = solveHHouse},
      {.id = "h_hex",
       .name = "Вырез со срезанными верхними углами",
       .edges = 6,
       .modes = {holeMode("h", "Высота", {"a1", "a2", "a4", "h"},
                          "{L}1 — ширина низа, {L}2 — высота стенки, {L}4 — ширина верха, h — "
                          "полная высота по скату."),
                 holeMode("side", "Срез", {"a1", "a2", "a4", "a3"},
                          "{L}1 — ширина низа, {L}2 — высота стенки, {L}4 — ширина верха, {L}3 — "
                          "срез (оба одинаковые).")},
       .demo = {"h", {{"a1", 2.8}, {"a2", 1.1}, {"a4", 1.4}, {"h", 1.9}}},
       .solve = solveHHex},
  };
}

} // namespace tarvex::templates
