#pragma once
// The template record: a few typed dimensions in, an ordinary outline out. A template
// leaves no trace on what it makes: the result is a plain ring.
#include "tarvex/json.hpp"
#include "tarvex/model/point.hpp"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tarvex {

// Typed values by key ("a1".."a9", "h", "h2", "x", "x2", "w", "d", "y"): exactly the mode's
// keys that have a value; an empty optional field is absent.
using TplValues = std::map<std::string, double>;

struct TplMode {
  std::string id{};
  std::string name{};                // empty for a template's only mode (no buttons then)
  std::vector<std::string> inputs{}; // display order; a trailing "?" marks an optional key
  std::string hint{};                // an opening's hint holds "{L}" where its letter goes
  friend bool operator==(const TplMode &, const TplMode &) = default;
};

// The values the icon and the scheme are drawn from; never put into the fields.
struct TplDemo {
  std::string mode{};
  TplValues v{};
  friend bool operator==(const TplDemo &, const TplDemo &) = default;
};

// A dashed dimension line of the scheme, in the figure's coordinates.
struct TplGuide {
  Point a{};
  Point b{};
  std::optional<std::string> label{}; // the key it dimensions; none for an extension line
  bool below = false;                 // under the figure, clear of the bottom side's name
  bool above = false;
  int lvl = 1; // 2: a second row below the first
  friend bool operator==(const TplGuide &, const TplGuide &) = default;
};

// Why the typed values give no figure, and the keys of the fields at fault.
struct TplRefusal {
  std::string error{};
  std::vector<std::string> bad{};
  friend bool operator==(const TplRefusal &, const TplRefusal &) = default;
};

// A solver's figure: counter-clockwise points anywhere in the plane, and what the dialog
// shows besides them.
struct TplFigure {
  Ring pts{};
  std::optional<double> h{};
  std::optional<double> x{};
  std::vector<TplGuide> guides{};
  TplValues resolved{}; // what an empty optional field came to
  TplValues params{};   // dimension keys the mode did not type
};

using TplSolved = std::variant<TplRefusal, TplFigure>;
// A solver may assume every present value is finite, `x` and `y` of any sign and every
// other value above zero; it tests only the relations between them.
using TplSolver = TplSolved (*)(const std::string &mode, const TplValues &v);

struct Template {
  std::string id{};
  std::string name{};
  int edges = 0; // the number of vertices the solver returns
  std::optional<std::string> symWord{};
  std::vector<std::pair<std::string, std::string>> optWords{}; // key -> word, in table order
  std::vector<TplMode> modes{};
  TplDemo demo{};
  TplSolver solve = nullptr;

  const TplMode *mode(const std::string &modeId) const;
};

// The checked figure, seated on the axes.
struct BuiltTemplate {
  Ring pts{};                  // smallest x and y are 0, rounded to 1e-6 m
  std::vector<double> edges{}; // side k at position k - 1
  double area = 0;
  std::optional<double> h{};
  std::optional<double> x{};
  std::vector<TplGuide> guides{}; // moved like the points
  TplValues resolved{};
  TplValues params{};
};

using TplBuild = std::variant<TplRefusal, BuiltTemplate>;

// A palette group: template ids three to a row, an empty cell is nothing.
struct TplGroup {
  std::string title{};
  std::vector<std::optional<std::string>> ids{};
};

void to_json(Json &json, const TplMode &mode);
void to_json(Json &json, const TplDemo &demo);
void to_json(Json &json, const TplGuide &guide);
void to_json(Json &json, const TplRefusal &refusal);
void to_json(Json &json, const Template &tpl);
void to_json(Json &json, const BuiltTemplate &built);
void to_json(Json &json, const TplBuild &build);
void to_json(Json &json, const TplGroup &group);

} // namespace tarvex
