// The group "Срезанные углы и фронтоны": cut corners and gables.
#include "groups.hpp"
#include "solver_kit.hpp"

#include <algorithm>

namespace tarvex::templates {

namespace {

// Walks the outline from the lower left corner along the bottom and up the right, so edge n of the
// ring is side an. The cut a4 is never typed: it is whatever joins the top to the left side. With
// a1 7, a2 5, a3 5 and a5 3.5 it runs from (2, 5) to (0, 3.5) and is 2.5 long.
TplSolved solveChTl(const std::string &, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a2 = val(v, "a2");
  const double a3 = val(v, "a3");
  const double a5 = val(v, "a5");
  // Equality is refused too: with a3 equal to a1 the top would reach x = 0 and the cut would turn
  // into a piece of the left side.
  if (a3 >= a1)
    return tplErr("Верхняя сторона a3 должна быть короче нижней a1 — иначе среза нет.", {"a3"});
  if (a5 >= a2)
    return tplErr("Левая сторона a5 должна быть короче правой a2 — иначе среза нет.", {"a5"});
  return TplFigure{.pts = {{0, 0}, {a1, 0}, {a1, a2}, {a1 - a3, a2}, {0, a5}}};
}

// Mirrors solveChTl, with the full height on the left as a5. For a1 7, a5 5, a4 5 and a2 3.5 the
// untyped side a3 runs from (7, 3.5) to (5, 5).
TplSolved solveChTr(const std::string &, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a2 = val(v, "a2");
  const double a4 = val(v, "a4");
  const double a5 = val(v, "a5");
  if (a4 >= a1)
    return tplErr("Верхняя сторона a4 должна быть короче нижней a1 — иначе среза нет.", {"a4"});
  if (a2 >= a5)
    return tplErr("Правая сторона a2 должна быть короче левой a5 — иначе среза нет.", {"a2"});
  return TplFigure{.pts = {{0, 0}, {a1, 0}, {a1, a2}, {a4, a5}, {0, a5}}};
}

TplSolved solveChBoth(const std::string &, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a2 = val(v, "a2");
  const double a4 = val(v, "a4");
  const double h = val(v, "h");
  const double a6 = given(v, "a6").value_or(a2);
  // An absent x centres the top: a1 8 and a4 4 give 2, which leaves equal insets on both sides.
  const double x = given(v, "x").value_or((a1 - a4) / 2);
  // Tested before x, because a4 as long as a1 makes the default x zero or negative, and the
  // refusal would then name a field the user left empty.
  if (a4 >= a1) return tplErr("Верхняя сторона a4 должна быть короче нижней a1.", {"a4"});
  if (a2 >= h) return tplErr("Боковая сторона a2 должна быть меньше полной высоты h.", {"a2", "h"});
  if (a6 >= h) return tplErr("Боковая сторона a6 должна быть меньше полной высоты h.", {"a6", "h"});
  // Each cut must keep a horizontal run of more than 1e-6. For a1 8 and a4 4 that puts x strictly
  // between 0 and 4.
  if (x <= 1e-6 || x + a4 >= a1 - 1e-6)
    return tplErr("При таком x один из срезов исчезает — для среза одного угла выберите "
                  "соседний шаблон.",
                  {"x"});
  TplFigure fig{.pts = {{0, 0}, {a1, 0}, {a1, a2}, {x + a4, h}, {x, h}, {0, a6}}};
  // Reports the values the figure was built with, whether typed or taken from a default.
  fig.resolved = {{"a6", a6}, {"x", x}};
  fig.guides = {heightAt(x, h), aboveFrom(0, x, h)};
  return fig;
}

TplSolved solveHouse(const std::string &, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a2 = val(v, "a2");
  const double h = val(v, "h");
  const double a5 = given(v, "a5").value_or(a2);
  const double x = given(v, "x").value_or(a1 / 2);
  // The ridge has to clear the taller wall, so a5 must already have its default here. Walls of 3
  // and 4 need h above 4.
  if (h <= std::max(a2, a5) + 1e-6)
    return tplErr("Высота до конька h должна быть больше высоты стен.", {"h"});
  if (x <= 1e-6 || x >= a1 - 1e-6)
    return tplErr("Конёк должен быть между стенами: 0 < x < a1.", {"x"});
  // With a1 7, a2 3, h 5.5 and nothing optional typed, the ridge lands at (3.5, 5.5) between two
  // walls of 3.
  TplFigure fig{.pts = {{0, 0}, {a1, 0}, {a1, a2}, {x, h}, {0, a5}}};
  fig.resolved = {{"a5", a5}, {"x", x}};
  fig.guides = {heightAt(x, h), belowFrom(0, x)};
  return fig;
}

} // namespace

// An input ending in "?" is one its solver reads through given, and optWords tells what leaving it
// empty means, so that text must change together with the value_or default in the solver. The
// demos omit these inputs and so show the default shapes.
std::vector<Template> cornerTemplates() {
  return {
      {.id = "ch_tl",
       .name = "Срезан верхний левый угол",
       .edges = 5,
       .modes = {{"s",
                  "",
                  {"a1", "a2", "a3", "a5"},
                  "a1 — нижняя сторона, a2 — правая (полная высота), a3 — верхняя, a5 — левая до "
                  "среза. Срез a4 рассчитывается."}},
       .demo = {"s", {{"a1", 7}, {"a2", 5}, {"a3", 5}, {"a5", 3.5}}},
       .solve = solveChTl},
      {.id = "ch_tr",
       .name = "Срезан верхний правый угол",
       .edges = 5,
       .modes = {{"s",
                  "",
                  {"a1", "a5", "a4", "a2"},
                  "a1 — нижняя сторона, a5 — левая (полная высота), a4 — верхняя, a2 — правая до "
                  "среза. Срез a3 рассчитывается."}},
       .demo = {"s", {{"a1", 7}, {"a5", 5}, {"a4", 5}, {"a2", 3.5}}},
       .solve = solveChTr},
      {.id = "ch_both",
       .name = "Срезаны оба верхних угла (полувальма)",
       .edges = 6,
       .optWords = {{"a6", "= a2"}, {"x", "симметрично"}},
       .modes = {{"s",
                  "",
                  {"a1", "h", "a4", "a2", "a6?", "x?"},
                  "h — полная высота по скату. a2 и a6 — боковые стороны до срезов; пустое a6 — "
                  "как a2. x — отступ верхней стороны a4 от левого края; пусто — симметрично."}},
       .demo = {"s", {{"a1", 8}, {"h", 5}, {"a4", 4}, {"a2", 3.5}}},
       .solve = solveChBoth},
      {.id = "house",
       .name = "Фронтон — «домик»",
       .edges = 5,
       .optWords = {{"a5", "= a2"}, {"x", "симметрично"}},
       .modes = {{"s",
                  "",
                  {"a1", "a2", "h", "a5?", "x?"},
                  "a1 — ширина, a2 и a5 — высоты стен (пустое a5 — как a2), h — высота до "
                  "конька, x — положение конька от левого края; пусто — симметрично."}},
       .demo = {"s", {{"a1", 7}, {"a2", 3}, {"h", 5.5}}},
       .solve = solveHouse},
  };
}

} // namespace tarvex::templates
