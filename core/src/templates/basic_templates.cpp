// The group "Основные": triangles, trapezoids, parallelograms and four-sided slopes.
#include "groups.hpp"
#include "solver_kit.hpp"

#include <algorithm>

namespace tarvex::templates {

namespace {

// Puts a1 on the x axis from the origin and finds the apex (x, h). Going round the ring, a2 then
// runs from the right end of a1 to the apex and a3 from the apex back to the origin.
TplSolved solveTri(const std::string &mode, const TplValues &v) {
  const double a1 = val(v, "a1");
  double x = 0;
  double h = 0;
  if (mode == "sides") {
    const double a2 = val(v, "a2");
    const double a3 = val(v, "a3");
    // Equality is refused too, since sides such as 3, 1 and 2 lie flat. A zero a1 also ends here,
    // because a2 >= a3 or a3 >= a2 then holds, so the division below never sees it.
    if (a1 >= a2 + a3 || a2 >= a1 + a3 || a3 >= a1 + a2)
      return tplErr("Такого треугольника не существует: каждая сторона должна быть меньше суммы "
                    "двух других.",
                    {"a1", "a2", "a3"});
    // The law of cosines gives the foot of the height, measured from the end where a3 starts.
    // Sides 6, 5, 5 give x = (36 - 25 + 25) / 12 = 3 and h = sqrt(25 - 9) = 4.
    x = (sq(a1) - sq(a2) + sq(a3)) / (2 * a1);
    // For a nearly flat triangle rounding can push the difference just below zero; the clamp keeps
    // the root from becoming NaN.
    h = std::sqrt(std::max(0.0, sq(a3) - sq(x)));
  } else {
    h = val(v, "h");
    // An omitted x puts the apex over the middle of a1. A typed x is not limited to the base, so
    // the apex may overhang either end.
    x = given(v, "x").value_or(a1 / 2);
  }
  // h and x are returned in both modes, so buildTemplate can add them to the parameters even when
  // only the sides were typed.
  return TplFigure{
      .pts = {{0, 0}, {a1, 0}, {x, h}}, .h = h, .x = x, .guides = trapGuides(a1, h, x, x)};
}

// The ring runs counterclockwise from the lower left corner, which makes a1 the bottom and a2 the
// right side. With no h or x set, buildTemplate adds neither to the parameters.
TplSolved solveRect(const std::string &, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a2 = val(v, "a2");
  return TplFigure{.pts = {{0, 0}, {a1, 0}, {a1, a2}, {0, a2}}};
}

// The offset of the top's left end and the height: typed, or from the four sides.
std::variant<TrapShape, TplRefusal> trapShape(const std::string &mode, const TplValues &v,
                                              double typedOffset) {
  // The arguments go bottom, top, right, left, not in numeric order. The typed offset is ignored
  // in this mode.
  if (mode == "sides") return trapFromSides(val(v, "a1"), val(v, "a3"), val(v, "a2"), val(v, "a4"));
  return TrapShape{typedOffset, val(v, "h")};
}

TplSolved solveTrap(const std::string &mode, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a3 = val(v, "a3");
  // Without x the top is centred: a1 = 7 and a3 = 3.5 give an offset of 1.75. The value is worked
  // out in mode "sides" as well, but trapShape does not use it there.
  const auto shape = trapShape(mode, v, given(v, "x").value_or((a1 - a3) / 2));
  if (auto *refusal = std::get_if<TplRefusal>(&shape)) return *refusal;
  const auto [x, h] = std::get<TrapShape>(shape);
  return TplFigure{.pts = trapPts(a1, a3, h, x), .h = h, .x = x, .guides = trapGuides(a1, h, x, x)};
}

// The shown x counts to the left: how far the wider top juts out past the bottom.
TplSolved solveTrapInv(const std::string &mode, const TplValues &v) {
  const double a1 = val(v, "a1");
  const double a3 = val(v, "a3");
  // The sign is turned because x counts to the left while the offset counts to the right. With a1
  // = 3.5 and a3 = 7 the default is 1.75, so the top starts at -1.75; the figure's x turns it back
  // to 1.75.
  const auto shape = trapShape(mode, v, -given(v, "x").value_or((a3 - a1) / 2));
  if (auto *refusal = std::get_if<TplRefusal>(&shape)) return *refusal;
  const auto [offset, h] = std::get<TrapShape>(shape);
  // The shift goes to aboveFrom below, so trapGuides gets 0 where solveTrap passes x. A top that
  // starts left of the bottom is clamped to 0 for the last argument.
  auto guides = trapGuides(a1, h, 0, std::max(offset, 0.0));
  // Skips a guide of no length when the top starts right above the bottom's left end.
  if (std::abs(offset) > 1e-9) guides.push_back(aboveFrom(offset, 0, h));
  return TplFigure{.pts = trapPts(a1, a3, h, offset), .h = h, .x = -offset, .guides = guides};
}

// A right triangle whose leg `leg` is typed, or found from the hypotenuse in mode "hyp".
TplSolved rightTriangle(const std::string &mode, const TplValues &v, const char *legKey,
                        const char *otherLeg, const char *hypKey, Ring (*outline)(double, double)) {
  const double a = val(v, legKey);
  // Any mode other than "hyp" reads the second leg as typed. The outline callback receives the leg
  // under legKey first and the other leg second, so each caller's lambda must name its parameters
  // in that order.
  if (mode != "hyp") return TplFigure{.pts = outline(a, val(v, otherLeg))};
  // A hypotenuse of 10 with a leg of 6 gives 8. The result may be a refusal instead, which has to
  // be tested before the number is taken out.
  const auto b = legFromHyp(val(v, hypKey), a, hypKey);
  if (auto *refusal = refused(b)) return *refusal;
  return TplFigure{.pts = outline(a, std::get<double>(b))};
}

// The hypotenuse a2 joins the right end of the bottom to the top of the left leg a3.
TplSolved solveRtriBl(const std::string &mode, const TplValues &v) {
  return rightTriangle(mode, v, "a1", "a3", "a2", [](double a1, double a3) {
    return Ring{{0, 0}, {a1, 0}, {0, a3}};
  });
}

// Here the vertical leg a2 stands at the right end of a1, and the hypotenuse a3 closes the ring
// back to the origin.
TplSolved solveRtriBr(const std::string &mode, const TplValues &v) {
  return rightTriangle(mode, v, "a1", "a2", "a3", [](double a1, double a2) {
    return Ring{{0, 0}, {a1, 0}, {a1, a2}};
  });
}

// Stands on its lower left corner: a1 is the hypotenuse.
TplSolved solveRtriTl(const std::string &mode, const TplValues &v) {
  // The ring starts at the lower corner and goes up the hypotenuse first, so that its sides still
  // come out in the order a1, a2, a3.
  return rightTriangle(mode, v, "a2", "a3", "a1", [](double a2, double a3) {
    return Ring{{0, 0}, {a2, a3}, {0, a3}};
  });
}

// Stands on its lower right corner: a1 is the vertical leg.
TplSolved solveRtriTr(const std::string &mode, const TplValues &v) {
  // Starting at (a2, 0) makes the vertical leg the first side, a1. The lambda takes a2 before a1
  // because a2 is the key passed as the known leg.
  return rightTriangle(mode, v, "a2", "a1", "a3", [](double a2, double a1) {
    return Ring{{a2, 0}, {a2, a1}, {0, a1}};
  });
}

// The shift of a parallelogram's top: typed as x, or from the side a4 in mode "side".
std::variant<double, TplRefusal> paraShift(const std::string &mode, const TplValues &v) {
  // The side a4 is the hypotenuse over the height: a4 = 5 and h = 4 give a shift of 3. The result
  // has no direction; solveParaR uses it as it is and solveParaL negates it.
  if (mode == "side") return legFromHyp(val(v, "a4"), val(v, "h"), "a4");
  return val(v, "x");
}

TplSolved solveParaR(const std::string &mode, const TplValues &v) {
  const auto shift = paraShift(mode, v);
  if (auto *refusal = refused(shift)) return *refusal;
  const double x = std::get<double>(shift);
  const double a1 = val(v, "a1");
  const double h = val(v, "h");
  // The top is as long as the bottom, so a1 is passed for both.
  return TplFigure{.pts = trapPts(a1, a1, h, x), .h = h, .x = x, .guides = trapGuides(a1, h, x, x)};
}

TplSolved solveParaL(const std::string &mode, const TplValues &v) {
  const auto shift = paraShift(mode, v);
  if (auto *refusal = refused(shift)) return *refusal;
  const double s = std::get<double>(shift);
  const double a1 = val(v, "a1");
  const double h = val(v, "h");
  // The top spans -s to a1 - s. While it reaches past x = 0 the last argument is 0; otherwise it
  // is the top's left end. With a1 = 6 and s = 2 the top ends at 4, giving 0; with a1 = 2 and s =
  // 5 it ends at -3, giving -5.
  auto guides = trapGuides(a1, h, 0, a1 - s > 0 ? 0 : -s);
  guides.push_back(aboveFrom(-s, 0, h));
  // The outline needs the negative offset, but x is reported as the positive distance the user
  // knows.
  return TplFigure{.pts = trapPts(a1, a1, h, -s), .h = h, .x = s, .guides = guides};
}

// A right trapezoid's height: the vertical side, or from the slanted one in mode "side".
std::variant<double, TplRefusal> rightTrapHeight(const std::string &mode, const TplValues &v,
                                                 const char *vertical, const char *slanted) {
  // The run of the slanted side is the difference between bottom and top. The absolute value lets
  // the same formula serve the templates with a wider top: 7 and 4, or 4 and 7, both give 3, and a
  // slanted side of 5 then gives a height of 4.
  if (mode == "side")
    return legFromHyp(val(v, slanted), std::abs(val(v, "a1") - val(v, "a3")), slanted);
  return val(v, vertical);
}

TplSolved solveRtrapL(const std::string &mode, const TplValues &v) {
  const auto height = rightTrapHeight(mode, v, "a4", "a2");
  if (auto *refusal = refused(height)) return *refusal;
  // A zero offset keeps the left side vertical, so a2 on the right is the slanted one.
  return TplFigure{.pts = trapPts(val(v, "a1"), val(v, "a3"), std::get<double>(height), 0)};
}

TplSolved solveRtrapR(const std::string &mode, const TplValues &v) {
  const auto height = rightTrapHeight(mode, v, "a2", "a4");
  if (auto *refusal = refused(height)) return *refusal;
  const double a1 = val(v, "a1");
  const double a3 = val(v, "a3");
  // This offset puts the right end of the top over the right end of the bottom. It goes negative
  // for a wider top: 4 - 7 = -3.
  return TplFigure{.pts = trapPts(a1, a3, std::get<double>(height), a1 - a3)};
}

// Only the two vertical sides are typed; the sloping top a3 follows from their heights.
TplSolved solveVqTop(const std::string &, const TplValues &v) {
  const double a1 = val(v, "a1");
  return TplFigure{.pts = {{0, 0}, {a1, 0}, {a1, val(v, "a2")}, {0, val(v, "a4")}}};
}

// The top is level and a1 is the sloping bottom.
TplSolved solveVqBot(const std::string &, const TplValues &v) {
  const double a2 = val(v, "a2");
  const double a3 = val(v, "a3");
  const double a4 = val(v, "a4");
  // Both vertical sides hang from the longer one's height, so the lower end of the longer side
  // lands at y = 0. With a4 = 4.5 and a2 = 2.5 the top is at 4.5 and the bottom climbs from 0 to
  // 2.
  const double top = std::max(a4, a2);
  return TplFigure{.pts = {{0, top - a4}, {a3, top - a2}, {a3, top}, {0, top}}};
}

const char *const HX = "Высота и смещение";
const char *const BY_SIDES = "Высота и смещение будут рассчитаны по длинам боковых сторон.";
const char *const LEGS = "Катеты";
const char *const LEG_HYP = "Катет и гипотенуза";

// Serves both the narrow-top and the wide-top template, which differ only in id, name and demo.
// The demo is stored for mode "h", so it must hold a1, a3 and a4.
Template rtrapL(const char *id, const char *name, TplValues demo) {
  return {
      .id = id,
      .name = name,
      .edges = 4,
      .modes = {{"h", "Высота", {"a1", "a3", "a4"}, "a4 — вертикальная сторона (высота по скату)."},
                {"side", "Наклонная сторона", {"a1", "a3", "a2"}, "a2 — наклонная сторона."}},
      .demo = {"h", std::move(demo)},
      .solve = solveRtrapL};
}

// The mirror of rtrapL: a2 is now the vertical side and a4 the slanted one, matching the keys that
// solveRtrapR passes on.
Template rtrapR(const char *id, const char *name, TplValues demo) {
  return {
      .id = id,
      .name = name,
      .edges = 4,
      .modes = {{"h", "Высота", {"a1", "a3", "a2"}, "a2 — вертикальная сторона (высота по скату)."},
                {"side", "Наклонная сторона", {"a1", "a3", "a4"}, "a4 — наклонная сторона."}},
      .demo = {"h", std::move(demo)},
      .solve = solveRtrapR};
}

Template vqTop(const char *id, const char *name, TplValues demo) {
  return {
      .id = id,
      .name = name,
      .edges = 4,
      .modes = {{"s", "", {"a1", "a4", "a2"}, "a4 и a2 — вертикальные стороны (левая и правая)."}},
      .demo = {"s", std::move(demo)},
      .solve = solveVqTop};
}

// a1 is not asked for, because the sloping bottom follows from the other three sides.
Template vqBot(const char *id, const char *name, TplValues demo) {
  return {.id = id,
          .name = name,
          .edges = 4,
          .modes = {{"s",
                     "",
                     {"a3", "a4", "a2"},
                     "a3 — верхняя сторона, a4 и a2 — вертикальные стороны (левая и правая)."}},
          .demo = {"s", std::move(demo)},
          .solve = solveVqBot};
}

} // namespace

// The mode ids must match the strings the solvers compare, since an unknown one falls through to
// the branch for typed values. A key ending in "?" may be left empty, and its solver reads it with
// given instead of val. The edges number must equal the points the solver returns, or
// buildTemplate refuses the figure.
std::vector<Template> basicTemplates() {
  return {
      {.id = "tri",
       .name = "Треугольник",
       .edges = 3,
       .symWord = "равнобедренный",
       .modes = {{"hx",
                  HX,
                  {"a1", "h", "x?"},
                  "h — высота по скату: перпендикуляр от a1 до вершины. x — смещение вершины от "
                  "левого конца a1; пусто — треугольник равнобедренный."},
                 {"sides", "Три стороны", {"a1", "a2", "a3"}, ""}},
       .demo = {"hx", {{"a1", 6}, {"h", 4}, {"x", 3}}},
       .solve = solveTri},
      {.id = "rect",
       .name = "Прямоугольник",
       .edges = 4,
       .modes = {{"s", "", {"a1", "a2"}, "a1 — нижняя сторона (карниз), a2 — боковая сторона."}},
       .demo = {"s", {{"a1", 6}, {"a2", 4}}},
       .solve = solveRect},
      {.id = "trap",
       .name = "Трапеция",
       .edges = 4,
       .symWord = "равнобедренная",
       .modes = {{"hx",
                  HX,
                  {"a1", "a3", "h", "x?"},
                  "h — высота по скату: перпендикуляр между a1 и a3. x — смещение левого конца a3 "
                  "вправо от левого конца a1; пусто — трапеция равнобедренная."},
                 {"sides", "Боковые стороны", {"a1", "a3", "a2", "a4"}, BY_SIDES}},
       .demo = {"hx", {{"a1", 7}, {"a3", 3.5}, {"h", 4}, {"x", 1.75}}},
       .solve = solveTrap},
      {.id = "rtri_bl",
       .name = "Прямоугольный треугольник: прямой угол слева внизу",
       .edges = 3,
       .modes = {{"legs", LEGS, {"a1", "a3"}, ""},
                 {"hyp", LEG_HYP, {"a1", "a2"}, "a2 — гипотенуза."}},
       .demo = {"legs", {{"a1", 6}, {"a3", 4}}},
       .solve = solveRtriBl},
      {.id = "rtri_br",
       .name = "Прямоугольный треугольник: прямой угол справа внизу",
       .edges = 3,
       .modes = {{"legs", LEGS, {"a1", "a2"}, ""},
                 {"hyp", LEG_HYP, {"a1", "a3"}, "a3 — гипотенуза."}},
       .demo = {"legs", {{"a1", 6}, {"a2", 4}}},
       .solve = solveRtriBr},
      {.id = "trap_inv",
       .name = "Трапеция перевёрнутая (верх шире)",
       .edges = 4,
       .symWord = "равнобедренная",
       .modes = {{"hx",
                  HX,
                  {"a1", "a3", "h", "x?"},
                  "h — высота по скату: перпендикуляр между a1 и a3. x — на сколько a3 выступает "
                  "влево за левый конец a1; пусто — трапеция равнобедренная."},
                 {"sides", "Боковые стороны", {"a1", "a3", "a2", "a4"}, BY_SIDES}},
       .demo = {"hx", {{"a1", 3.5}, {"a3", 7}, {"h", 4}, {"x", 1.75}}},
       .solve = solveTrapInv},
      {.id = "rtri_tl",
       .name = "Прямоугольный треугольник: прямой угол слева вверху",
       .edges = 3,
       .modes = {{"legs", LEGS, {"a2", "a3"}, "a2 — верхняя сторона, a3 — вертикальная."},
                 {"hyp", LEG_HYP, {"a2", "a1"}, "a1 — гипотенуза."}},
       .demo = {"legs", {{"a2", 6}, {"a3", 4}}},
       .solve = solveRtriTl},
      {.id = "rtri_tr",
       .name = "Прямоугольный треугольник: прямой угол справа вверху",
       .edges = 3,
       .modes = {{"legs", LEGS, {"a2", "a1"}, "a2 — верхняя сторона, a1 — вертикальная."},
                 {"hyp", LEG_HYP, {"a2", "a3"}, "a3 — гипотенуза."}},
       .demo = {"legs", {{"a2", 6}, {"a1", 4}}},
       .solve = solveRtriTr},
      {.id = "para_r",
       .name = "Параллелограмм: наклон вправо",
       .edges = 4,
       .modes = {{"hx",
                  "Высота и сдвиг",
                  {"a1", "h", "x"},
                  "h — высота по скату. x — сдвиг верхней стороны вправо."},
                 {"side",
                  "Высота и боковая",
                  {"a1", "h", "a4"},
                  "a4 — боковая сторона; сдвиг будет рассчитан."}},
       .demo = {"hx", {{"a1", 6}, {"h", 4}, {"x", 2}}},
       .solve = solveParaR},
      rtrapL("rtrap_l", "Прямоугольная трапеция: прямой угол слева",
             {{"a1", 7}, {"a3", 4}, {"a4", 4}}),
      rtrapR("rtrap_r", "Прямоугольная трапеция: прямой угол справа",
             {{"a1", 7}, {"a3", 4}, {"a2", 4}}),
      {.id = "para_l",
       .name = "Параллелограмм: наклон влево",
       .edges = 4,
       .modes = {{"hx",
                  "Высота и сдвиг",
                  {"a1", "h", "x"},
                  "h — высота по скату. x — сдвиг верхней стороны влево."},
                 {"side",
                  "Высота и боковая",
                  {"a1", "h", "a4"},
                  "a4 — боковая сторона; сдвиг будет рассчитан."}},
       .demo = {"hx", {{"a1", 6}, {"h", 4}, {"x", 2}}},
       .solve = solveParaL},
      rtrapL("rtrap_l_inv", "Прямоугольная трапеция, верх шире: прямой угол слева",
             {{"a1", 4}, {"a3", 7}, {"a4", 4}}),
      rtrapR("rtrap_r_inv", "Прямоугольная трапеция, верх шире: прямой угол справа",
             {{"a1", 4}, {"a3", 7}, {"a2", 4}}),
      vqTop("vq_top", "Четырёхугольник с наклонной верхней стороной",
            {{"a1", 6}, {"a4", 4.5}, {"a2", 2.5}}),
      vqTop("vq_top_m", "Четырёхугольник с наклонной верхней стороной, правая выше",
            {{"a1", 6}, {"a4", 2.5}, {"a2", 4.5}}),
      vqBot("vq_bot", "Четырёхугольник с наклонной нижней стороной",
            {{"a3", 6}, {"a4", 4.5}, {"a2", 2.5}}),
      vqBot("vq_bot_m", "Четырёхугольник с наклонной нижней стороной, правая выше",
            {{"a3", 6}, {"a4", 2.5}, {"a2", 4.5}}),
  };
}

} // namespace tarvex::templates
