#pragma once
// Every record converts to and from this JSON type. It keeps fields in the order they
// were written, so stored files keep the field order of the formats.
#include <nlohmann/json.hpp>

#include <optional>

namespace tarvex {
using Json = nlohmann::ordered_json;
}

// std::optional <-> JSON: missing and null both read as nullopt; nullopt writes null.
namespace nlohmann {
template <typename T> struct adl_serializer<std::optional<T>> {
  template <typename BasicJson> static void to_json(BasicJson& json, const std::optional<T>& value) {
    if (value) json = *value;
    else json = nullptr;
  }
  template <typename BasicJson>
  static void from_json(const BasicJson& json, std::optional<T>& value) {
    if (json.is_null()) value = std::nullopt;
    else value = json.template get<T>();
  }
};
} // namespace nlohmann
