#pragma once
// Slope exchange files: the program's own export, the plug-in's one-list and two-set
// files. Only outlines and openings are read from them; ids, colours, materials and
// layouts are not.
#include "tarvex/json.hpp"
#include "tarvex/model/outlines_read.hpp"
#include "tarvex/model/skat.hpp"

#include <string>
#include <vector>

namespace tarvex {

// The shape of a parsed import file: {"sets": [list, list]} for a two-set file (a project
// file included), {"list": list} for a bare array or an object with `polygons`; null for
// anything else.
Json classifyImport(const Json &value);

struct IncomingSlopes {
  std::vector<Skat> slopes; // cleaned, numbered from the first id
  int skipped = 0;          // beyond the room left in the set
  SlopesLeftOut leftOut;    // of the entries considered
};

// {slopes, skipped} and the counts of what was left out, each under its own name.
void to_json(Json &json, const IncomingSlopes &incoming);

// The first `room` entries of the list cleaned into slopes with ids from `firstId`; the
// entries beyond them counted as skipped.
IncomingSlopes polysFromIncoming(const Json &list, int firstId, int room);

// "1 скат", "3 ската", "11 скатов".
std::string skatsWord(double n);

} // namespace tarvex
