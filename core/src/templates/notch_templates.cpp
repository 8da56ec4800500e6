// The group "Вырезы и уступы": corner notches, steps, and П- and V-shaped notches.
#include "groups.hpp"
#include "solver_kit.hpp"

namespace tarvex::templates {

namespace {

// Cuts a rectangle of a1 by a2 at the upper left by a5 across and a4 down. The remaining top a3
// and left side a6 follow by subtraction: 7 by 5 with a notch of 3 by 2 leaves a3 = 4 and a6 = 3,
// and the inner corner falls at (3, 3).
TplSolved solveNotchTl(const std::string &, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a2 = val(v, "a2");
  const double a4 = val(v, "a4");
  const double a5 = val(v, "a5");
  // A notch as wide as the figure would leave no top edge, and one as high as the figure no left
  // side, so equality is refused in both checks.
  if (a5 >= a1) return tplErr("Ширина выреза a5 должна быть меньше a1.", {"a5"});
  if (a4 >= a2) return tplErr("Высота выреза a4 должна быть меньше a2.", {"a4"});
  return TplFigure{.pts = {{0, 0}, {a1, 0}, {a1, a2}, {a5, a2}, {a5, a2 - a4}, {0, a2 - a4}}};
}

// The full height is a6 on the left here, since a2 on the right is what the notch leaves. With a1
// 7, a6 5, a3 3 and a4 2 the right side stops at 3 and the inner corner is (4, 3).
TplSolved solveNotchTr(const std::string &, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a3 = val(v, "a3");
  const double a4 = val(v, "a4");
  const double a6 = val(v, "a6");
  if (a3 >= a1) return tplErr("Ширина выреза a3 должна быть меньше a1.", {"a3"});
  if (a4 >= a6) return tplErr("Высота выреза a4 должна быть меньше a6.", {"a4"});
  return TplFigure{
      .pts = {{0, 0}, {a1, 0}, {a1, a6 - a4}, {a1 - a3, a6 - a4}, {a1 - a3, a6}, {0, a6}}};
}

// Side a1 is the bottom of the narrow lower part.
TplSolved solveTShape(const std::string &, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a2 = val(v, "a2");
  const double a5 = val(v, "a5");
  const double h = val(v, "h");
  // Centres the lower part under the top: a5 7 and a1 3 give x = 2. It is computed before the
  // width check, but a1 as wide as a5 is refused below before x is tested, so the message names
  // a1.
  const double x = given(v, "x").value_or((a5 - a1) / 2);
  if (a1 >= a5) return tplErr("Нижняя часть a1 должна быть уже верхней a5.", {"a1"});
  if (a2 >= h) return tplErr("Высота нижней части a2 должна быть меньше полной высоты h.", {"a2"});
  // Both shoulders must be wider than 1e-6. For a5 7 and a1 3, x has to lie strictly between 0 and
  // 4.
  if (x <= 1e-6 || x + a1 >= a5 - 1e-6)
    return tplErr("Нижняя часть должна отступать от обоих краёв — для выреза с одной стороны "
                  "выберите вырез в углу.",
                  {"x"});
  // The ring starts at the lower part, not at the left edge, so that its first edge is a1 and its
  // fifth is the top a5. The demo gives (2, 0), (5, 0), (5, 2.5), (7, 2.5), (7, 5), (0, 5), (0,
  // 2.5), (2, 2.5).
  TplFigure fig{
      .pts = {{x, 0}, {x + a1, 0}, {x + a1, a2}, {a5, a2}, {a5, h}, {0, h}, {0, a2}, {x, a2}}};
  fig.resolved = {{"x", x}};
  fig.guides = {heightAt(x + a1 / 2, h), belowFrom(0, x)};
  return fig;
}

// The origin falls in the cut-out corner, so the ring starts at (a5, 0) and has no vertex at (0,
// 0). The totals are the top a3 and the right side a2. For 7 by 5 with a notch of 3 by 2, the
// bottom a1 is 4 and the left side a4 is 3.
TplSolved solveNotchBl(const std::string &, const TplValues &v) {
  const double a2 = val(v, "a2");
  const double a3 = val(v, "a3");
  const double a5 = val(v, "a5");
  const double a6 = val(v, "a6");
  if (a5 >= a3) return tplErr("Ширина выреза a5 должна быть меньше a3.", {"a5"});
  if (a6 >= a2) return tplErr("Высота выреза a6 должна быть меньше a2.", {"a6"});
  return TplFigure{.pts = {{a5, 0}, {a3, 0}, {a3, a2}, {0, a2}, {0, a6}, {a5, a6}}};
}

// The totals are the top a5 and the left side a6, which the notch leaves whole. For 7 by 5 with a3
// 3 and a2 2, the bottom ends at x = 4, the inner corner is (4, 2) and the right side a4 is 3.
TplSolved solveNotchBr(const std::string &, const TplValues &v) {
  const double a2 = val(v, "a2");
  const double a3 = val(v, "a3");
  const double a5 = val(v, "a5");
  const double a6 = val(v, "a6");
  if (a3 >= a5) return tplErr("Ширина выреза a3 должна быть меньше a5.", {"a3"});
  if (a2 >= a6) return tplErr("Высота выреза a2 должна быть меньше a6.", {"a2"});
  return TplFigure{.pts = {{0, 0}, {a5 - a3, 0}, {a5 - a3, a2}, {a5, a2}, {a5, a6}, {0, a6}}};
}

TplSolved solvePRect(const std::string &, const TplValues &v) {
  const double a2 = val(v, "a2");
  const double a3 = val(v, "a3");
  const double a7 = val(v, "a7");
  const double a8 = val(v, "a8");
  // An absent a1 centres the notch: a7 8 and a3 4 give 2, so the notch spans x from 2 to 6 and the
  // last piece of the bottom is 2 as well.
  const double a1 = given(v, "a1").value_or((a7 - a3) / 2);
  if (a2 >= a8) return tplErr("Глубина выреза a2 должна быть меньше высоты a8.", {"a2"});
  // Also covers a notch as wide as the figure, since the default a1 then drops to zero or below.
  // That is why a3 has no check of its own.
  if (a1 <= 1e-6 || a1 + a3 >= a7 - 1e-6)
    return tplErr("Вырез должен помещаться в ширину a7 и не выходить на её края.", {"a3", "a1"});
  TplFigure fig{
      .pts = {{0, 0}, {a1, 0}, {a1, a2}, {a1 + a3, a2}, {a1 + a3, 0}, {a7, 0}, {a7, a8}, {0, a8}}};
  fig.resolved = {{"a1", a1}};
  return fig;
}

// Neither total is typed: the width is a1 + a3 and the height a2 + a4, both read along the
// right-hand step. The upper part is measured back from the right edge. The demo gives 7 by 5,
// with the left step at (3, 3), so a6 is 2 and a7 is 3.
TplSolved solveZStep(const std::string &, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a2 = val(v, "a2");
  const double a3 = val(v, "a3");
  const double a4 = val(v, "a4");
  const double a5 = val(v, "a5");
  const double a8 = val(v, "a8");
  const double w = a1 + a3;
  const double h = a2 + a4;
  // These two checks keep the left step real: the top must start to the right of x = 0, and the
  // left side must end below the top.
  if (a5 >= w) return tplErr("Верх a5 должен быть короче общей ширины a1 + a3.", {"a5"});
  if (a8 >= h) return tplErr("Левая сторона a8 должна быть меньше общей высоты a2 + a4.", {"a8"});
  return TplFigure{
      .pts = {{0, 0}, {a1, 0}, {a1, a2}, {w, a2}, {w, h}, {w - a5, h}, {w - a5, a8}, {0, a8}}};
}

// Here the upper part sits at the left, so the totals are a3 + a5 across and a2 + a4 up. The ring
// starts at the bottom's left end to keep a1 as its first edge.
TplSolved solveZStepM(const std::string &, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a2 = val(v, "a2");
  const double a3 = val(v, "a3");
  const double a4 = val(v, "a4");
  const double a5 = val(v, "a5");
  const double a6 = val(v, "a6");
  const double w = a3 + a5;
  const double h = a2 + a4;
  if (a1 >= w) return tplErr("Низ a1 должен быть короче общей ширины a3 + a5.", {"a1"});
  if (a6 >= h) return tplErr("Левая сторона a6 должна быть меньше общей высоты a2 + a4.", {"a6"});
  // The lower left step is what the totals leave over: a width of 7 less a1 4 gives s0 = 3, and a
  // height of 5 less a6 3 gives y8 = 2. These are the untyped sides a7 and a8.
  const double s0 = w - a1;
  const double y8 = h - a6;
  return TplFigure{
      .pts = {{s0, 0}, {w, 0}, {w, a2}, {w - a3, a2}, {w - a3, h}, {0, h}, {0, y8}, {s0, y8}}};
}

// The bottom is built from its three pieces, so the notch always lies between a1 and a5 and needs
// no width check. Only its depth is compared with h.
TplSolved solvePTrap(const std::string &, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a2 = val(v, "a2");
  const double a3 = val(v, "a3");
  const double a7 = val(v, "a7");
  const double h = val(v, "h");
  const double a5 = given(v, "a5").value_or(a1);
  const double w = a1 + a3 + a5;
  // Must follow w, which already includes the default a5. Pieces of 3, 3 and 3 with a7 5 give w =
  // 9 and x = 2. A top longer than the bottom makes the default negative, and the top then
  // overhangs both ends equally.
  const double x = given(v, "x").value_or((w - a7) / 2);
  if (a2 >= h) return tplErr("Глубина выреза a2 должна быть меньше высоты h.", {"a2", "h"});
  TplFigure fig{
      .pts = {{0, 0}, {a1, 0}, {a1, a2}, {a1 + a3, a2}, {a1 + a3, 0}, {w, 0}, {x + a7, h}, {x, h}}};
  fig.resolved = {{"a5", a5}, {"x", x}};
  // The slanted sides show neither the height nor the shift of the top, so guides mark both at the
  // top's left end.
  fig.guides = {heightAt(x, h), aboveFrom(0, x, h)};
  return fig;
}

TplSolved solveVRect(const std::string &, const TplValues &v) {
  const double a6 = val(v, "a6");
  const double a7 = val(v, "a7");
  const double w = val(v, "w");
  const double d = val(v, "d");
  // Centres the notch in the bottom: a6 8 and w 6 leave 1 on each side.
  const double a1 = given(v, "a1").value_or((a6 - w) / 2);
  if (d >= a7) return tplErr("Глубина выреза d должна быть меньше высоты a7.", {"d"});
  // A w as wide as a6 or wider is caught here too, because the default a1 is then not positive;
  // hence both keys are named.
  if (a1 <= 1e-6 || a1 + w >= a6 - 1e-6)
    return tplErr("Вырез должен помещаться в ширину a6 и не выходить на её края.", {"w", "a1"});
  // The apex stands over the middle of the notch, so its two slopes are equal. With a1 1, w 6 and
  // d 3 it is at (4, 3).
  const double ax = a1 + w / 2;
  TplFigure fig{.pts = {{0, 0}, {a1, 0}, {ax, d}, {a1 + w, 0}, {a6, 0}, {a6, a7}, {0, a7}}};
  fig.resolved = {{"a1", a1}};
  // w and d are not edges of the ring, so their guides are given those labels explicitly.
  fig.guides = {belowFrom(a1, a1 + w, "w"), heightAt(ax, d, "d")};
  return fig;
}

// Joins the bottom of solveVRect to the free top of solvePTrap. The bottom width is the sum a1 + w
// + a4, so the notch cannot leave it. The demo gives a total of 10, the apex at (5, 3) and a top
// from x 1.5 to 8.5 at height 5.
TplSolved solveVTrap(const std::string &, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a6 = val(v, "a6");
  const double w = val(v, "w");
  const double d = val(v, "d");
  const double h = val(v, "h");
  const double a4 = given(v, "a4").value_or(a1);
  const double total = a1 + w + a4;
  // Uses the total with a4 already defaulted. As in solvePTrap, a top longer than the bottom gives
  // a negative x.
  const double x = given(v, "x").value_or((total - a6) / 2);
  if (d >= h) return tplErr("Глубина выреза d должна быть меньше высоты h.", {"d", "h"});
  const double ax = a1 + w / 2;
  TplFigure fig{.pts = {{0, 0}, {a1, 0}, {ax, d}, {a1 + w, 0}, {total, 0}, {x + a6, h}, {x, h}}};
  fig.resolved = {{"a4", a4}, {"x", x}};
  fig.guides = {belowFrom(a1, a1 + w, "w"), heightAt(ax, d, "d"), heightAt(x, h),
                aboveFrom(0, x, h)};
  return fig;
}

// One a1 and one a5 serve both halves, so the figure is symmetric, has no optional inputs and
// fills no resolved values. The bottom is 2·a1 + w.
TplSolved solveVHex(const std::string &, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a5 = val(v, "a5");
  const double a7 = val(v, "a7");
  const double w = val(v, "w");
  const double d = val(v, "d");
  const double h = val(v, "h");
  const double total = 2 * a1 + w;
  // The horizontal run of each upper cut. A total of 10 and a7 7 give c = 1.5, so the top goes
  // from x 8.5 back to 1.5. It is positive only once the a7 check below has passed, and no vertex
  // uses it before that.
  const double c = (total - a7) / 2;
  const double ax = a1 + w / 2;
  if (a7 >= total)
    return tplErr("Верхняя сторона a7 должна быть короче общей ширины 2·a1 + w.", {"a7"});
  // Keeps both upper cuts sloping: with a5 equal to h they would lie flat in line with the top.
  if (a5 >= h) return tplErr("Боковые стороны a5 должны быть меньше полной высоты h.", {"a5", "h"});
  if (d >= h) return tplErr("Глубина выреза d должна быть меньше высоты h.", {"d", "h"});
  TplFigure fig{.pts = {{0, 0},
                        {a1, 0},
                        {ax, d},
                        {a1 + w, 0},
                        {total, 0},
                        {total, a5},
                        {total - c, h},
                        {c, h},
                        {0, a5}}};
  fig.guides = {belowFrom(a1, a1 + w, "w"), heightAt(ax, d, "d"), heightAt(c, h)};
  return fig;
}

} // namespace

// The edge count of each entry must equal the number of vertices its solver returns, so a change
// to an outline has to be made in both places. Inputs marked "?" are those read through given, and
// the "= a1" or "симметрично" in optWords has to agree with the default computed there. Demos
// leave them out and must still pass the solver's checks, since icons are drawn from them.
std::vector<Template> notchTemplates() {
  return {
      {.id = "notch_tl",
       .name = "Вырез в верхнем левом углу",
       .edges = 6,
       .modes = {single({"a1", "a2", "a5", "a4"},
                        "a1 и a2 — общие ширина и высота, a5 и a4 — ширина и высота выреза.")},
       .demo = {"s", {{"a1", 7}, {"a2", 5}, {"a5", 3}, {"a4", 2}}},
       .solve = solveNotchTl},
      {.id = "notch_tr",
       .name = "Вырез в верхнем правом углу",
       .edges = 6,
       .modes = {single({"a1", "a6", "a3", "a4"},
                        "a1 и a6 — общие ширина и высота, a3 и a4 — ширина и высота выреза.")},
       .demo = {"s", {{"a1", 7}, {"a6", 5}, {"a3", 3}, {"a4", 2}}},
       .solve = solveNotchTr},
      {.id = "t_shape",
       .name = "Т-образный",
       .edges = 8,
       .optWords = {{"x", "симметрично"}},
       .modes = {single({"a5", "h", "a1", "a2", "x?"},
                        "a5 — верхняя сторона (полная ширина), h — полная высота, a1 и a2 — ширина "
                        "и высота нижней части, x — её отступ слева; пусто — симметрично.")},
       .demo = {"s", {{"a5", 7}, {"h", 5}, {"a1", 3}, {"a2", 2.5}}},
       .solve = solveTShape},
      {.id = "notch_bl",
       .name = "Вырез в нижнем левом углу",
       .edges = 6,
       .modes = {single({"a3", "a2", "a5", "a6"},
                        "a3 и a2 — общие ширина и высота, a5 и a6 — ширина и высота выреза.")},
       .demo = {"s", {{"a3", 7}, {"a2", 5}, {"a5", 3}, {"a6", 2}}},
       .solve = solveNotchBl},
      {.id = "notch_br",
       .name = "Вырез в нижнем правом углу",
       .edges = 6,
       .modes = {single({"a5", "a6", "a3", "a2"},
                        "a5 и a6 — общие ширина и высота, a3 и a2 — ширина и высота выреза.")},
       .demo = {"s", {{"a5", 7}, {"a6", 5}, {"a3", 3}, {"a2", 2}}},
       .solve = solveNotchBr},
      {.id = "p_rect",
       .name = "Прямоугольник с П-вырезом снизу",
       .edges = 8,
       .optWords = {{"a1", "симметрично"}},
       .modes = {single({"a7", "a8", "a3", "a2", "a1?"},
                        "a7 и a8 — общие ширина и высота, a3 и a2 — ширина и глубина выреза, a1 — "
                        "отступ выреза слева; пусто — симметрично.")},
       .demo = {"s", {{"a7", 8}, {"a8", 5}, {"a3", 4}, {"a2", 2.5}}},
       .solve = solvePRect},
      {.id = "z_step",
       .name = "Уступ: верхняя часть справа",
       .edges = 8,
       .modes = {single({"a1", "a8", "a5", "a4", "a3", "a2"},
                        "Нижняя часть: a1 — низ, a8 — левая сторона. Верхняя часть: a5 — верх, a4 "
                        "— правая сторона. a3 и a2 — уступ справа внизу.")},
       .demo = {"s", {{"a1", 4}, {"a8", 3}, {"a5", 4}, {"a4", 3}, {"a3", 3}, {"a2", 2}}},
       .solve = solveZStep},
      {.id = "z_step_m",
       .name = "Уступ: верхняя часть слева",
       .edges = 8,
       .modes = {single({"a1", "a2", "a5", "a6", "a3", "a4"},
                        "Нижняя часть: a1 — низ, a2 — правая сторона. Верхняя часть: a5 — верх, a6 "
                        "— левая сторона. a3 и a4 — уступ справа.")},
       .demo = {"s", {{"a1", 4}, {"a2", 2}, {"a5", 4}, {"a6", 3}, {"a3", 3}, {"a4", 3}}},
       .solve = solveZStepM},
      {.id = "p_trap",
       .name = "Трапеция с П-вырезом снизу",
       .edges = 8,
       .optWords = {{"a5", "= a1"}, {"x", "симметрично"}},
       .modes = {single({"a1", "a3", "a2", "a7", "h", "a5?", "x?"},
                        "a1 и a5 — участки низа по бокам выреза (пустое a5 — как a1), a3 и a2 — "
                        "ширина и глубина выреза, a7 — верхняя сторона, h — высота по скату, x — "
                        "смещение верха; пусто — симметрично.")},
       .demo = {"s", {{"a1", 3}, {"a3", 3}, {"a2", 2.5}, {"a7", 5}, {"h", 5}}},
       .solve = solvePTrap},
      {.id = "v_rect",
       .name = "Прямоугольник с V-вырезом снизу",
       .edges = 7,
       .optWords = {{"a1", "симметрично"}},
       .modes = {single({"a6", "a7", "w", "d", "a1?"},
                        "a6 и a7 — общие ширина и высота, w — ширина выреза по низу, d — его "
                        "глубина (до точки схода ендов), a1 — отступ выреза слева; пусто — "
                        "симметрично.")},
       .demo = {"s", {{"a6", 8}, {"a7", 4.5}, {"w", 6}, {"d", 3}}},
       .solve = solveVRect},
      {.id = "v_trap",
       .name = "Трапеция с V-вырезом снизу",
       .edges = 7,
       .optWords = {{"a4", "= a1"}, {"x", "симметрично"}},
       .modes = {single({"a1", "w", "d", "a6", "h", "a4?", "x?"},
                        "a1 и a4 — участки низа по бокам выреза (пустое a4 — как a1), w и d — "
                        "ширина и глубина выреза, a6 — верхняя сторона, h — высота по скату, x — "
                        "смещение верха; пусто — симметрично.")},
       .demo = {"s", {{"a1", 2}, {"w", 6}, {"d", 3}, {"a6", 7}, {"h", 5}}},
       .solve = solveVTrap},
      {.id = "v_hex",
       .name = "Срезанные верхние углы и V-вырез снизу",
       .edges = 9,
       .modes = {single({"a1", "w", "d", "a5", "a7", "h"},
                        "a1 — участки низа по бокам выреза, w и d — ширина и глубина выреза, a5 — "
                        "боковые стороны до срезов, a7 — верхняя сторона, h — полная высота. "
                        "Фигура симметричная.")},
       .demo = {"s", {{"a1", 2}, {"w", 6}, {"d", 3}, {"a5", 3.5}, {"a7", 7}, {"h", 5.5}}},
       .solve = solveVHex},
  };
}

} // namespace tarvex::templates
