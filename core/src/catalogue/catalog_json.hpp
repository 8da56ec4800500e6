#pragma once
// Small reads and writes on a stored catalogue (group key -> list of records). The records
// are kept as JSON so that fields this version does not know survive untouched.
#include "tarvex/json.hpp"

#include <string_view>

namespace tarvex {

// Factory records carry their factory id; own records do not.
bool isFactoryRecord(const Json &record);

// The group's list, created (or a value that is no list replaced) when needed.
Json &groupList(Json &catalog, std::string_view group);

bool hasRecord(const Json &list, std::string_view id);

// The record with that id in the list, or null when there is none.
Json *findRecord(Json &list, std::string_view id);

} // namespace tarvex
