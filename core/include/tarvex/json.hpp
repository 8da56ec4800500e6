#pragma once
// Every record converts to and from this JSON type. It keeps fields in the order they
// were written, so stored files keep the field order of the formats.
#include <nlohmann/json.hpp>

#include <optional>

#include <cstddef>

namespace tarvex {
using Json = nlohmann::ordered_json;

// An empty object with room for `members`. An ordered object's members are copied, not
// moved, when it grows (their keys are const), so a record that holds a whole file's
// rings is built in room made for it.
inline Json objectWithRoom(std::size_t members) {
  Json object = Json::object();
  object.get_ref<Json::object_t &>().reserve(members);
  return object;
}
} // namespace tarvex

// std::optional <-> JSON: missing and null both read as nullopt; nullopt writes null.
namespace nlohmann {
template <typename T> struct adl_serializer<std::optional<T>> {
  template <typename BasicJson>
  static void to_json(BasicJson &json, const std::optional<T> &value) {
    if (value)
      json = *value;
    else
      json = nullptr;
  }
  template <typename BasicJson>
  static void from_json(const BasicJson &json, std::optional<T> &value) {
    if (json.is_null())
      value = std::nullopt;
    else
      value = json.template get<T>();
  }
};
} // namespace nlohmann
