#pragma once
// The program settings (remembered names, the last saved order number) and the
// requisites that a new or opened project takes from them.
#include "tarvex/json.hpp"
#include "tarvex/project/meta.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tarvex {

struct AppSettings {
  std::vector<std::string> customers;
  std::vector<std::string> companies;
  std::vector<std::string> responsibles;
  double lastOrderNo = 0; // the highest order number of a saved project
  std::string lastCompany;
  std::string lastResponsible;
};

// Stored settings are read leniently: every field falls back to its default on its own.
void to_json(Json &json, const AppSettings &settings);
void from_json(const Json &json, AppSettings &settings);

// The stored settings text (nullopt when the key is missing); the defaults when it is
// missing, unreadable or not an object.
AppSettings readSettings(const std::optional<std::string> &text);

// The most names a remembered list keeps: far more than anyone picks from in the
// requisites dialog's drop-down, and few enough that reading them costs nothing.
inline constexpr std::size_t MAX_REMEMBERED_NAMES = 500;

// Each entry as text, trimmed, empty ones and later repeats dropped, then the last
// MAX_REMEMBERED_NAMES of them (names are added at the end, so the most recent stay);
// not a list gives [].
std::vector<std::string> cleanList(const Json &value);

// The settings as one window changed them (`mine`, from `base`: what it last read or
// wrote) merged into those another window has stored since (`stored`): a name that either
// added stays and one that either removed is gone, this window's names first; the higher
// order number; the last company and responsible person that this window changed, else
// the stored ones.
AppSettings mergeSettings(const AppSettings &base, const AppSettings &mine,
                          const AppSettings &stored);

// The requisites of a new project: the next order number, today, the last company and
// responsible person (else the first remembered).
ProjectMeta freshMeta(const AppSettings &settings, const std::string &today);

// Requisites read from a file, each field checked on its own; nothing when not an object.
std::optional<ProjectMeta> normalizeMeta(const Json &meta, const AppSettings &settings,
                                         const std::string &today);

} // namespace tarvex
