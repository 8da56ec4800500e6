#pragma once
// Installing the factory materials at start: everything on the first start, only what an
// update brings afterwards, never what the user changed or deleted.
#include "tarvex/json.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tarvex {

// Which factory materials this user has been given, so a deleted one is not given again.
struct FactoryStamp {
  double version = 0;
  std::vector<std::string> ids;
};

void to_json(Json &json, const FactoryStamp &stamp);

struct Installation {
  Json catalog;
  FactoryStamp stamp;
  // What to store, in this order: "stamp" before "catalog". A write after a failed one must be
  // skipped, so that a catalogue is never stored under a stamp that does not describe it.
  std::vector<std::string> writes;
};

void to_json(Json &json, const Installation &installation);

// The stored catalogue text as a catalogue: empty when missing, not JSON, nested deeper
// than MAX_JSON_DEPTH, or not an object.
Json parseCatalog(const std::optional<std::string> &text);

// The stored catalogue and stamp texts (nullopt when absent) to the catalogue to use.
Installation installFactoryCatalog(const std::optional<std::string> &catalogText,
                                   const std::optional<std::string> &stampText);

} // namespace tarvex
