#include "js_value.hpp"

#include <cstdint>
#include <string>
#include <vector>

using emscripten::val;
using Json = nlohmann::ordered_json;

namespace tarvex::wasm {
namespace {

Json arrayToJson(const val& value) {
  Json out = Json::array();
  const auto length = value["length"].as<unsigned>();
  for (unsigned i = 0; i < length; ++i) out.push_back(toJson(value[i]));
  return out;
}

Json objectToJson(const val& value) {
  Json out = Json::object();
  const val keys = val::global("Object").call<val>("keys", value);
  const auto length = keys["length"].as<unsigned>();
  for (unsigned i = 0; i < length; ++i) {
    const auto key = keys[i].as<std::string>();
    const val field = value[key];
    if (field.isUndefined()) continue; // an undefined field counts as missing
    out[key] = toJson(field);
  }
  return out;
}

Json bytesToJson(const val& value) {
  return Json::binary(emscripten::convertJSArrayToNumberVector<std::uint8_t>(value));
}

val bytesToJs(const Json::binary_t& bytes) {
  val view = val(emscripten::typed_memory_view(bytes.size(), bytes.data()));
  return val::global("Uint8Array").new_(view); // a copy: the view dies with the record
}

} // namespace

Json toJson(const val& value) {
  if (value.isNull() || value.isUndefined()) return nullptr;
  if (value.isNumber()) return value.as<double>();
  if (value.isString()) return value.as<std::string>();
  if (value.isTrue()) return true;
  if (value.isFalse()) return false;
  if (value.isArray()) return arrayToJson(value);
  if (value.instanceof(val::global("Uint8Array"))) return bytesToJson(value);
  return objectToJson(value);
}

val toJs(const Json& value) {
  switch (value.type()) {
  case Json::value_t::null:
  case Json::value_t::discarded:
    return val::null();
  case Json::value_t::boolean:
    return val(value.get<bool>());
  case Json::value_t::number_integer:
  case Json::value_t::number_unsigned:
  case Json::value_t::number_float:
    return val(value.get<double>());
  case Json::value_t::string:
    return val(value.get_ref<const std::string&>());
  case Json::value_t::binary:
    return bytesToJs(value.get_binary());
  case Json::value_t::array: {
    val out = val::array();
    for (const auto& item : value) out.call<void>("push", toJs(item));
    return out;
  }
  case Json::value_t::object: {
    val out = val::object();
    for (const auto& [key, item] : value.items()) out.set(key, toJs(item));
    return out;
  }
  }
  return val::undefined();
}

} // namespace tarvex::wasm
