#include "json_wire.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

using Json = nlohmann::ordered_json;

namespace tarvex::wasm {
namespace {

enum Tag : std::uint8_t {
  tagNull = 0,
  tagFalse = 2,
  tagTrue = 3,
  tagNumber = 4,
  tagString = 5,
  tagArray = 6,
  tagObject = 7,
  tagBytes = 8,
  tagPoints = 9
};

bool isNumberField(const std::pair<const std::string, Json> &field, const char *key) {
  return field.first == key && field.second.is_number();
}

// An object that is exactly {x, y} with numbers, in that order: it reads back the same.
bool isPoint(const Json &item) {
  if (!item.is_object() || item.size() != 2) return false;
  const auto &fields = item.get_ref<const Json::object_t &>();
  return isNumberField(*fields.begin(), "x") && isNumberField(*(fields.begin() + 1), "y");
}

bool isPointList(const Json &json) {
  if (json.empty()) return false;
  for (const auto &item : json)
    if (!isPoint(item)) return false;
  return true;
}

class Writer {
public:
  std::vector<std::uint8_t> bytes;

  void value(const Json &json) {
    switch (json.type()) {
    case Json::value_t::boolean:
      return tag(json.get<bool>() ? tagTrue : tagFalse);
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return number(json.get<double>());
    case Json::value_t::string:
      tag(tagString);
      return text(json.get_ref<const std::string &>());
    case Json::value_t::binary:
      return binary(json.get_binary());
    case Json::value_t::array:
      return array(json);
    case Json::value_t::object:
      return object(json);
    case Json::value_t::null:
    case Json::value_t::discarded:
      return tag(tagNull);
    }
  }

private:
  void tag(Tag t) { bytes.push_back(t); }

  void raw(const void *data, std::size_t size) {
    const auto *start = static_cast<const std::uint8_t *>(data);
    bytes.insert(bytes.end(), start, start + size);
  }

  void count(std::size_t n) {
    const auto value = static_cast<std::uint32_t>(n);
    raw(&value, sizeof value); // wasm is little-endian
  }

  void number(double value) {
    tag(tagNumber);
    raw(&value, sizeof value);
  }

  void text(const std::string &value) {
    count(value.size());
    raw(value.data(), value.size());
  }

  void binary(const Json::binary_t &value) {
    tag(tagBytes);
    count(value.size());
    raw(value.data(), value.size());
  }

  void array(const Json &json) {
    if (isPointList(json)) return points(json);
    tag(tagArray);
    count(json.size());
    for (const auto &item : json) value(item);
  }

  void points(const Json &json) {
    tag(tagPoints);
    count(json.size());
    for (const auto &item : json) {
      const auto &fields = item.get_ref<const Json::object_t &>();
      for (const auto &field : fields) {
        const double value = field.second.get<double>();
        raw(&value, sizeof value);
      }
    }
  }

  void object(const Json &json) {
    tag(tagObject);
    count(json.size());
    for (const auto &[key, item] : json.items()) {
      text(key);
      value(item);
    }
  }
};

class Reader {
public:
  explicit Reader(const std::vector<std::uint8_t> &bytes) : bytes_(bytes) {}

  Json value() {
    switch (take(1)[0]) {
    case tagNull:
      return nullptr;
    case tagFalse:
      return false;
    case tagTrue:
      return true;
    case tagNumber:
      return number();
    case tagString:
      return text();
    case tagArray:
      return array();
    case tagObject:
      return object();
    case tagBytes:
      return binary();
    case tagPoints:
      return points();
    }
    throw std::runtime_error("unknown value in a record from the page");
  }

private:
  const std::vector<std::uint8_t> &bytes_;
  std::size_t at_ = 0;

  const std::uint8_t *take(std::size_t size) {
    if (bytes_.size() - at_ < size) throw std::runtime_error("truncated record from the page");
    const std::uint8_t *start = bytes_.data() + at_;
    at_ += size;
    return start;
  }

  std::uint32_t count() {
    std::uint32_t n = 0;
    std::memcpy(&n, take(sizeof n), sizeof n);
    return n;
  }

  double number() {
    double value = 0;
    std::memcpy(&value, take(sizeof value), sizeof value);
    return value;
  }

  std::string text() {
    const std::uint32_t n = count();
    const auto *start = take(n);
    return std::string(reinterpret_cast<const char *>(start), n);
  }

  Json binary() {
    const std::uint32_t n = count();
    const auto *start = take(n);
    return Json::binary(std::vector<std::uint8_t>(start, start + n));
  }

  // Built whole and then wrapped: with every value knowing its parent, each push_back
  // on an ordered JSON array or object re-links all of its items, so building item by
  // item cost the square of the length (a ring of 100,000 points took seconds).
  Json array() {
    Json::array_t items;
    for (std::uint32_t n = count(); n > 0; --n) items.push_back(value());
    return Json(std::move(items));
  }

  Json points() {
    Json::array_t items;
    const std::uint32_t n = count();
    if ((bytes_.size() - at_) / (2 * sizeof(double)) < n)
      throw std::runtime_error("truncated record from the page");
    items.reserve(n);
    // Each point built whole, so that its coordinates know their parent as any field does.
    for (std::uint32_t i = 0; i < n; ++i) {
      const double x = number();
      const double y = number();
      items.push_back(Json(Json::object_t{{"x", x}, {"y", y}}));
    }
    return Json(std::move(items));
  }

  // The keys of one JS object are distinct, so each field is appended: looking it up first
  // scans the fields read so far, and a layout state of 20,000 sheet edits took a third of
  // a second to cross. Room is made first: an ordered object copies its members as it grows.
  Json object() {
    Json::object_t fields;
    const std::uint32_t n = count();
    fields.reserve(std::min<std::size_t>(n, bytes_.size() - at_)); // a field takes bytes
    for (std::uint32_t left = n; left > 0; --left) {
      std::string key = text();
      fields.emplace_back(std::move(key), value());
    }
    return Json(std::move(fields));
  }
};

} // namespace

std::vector<std::uint8_t> encodeJson(const Json &value) {
  Writer writer;
  writer.value(value);
  return std::move(writer.bytes);
}

Json decodeJson(const std::vector<std::uint8_t> &bytes) {
  return Reader(bytes).value();
}

} // namespace tarvex::wasm
