#include "tarvex/spec/zip_store.hpp"

#include "tarvex/spec/crc32.hpp"

#include <cstdint>

namespace tarvex {
namespace {

constexpr std::uint16_t VERSION = 20;
constexpr std::uint16_t UTF8_NAME = 0x0800;

struct Writer {
  Bytes &out;
  void u16(std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
  }
  void u32(std::uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  }
  void raw(const std::string &s) { out.insert(out.end(), s.begin(), s.end()); }
  void raw(const Bytes &b) { out.insert(out.end(), b.begin(), b.end()); }
};

struct Entry {
  const ZipFile &file;
  std::uint32_t crc;
  std::uint32_t offset;
};

// The fields that the local and the central header share, from "version needed" on.
void commonFields(Writer &w, const Entry &e, const ZipStamp &stamp) {
  w.u16(VERSION);
  w.u16(UTF8_NAME);
  w.u16(0); // stored
  w.u16(dosTime(stamp));
  w.u16(dosDate(stamp));
  w.u32(e.crc);
  w.u32(static_cast<std::uint32_t>(e.file.data.size()));
  w.u32(static_cast<std::uint32_t>(e.file.data.size()));
  w.u16(static_cast<std::uint32_t>(e.file.name.size()));
  w.u16(0); // extra field
}

void localRecord(Writer &w, const Entry &e, const ZipStamp &stamp) {
  w.u32(0x04034b50);
  commonFields(w, e, stamp);
  w.raw(e.file.name);
  w.raw(e.file.data);
}

void centralHeader(Writer &w, const Entry &e, const ZipStamp &stamp) {
  w.u32(0x02014b50);
  w.u16(VERSION); // made by: host system 0, version 2.0
  commonFields(w, e, stamp);
  w.u16(0); // comment
  w.u16(0); // disk number start
  w.u16(0); // internal attributes
  w.u32(0); // external attributes
  w.u32(e.offset);
  w.raw(e.file.name);
}

void endRecord(Writer &w, std::size_t count, std::uint32_t size, std::uint32_t offset) {
  w.u32(0x06054b50);
  w.u16(0);
  w.u16(0);
  w.u16(static_cast<std::uint32_t>(count));
  w.u16(static_cast<std::uint32_t>(count));
  w.u32(size);
  w.u32(offset);
  w.u16(0);
}

int number(const Json &json, const char *key, int fallback) {
  const auto it = json.find(key);
  return it != json.end() && it->is_number() ? it->get<int>() : fallback;
}

} // namespace

std::uint16_t dosTime(const ZipStamp &s) {
  return static_cast<std::uint16_t>(s.hours * 2048 + s.minutes * 32 + s.seconds / 2);
}

std::uint16_t dosDate(const ZipStamp &s) {
  return static_cast<std::uint16_t>((s.year - 1980) * 512 + s.month * 32 + s.day);
}

void to_json(Json &json, const ZipStamp &s) {
  json = Json{{"year", s.year},   {"month", s.month},     {"day", s.day},
              {"hours", s.hours}, {"minutes", s.minutes}, {"seconds", s.seconds}};
}

void from_json(const Json &json, ZipStamp &s) {
  const ZipStamp fallback;
  s.year = number(json, "year", fallback.year);
  s.month = number(json, "month", fallback.month);
  s.day = number(json, "day", fallback.day);
  s.hours = number(json, "hours", fallback.hours);
  s.minutes = number(json, "minutes", fallback.minutes);
  s.seconds = number(json, "seconds", fallback.seconds);
}

void from_json(const Json &json, ZipFile &file) {
  file.name = json.at("name").get<std::string>();
  const Json &data = json.at("data");
  file.data = data.is_binary() ? data.get_binary() : bytesOf(data.get<std::string>());
}

Bytes zipStore(const std::vector<ZipFile> &files, const ZipStamp &stamp) {
  Bytes out;
  Writer w{out};
  std::vector<Entry> entries;
  entries.reserve(files.size());
  for (const ZipFile &file : files) {
    entries.push_back({file, crc32(file.data), static_cast<std::uint32_t>(out.size())});
    localRecord(w, entries.back(), stamp);
  }
  const auto centralStart = static_cast<std::uint32_t>(out.size());
  for (const Entry &e : entries) centralHeader(w, e, stamp);
  endRecord(w, files.size(), static_cast<std::uint32_t>(out.size()) - centralStart, centralStart);
  return out;
}

} // namespace tarvex
