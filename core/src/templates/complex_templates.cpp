// The group "Сложные формы": broken sides, two-level ridges, a mansard gable, peaks with
// shoulders and L-shapes with a slanted side.
#include "groups.hpp"
#include "solver_kit.hpp"

#include "tarvex/to_fixed.hpp"

#include <algorithm>

namespace tarvex::templates {

namespace {

// An isosceles trapezoid (top, height h, slanted sides `slanted`) whose bottom is cut to
// a1; a piece `piece` down one slanted side from the top is where the side breaks.
struct BrokenTrap {
  double r = 0; // the run of each slanted side
  double k = 0; // the share of the slanted side above the break
  // The width of the whole trapezoid's base, before it is cut to a1.
  double bottom = 0;
};

// Checks and measures what solveBrkL and solveBrkR share; the keys differ because the sides are
// numbered round the ring. With a slanted side of 5, h = 4, a top of 3 and a piece of 2.5, the run
// is 3, the base 3 + 2 * 3 = 9 and the share 2.5 / 5 = 0.5.
std::variant<BrokenTrap, TplRefusal> brokenTrap(const TplValues &v, const char *slantedKey,
                                                const char *topKey, const char *pieceKey) {
  const double slanted = val(v, slantedKey);
  const double piece = val(v, pieceKey);
  const auto run = legFromHyp(slanted, val(v, "h"), slantedKey);
  if (auto *refusal = refused(run)) return *refusal;
  const double r = std::get<double>(run);
  const double bottom = val(v, topKey) + 2 * r;
  // With a1 equal to the full base nothing would be cut off, and the broken side would be
  // straight.
  if (val(v, "a1") >= bottom - 1e-6)
    return tplErr("Низ a1 должен быть короче низа трапеции (" + toFixed(bottom, 3) + ").", {"a1"});
  // A piece as long as the slanted side would put the break on the base line, leaving no side
  // below it.
  if (piece >= slanted - 1e-6)
    return tplErr(std::string("Участок ") + pieceKey + " должен быть короче боковой стороны " +
                      slantedKey + ".",
                  {pieceKey});
  return BrokenTrap{r, piece / slanted, bottom};
}

TplSolved solveBrkL(const std::string &, const TplValues &v) {
  const auto base = brokenTrap(v, "a2", "a3", "a4");
  if (auto *refusal = std::get_if<TplRefusal>(&base)) return *refusal;
  // The coordinates are those of the uncut trapezoid, whose lower left corner is the origin.
  const auto [r, k, bottom] = std::get<BrokenTrap>(base);
  const double a1 = val(v, "a1");
  const double a3 = val(v, "a3");
  const double h = val(v, "h");
  // The right corner stays at the full base and the left one moves in. For a1 = 6, a2 = 5, a3 = 3,
  // a4 = 2.5 and h = 4 the bottom runs from 3 to 9 and the break is at (1.5, 2). The smallest x is
  // then 1.5, which buildTemplate shifts to 0.
  TplFigure fig{
      .pts = {{bottom - a1, 0}, {bottom, 0}, {r + a3, h}, {r, h}, {r - k * r, h - k * h}}};
  fig.guides = {heightAt(r + a3 / 2, h)};
  return fig;
}

TplSolved solveBrkR(const std::string &, const TplValues &v) {
  const auto base = brokenTrap(v, "a5", "a4", "a3");
  if (auto *refusal = std::get_if<TplRefusal>(&base)) return *refusal;
  const auto [r, k, bottom] = std::get<BrokenTrap>(base);
  const double a1 = val(v, "a1");
  const double a4 = val(v, "a4");
  const double h = val(v, "h");
  // The mirror case: the left corner stays at 0 and the cut is on the right. The break lies k of
  // the run to the right of the top's end, and the same share of the height below it.
  TplFigure fig{.pts = {{0, 0}, {a1, 0}, {r + a4 + k * r, h - k * h}, {r + a4, h}, {r, h}}};
  fig.guides = {heightAt(r + a4 / 2, h)};
  return fig;
}

TplSolved solveTrapHouse(const std::string &, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a4 = val(v, "a4");
  const double a5 = val(v, "a5");
  const double a6 = val(v, "a6");
  const double a8 = val(v, "a8");
  const double h = val(v, "h");
  const double w = val(v, "w");
  const double x = val(v, "x");
  // Half the width of the cut-out is one leg and its slope a4 the hypotenuse. With w = 3 and a4 =
  // 1.9 the rise is sqrt(3.61 - 2.25), about 1.17.
  const auto rise = legFromHyp(a4, w / 2, "a4");
  if (auto *refusal = refused(rise)) return *refusal;
  const double rh = std::get<double>(rise);
  // Compares the peak of the cut-out with the height only. A cut-out that runs into a slanted side
  // is caught later by the crossing test in buildTemplate.
  if (a5 + rh >= h - 1e-6)
    return tplErr("Вырез выше ската: стенка a5 и скаты a4 вместе выше h.", {"a5", "a4"});
  const double total = a1 + w + a6;
  // The ring goes along the bottom, up and over the cut-out, then along the bottom again. This
  // order makes the second bottom piece side a6 and the top side a8; both walls of the cut-out use
  // the one value a5.
  TplFigure fig{.pts = {{0, 0},
                        {a1, 0},
                        {a1, a5},
                        {a1 + w / 2, a5 + rh},
                        {a1 + w, a5},
                        {a1 + w, 0},
                        {total, 0},
                        {x + a8, h},
                        {x, h}}};
  fig.guides = {heightAt(x, h), aboveFrom(0, x, h), belowFrom(a1, a1 + w, "w")};
  return fig;
}

TplRefusal stepTooHigh() {
  return tplErr("Высота ступени h2 должна быть меньше высоты h.", {"h2"});
}

// Shared by both step solvers; the key names the upper ridge, which is a5 in one and a3 in the
// other.
TplRefusal stepTooShort(const char *ridgeKey) {
  return tplErr(std::string("Низ a1 слишком короткий: ступень получается нулевой. Нужно a1 > ") +
                    ridgeKey + " + 2·x.",
                {"a1"});
}

// Every sloping side has the same slope x / h.
TplSolved solveStepR(const std::string &, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a5 = val(v, "a5");
  const double h = val(v, "h");
  const double h2 = val(v, "h2");
  const double x = val(v, "x");
  // Comes before the division by h: with h2 not negative, passing it means that h is above zero.
  if (h2 >= h - 1e-6) return stepTooHigh();
  const double k = x / h;
  // The length of the step. The two slopes on the right together run the same x as the left one,
  // so h2 drops out: a1 = 9, a5 = 2 and x = 2 leave 9 - 2 - 4 = 3 whatever h2 is.
  if (a1 - a5 - 2 * x <= 1e-6) return stepTooShort("a5");
  // The inner end of the step: the slope leaves the ridge's right end and drops h - h2. With h = 4
  // and h2 = 2 the slope ratio is 0.5, so it lies at 2 + 2 + 2 * 0.5 = 5, and the outer end at 9 -
  // 2 * 0.5 = 8.
  const double p4x = x + a5 + (h - h2) * k;
  TplFigure fig{.pts = {{0, 0}, {a1, 0}, {a1 - h2 * k, h2}, {p4x, h2}, {x + a5, h}, {x, h}}};
  fig.guides = {belowFrom(0, x), heightAt(x + a5 / 2, h),
                heightAt((p4x + a1 - h2 * k) / 2, h2, "h2")};
  return fig;
}

// The mirror of solveStepR: x is now measured from the right edge and the step is on the left.
TplSolved solveStepL(const std::string &, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a3 = val(v, "a3");
  const double h = val(v, "h");
  const double h2 = val(v, "h2");
  const double x = val(v, "x");
  if (h2 >= h - 1e-6) return stepTooHigh();
  const double k = x / h;
  if (a1 - a3 - 2 * x <= 1e-6) return stepTooShort("a3");
  // The left end of the upper ridge. With a1 = 9, x = 2 and a3 = 2 it is 5; for h = 4 and h2 = 2
  // the slope then reaches the step at 4, and the step runs back to 1.
  const double tl = a1 - x - a3;
  const double p5x = tl - (h - h2) * k;
  TplFigure fig{.pts = {{0, 0}, {a1, 0}, {a1 - x, h}, {tl, h}, {p5x, h2}, {h2 * k, h2}}};
  fig.guides = {belowFrom(a1 - x, a1), heightAt(tl + a3 / 2, h),
                heightAt((p5x + h2 * k) / 2, h2, "h2")};
  return fig;
}

// The break of each roof line lies a6 from the wall top and a5 from the ridge, on the
// side that bulges outwards.
TplSolved solveMansard(const std::string &, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a5 = val(v, "a5");
  const double a6 = val(v, "a6");
  const double a7 = val(v, "a7");
  const double h = val(v, "h");
  // With the ridge no higher than the walls there would be no roof to break.
  if (h <= a7 + 1e-6)
    return tplErr("Высота до конька h должна быть больше высоты стены a7.", {"h"});
  const Point wallTop{0, a7};
  const double dx = a1 / 2;
  const double dy = h - a7;
  const double dist = std::sqrt(dx * dx + dy * dy);
  // The break is where a circle of radius a6 round the wall top meets one of radius a5 round the
  // ridge. They meet at two points only if the distance lies strictly between the difference and
  // the sum of the radii; touching is refused too, as the break would lie on the straight line.
  if (dist >= a6 + a5 - 1e-6 || dist <= std::abs(a6 - a5) + 1e-6)
    return tplErr("Скаты a6 и a5 не сходятся при этих высотах и ширине — проверьте их длины.",
                  {"a6", "a5"});
  // The distance from the wall top, along the line to the ridge, to the point level with the
  // break. For h = 5.5, a1 = 8, a7 = 2.5, a6 = 2.2 and a5 = 3.2 the line is 5 long and this is
  // (4.84 - 10.24 + 25) / 10 = 1.96.
  const double along = (sq(a6) - sq(a5) + sq(dist)) / (2 * dist);
  // How far the break lies off that line, about 1.0 for the same sizes. The clamp guards the root
  // against rounding when the circles barely meet.
  const double off = std::sqrt(std::max(0.0, sq(a6) - sq(along)));
  const double ux = dx / dist;
  const double uy = dy / dist;
  // Adds the offset along the normal (-uy, ux), which points up and to the left, away from the
  // inside. The example gives about (0.97, 4.48).
  const Point brk{wallTop.x + along * ux - off * uy, wallTop.y + along * uy + off * ux};
  // Circles that meet can still put the break outside the wall, past the middle or above the
  // ridge. It must lie strictly inside the left half and between wall top and ridge.
  if (brk.x <= 1e-6 || brk.x >= a1 / 2 - 1e-6 || brk.y <= a7 + 1e-6 || brk.y >= h - 1e-6)
    return tplErr("При таких скатах излом выходит за пределы фронтона — проверьте a6 и a5.",
                  {"a6", "a5"});
  // The right half is the left one mirrored about a1 / 2, so only one break is computed.
  TplFigure fig{
      .pts = {
          {0, 0}, {a1, 0}, {a1, a7}, {a1 - brk.x, brk.y}, {a1 / 2, h}, {brk.x, brk.y}, {0, a7}}};
  fig.guides = {heightAt(a1 / 2, h)};
  return fig;
}

// x runs from the right side to the peak, so the peak stands at a1 - x. For a1 = 7, a3 = 3 and x =
// 5 that is 2, and the shoulder spans 4 to 7.
TplSolved solvePeakVr(const std::string &, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a2 = val(v, "a2");
  const double a3 = val(v, "a3");
  const double h = val(v, "h");
  const double x = val(v, "x");
  // A peak level with the side would flatten the slope that rises from the shoulder.
  if (h <= a2 + 1e-6) return tplErr("Высота пика h должна быть больше правой стороны a2.", {"h"});
  // The lower bound keeps the peak beyond the shoulder's inner end, the upper one keeps it inside
  // the left corner. Both bounds are themselves refused.
  if (x <= a3 + 1e-6 || x >= a1 - 1e-6)
    return tplErr("Пик должен быть левее плеча и правее левого края: a3 < x < a1.", {"x"});
  TplFigure fig{.pts = {{0, 0}, {a1, 0}, {a1, a2}, {a1 - a3, a2}, {a1 - x, h}}};
  fig.guides = {heightAt(a1 - x, h), belowFrom(a1 - x, a1)};
  return fig;
}

// The mirror of solvePeakVr with x counted from the left side, so it serves directly as the peak's
// coordinate. The shoulder runs from the left side to a4 at height a5.
TplSolved solvePeakVl(const std::string &, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a4 = val(v, "a4");
  const double a5 = val(v, "a5");
  const double h = val(v, "h");
  const double x = val(v, "x");
  if (h <= a5 + 1e-6) return tplErr("Высота пика h должна быть больше левой стороны a5.", {"h"});
  if (x <= a4 + 1e-6 || x >= a1 - 1e-6)
    return tplErr("Пик должен быть правее плеча и левее правого края: a4 < x < a1.", {"x"});
  TplFigure fig{.pts = {{0, 0}, {a1, 0}, {x, h}, {a4, a5}, {0, a5}}};
  fig.guides = {heightAt(x, h), belowFrom(0, x)};
  return fig;
}

TplSolved solveTower(const std::string &, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a4 = val(v, "a4");
  const double h = val(v, "h");
  const double h2 = val(v, "h2");
  // A projection as wide as the bottom would leave the lower sides with no slant.
  if (a4 >= a1 - 1e-6) return tplErr("Выступ a4 должен быть уже низа a1.", {"a4"});
  if (h2 >= h - 1e-6)
    return tplErr("Высота наклонной части h2 должна быть меньше полной высоты h.", {"h2"});
  // Centres the projection over the bottom: a1 = 7 and a4 = 2 put its sides at 2.5 and 4.5.
  const double l = (a1 - a4) / 2;
  const double r = (a1 + a4) / 2;
  TplFigure fig{.pts = {{0, 0}, {a1, 0}, {r, h2}, {r, h}, {l, h}, {l, h2}}};
  fig.guides = {heightAt(a1 / 2, h), heightAt(l, h2, "h2")};
  return fig;
}

TplRefusal shoulderTooHigh() {
  return tplErr("Высота плеча h2 должна быть меньше высоты пика h.", {"h2"});
}

// Both x and x2 are measured from the right edge. For a1 = 8, x = 1.5, a3 = 2 and x2 = 5.5 the
// shoulder spans 4.5 to 6.5 and the peak stands at 2.5.
TplSolved solvePeakSr(const std::string &, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a3 = val(v, "a3");
  const double h = val(v, "h");
  const double h2 = val(v, "h2");
  const double x = val(v, "x");
  const double x2 = val(v, "x2");
  if (h2 >= h - 1e-6) return shoulderTooHigh();
  // x + a3 is the distance from the right edge to the far end of the shoulder, here 3.5, and the
  // peak must lie beyond it.
  if (x2 <= x + a3 + 1e-6) return tplErr("Пик должен быть левее плеча: x2 > x + a3.", {"x2"});
  if (x2 >= a1 - 1e-6) return tplErr("Пик должен быть правее левого края: x2 < a1.", {"x2"});
  TplFigure fig{.pts = {{0, 0}, {a1, 0}, {a1 - x, h2}, {a1 - x - a3, h2}, {a1 - x2, h}}};
  fig.guides = {heightAt(a1 - x2, h), heightAt(a1 - x - a3 / 2, h2, "h2"), belowFrom(a1 - x, a1),
                belowFrom(a1 - x2, a1, "x2", 2)};
  return fig;
}

// The mirror of solvePeakSr: x and x2 count from the left edge, so they are coordinates as they
// stand. With x = 1.5, a4 = 2 and x2 = 5.5 the shoulder spans 1.5 to 3.5 and the peak stands at
// 5.5.
TplSolved solvePeakSl(const std::string &, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a4 = val(v, "a4");
  const double h = val(v, "h");
  const double h2 = val(v, "h2");
  const double x = val(v, "x");
  const double x2 = val(v, "x2");
  if (h2 >= h - 1e-6) return shoulderTooHigh();
  if (x2 <= x + a4 + 1e-6) return tplErr("Пик должен быть правее плеча: x2 > x + a4.", {"x2"});
  if (x2 >= a1 - 1e-6) return tplErr("Пик должен быть левее правого края: x2 < a1.", {"x2"});
  TplFigure fig{.pts = {{0, 0}, {a1, 0}, {x2, h}, {x + a4, h2}, {x, h2}}};
  fig.guides = {heightAt(x2, h), heightAt(x + a4 / 2, h2, "h2"), belowFrom(0, x),
                belowFrom(0, x2, "x2", 2)};
  return fig;
}

TplSolved solveGslantR(const std::string &, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a2 = val(v, "a2");
  const double a4 = val(v, "a4");
  const double a5 = val(v, "a5");
  // With equal sides the slanted side a3 would run in line with the top.
  if (a2 >= a5 - 1e-6) return tplErr("Правая сторона a2 должна быть короче левой a5.", {"a2"});
  // a1 and a4 are not compared: the top may reach out past the bottom, as with a1 = 2.5 and a4 =
  // 7, or stop short of it.
  return TplFigure{.pts = {{0, 0}, {a1, 0}, {a1, a2}, {a4, a5}, {0, a5}}};
}

TplSolved solveGslantL(const std::string &, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a2 = val(v, "a2");
  const double a3 = val(v, "a3");
  const double a5 = val(v, "a5");
  if (a5 >= a2 - 1e-6) return tplErr("Левая сторона a5 должна быть короче правой a2.", {"a5"});
  // x = 0 is the left end of the top and the bottom is aligned with the right side. a1 = 2.5 and
  // a3 = 7 start the bottom at 4.5; an a1 longer than a3 gives a negative start, which
  // buildTemplate shifts away.
  return TplFigure{.pts = {{a3 - a1, 0}, {a3, 0}, {a3, a2}, {0, a2}, {a3 - a1, a5}}};
}

} // namespace

// Each template here has a single mode, and the solvers ignore the mode argument. The keys listed
// for the mode must cover what the solver reads with val, and the number of edges must match its
// points, or buildTemplate refuses the figure.
std::vector<Template> complexTemplates() {
  return {
      {.id = "brk_l",
       .name = "Трапеция с изломом левой стороны",
       .edges = 5,
       .modes = {single({"a1", "a2", "a3", "a4", "h"},
                        "Основа — равнобедренная трапеция: a3 — верх, a2 — боковая сторона, h — "
                        "высота по скату. a1 — низ ската от правого угла, a4 — участок левой "
                        "стороны от верха до излома.")},
       .demo = {"s", {{"a1", 6}, {"a2", 5}, {"a3", 3}, {"a4", 2.5}, {"h", 4}}},
       .solve = solveBrkL},
      {.id = "brk_r",
       .name = "Трапеция с изломом правой стороны",
       .edges = 5,
       .modes = {single({"a1", "a5", "a4", "a3", "h"},
                        "Основа — равнобедренная трапеция: a4 — верх, a5 — боковая сторона, h — "
                        "высота по скату. a1 — низ ската от левого угла, a3 — участок правой "
                        "стороны от верха до излома.")},
       .demo = {"s", {{"a1", 6}, {"a5", 5}, {"a4", 3}, {"a3", 2.5}, {"h", 4}}},
       .solve = solveBrkR},
      {.id = "trap_house",
       .name = "Трапеция с вырезом «домик» снизу",
       .edges = 9,
       .modes = {single({"h", "x", "a1", "a8", "a6", "a5", "a4", "w"},
                        "h — высота по скату, x — отступ верха a8 от левого края, a1 и a6 — "
                        "участки низа слева и справа от выреза, w — ширина выреза, a5 — стенки "
                        "выреза, a4 — скаты выреза (вырез симметричный).")},
       .demo = {"s",
                {{"h", 5},
                 {"x", 1.5},
                 {"a1", 2},
                 {"a8", 4},
                 {"a6", 2},
                 {"a5", 1.5},
                 {"a4", 1.9},
                 {"w", 3}}},
       .solve = solveTrapHouse},
      {.id = "step_r",
       .name = "Двухуровневый конёк, ступень справа",
       .edges = 6,
       .modes = {single({"a1", "x", "h", "a5", "h2"},
                        "a1 — низ, x — отступ верха от левого края, h — высота верхнего конька, a5 "
                        "— верхний конёк, h2 — высота ступени. Все наклонные стороны идут под "
                        "одним наклоном; ступень a3 рассчитывается.")},
       .demo = {"s", {{"a1", 9}, {"x", 2}, {"h", 4}, {"a5", 2}, {"h2", 2}}},
       .solve = solveStepR},
      {.id = "step_l",
       .name = "Двухуровневый конёк, ступень слева",
       .edges = 6,
       .modes = {single({"a1", "x", "h", "a3", "h2"},
                        "a1 — низ, x — отступ верха от правого края, h — высота верхнего конька, "
                        "a3 — верхний конёк, h2 — высота ступени. Все наклонные стороны идут под "
                        "одним наклоном; ступень a5 рассчитывается.")},
       .demo = {"s", {{"a1", 9}, {"x", 2}, {"h", 4}, {"a3", 2}, {"h2", 2}}},
       .solve = solveStepL},
      {.id = "mansard",
       .name = "Мансардный фронтон",
       .edges = 7,
       .modes = {single({"h", "a1", "a7", "a6", "a5"},
                        "h — высота до конька, a1 — ширина, a7 — высота стены, a6 — нижний "
                        "(крутой) скат, a5 — верхний скат. Фигура симметричная, точку излома "
                        "программа находит сама.")},
       .demo = {"s", {{"h", 5.5}, {"a1", 8}, {"a7", 2.5}, {"a6", 2.2}, {"a5", 3.2}}},
       .solve = solveMansard},
      {.id = "peak_vr",
       .name = "Пик и плечо, правая сторона вертикальная",
       .edges = 5,
       .modes = {single({"a1", "a2", "a3", "h", "x"},
                        "a1 — низ, a2 — правая вертикальная сторона, a3 — плечо, h — высота пика "
                        "по скату, x — расстояние от пика до правой стороны.")},
       .demo = {"s", {{"a1", 7}, {"a2", 2}, {"a3", 3}, {"h", 5}, {"x", 5}}},
       .solve = solvePeakVr},
      {.id = "peak_vl",
       .name = "Пик и плечо, левая сторона вертикальная",
       .edges = 5,
       .modes = {single({"a1", "a5", "a4", "h", "x"},
                        "a1 — низ, a5 — левая вертикальная сторона, a4 — плечо, h — высота пика "
                        "по скату, x — расстояние от левой стороны до пика.")},
       .demo = {"s", {{"a1", 7}, {"a5", 2}, {"a4", 3}, {"h", 5}, {"x", 5}}},
       .solve = solvePeakVl},
      {.id = "tower",
       .name = "Трапеция с выступом сверху",
       .edges = 6,
       .modes = {single({"a1", "h2", "a4", "h"},
                        "a1 — низ, h2 — высота наклонной части, a4 — ширина выступа, h — полная "
                        "высота по скату. Фигура симметричная.")},
       .demo = {"s", {{"a1", 7}, {"h2", 3}, {"a4", 2}, {"h", 5}}},
       .solve = solveTower},
      {.id = "peak_sr",
       .name = "Пик и плечо справа",
       .edges = 5,
       .modes = {single({"a1", "h", "a3", "h2", "x", "x2"},
                        "a1 — низ, h — высота пика по скату, a3 — плечо, h2 — высота плеча, x — от "
                        "конца плеча до правого края по горизонтали, x2 — от пика до правого "
                        "края.")},
       .demo = {"s", {{"a1", 8}, {"h", 5}, {"a3", 2}, {"h2", 2.5}, {"x", 1.5}, {"x2", 5.5}}},
       .solve = solvePeakSr},
      {.id = "peak_sl",
       .name = "Пик и плечо слева",
       .edges = 5,
       .modes = {single({"a1", "h", "a4", "h2", "x", "x2"},
                        "a1 — низ, h — высота пика по скату, a4 — плечо, h2 — высота плеча, x — от "
                        "левого края до начала плеча по горизонтали, x2 — от левого края до "
                        "пика.")},
       .demo = {"s", {{"a1", 8}, {"h", 5}, {"a4", 2}, {"h2", 2.5}, {"x", 1.5}, {"x2", 5.5}}},
       .solve = solvePeakSl},
      {.id = "gslant_r",
       .name = "Г-образный с наклонной стороной справа",
       .edges = 5,
       .modes = {single({"a1", "a5", "a4", "a2"},
                        "a1 — низ, a5 — левая сторона (полная высота), a4 — верх, a2 — правая "
                        "вертикальная сторона. Наклонная сторона a3 рассчитывается.")},
       .demo = {"s", {{"a1", 2.5}, {"a5", 5}, {"a4", 7}, {"a2", 2.5}}},
       .solve = solveGslantR},
      {.id = "gslant_l",
       .name = "Г-образный с наклонной стороной слева",
       .edges = 5,
       .modes = {single({"a1", "a2", "a3", "a5"},
                        "a1 — низ, a2 — правая сторона (полная высота), a3 — верх, a5 — левая "
                        "вертикальная сторона. Наклонная сторона a4 рассчитывается.")},
       .demo = {"s", {{"a1", 2.5}, {"a2", 5}, {"a3", 7}, {"a5", 2.5}}},
       .solve = solveGslantL},
  };
}

} // namespace tarvex::templates
