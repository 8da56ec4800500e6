#pragma once
// Reading the sets of a project file (both format versions) into checked sets that the
// page can make live: slopes renumbered 1..n, computed marks and layout states following
// their slopes, and nothing kept that could run script, freeze the layout or lay sheets
// of impossible sizes.
#include "tarvex/json.hpp"
#include "tarvex/project/settings.hpp"

#include <string>

namespace tarvex {

inline constexpr const char *PROJECT_FORMAT = "tarvex-project";
inline constexpr int PROJECT_VERSION = 2;

// One set as stored (anything at all) to the set record of the page: `polygons`,
// `nextId`, `material` (the stored material record or null), `groupKey`, `groupLabel`,
// `computed`, `layoutState` (keyed by id text) and `selectedId`. Slopes of zero size, with
// a coordinate that converts to no usable number, or whose outline is not simple (see
// isSimpleRing) are left out, and so are openings that are not simple, lie outside their
// slope or over another. A set of more than MAX_POLYGONS slopes, or with a
// slope of more than MAX_HOLES openings, gives {refused: the message} instead.
Json setFromFile(const Json &stored);

// A parsed project document to {activeSet, meta, sets: [set, set], readNotes,
// materialsLeftOut}; null when it is not an object whose `format` is PROJECT_FORMAT;
// {refused: the message} when a set is beyond the limits (nothing of it is to be taken). A
// document without usable `sets` is the first version's single set.
// readNotes holds one record per set of what its reading changed or left out:
// `takenAsZero`, the new ids of kept slopes with a coordinate that writes no number (null,
// false, empty text) taken as 0 (see jsNumberOfNothing), `takenAsOne`, those with a
// coordinate written as true taken as 1, and the counts of SlopesLeftOut: slopes of zero
// size, with a vertex of no usable number (a coordinate taken as 0 or 1 that left no
// outline counts here, as its cause), not simple, and openings left out.
// materialsLeftOut lists {set: 1 or 2, reason} for each set whose stored material was not
// taken: of an unknown group, unreadable, or refused by validateMaterial (the reason is its
// message).
Json readProject(const Json &doc, const AppSettings &settings, const std::string &today);

} // namespace tarvex
