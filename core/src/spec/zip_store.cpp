#include "tarvex/spec/zip_store.hpp"

#include "tarvex/spec/crc32.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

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

// The field held within [lo, hi]; converting a number such as 2e60 straight to an int
// would be undefined.
int bounded(const Json &json, const char *key, int fallback, int lo, int hi) {
  const auto it = json.find(key);
  if (it == json.end() || !it->is_number()) return fallback;
  const double value = it->get<double>();
  if (std::isnan(value)) return fallback;
  return static_cast<int>(
      std::clamp(std::trunc(value), static_cast<double>(lo), static_cast<double>(hi)));
}

// The ranges a DOS date and time can hold; a value past one would spill into the next
// field (a year before 1980 wrapped to a date in the 2090s).
constexpr int firstYear = 1980;
constexpr int lastYear = 2107;

// The sizes and counts a ZIP archive without its 64-bit extension can hold.
constexpr std::size_t maxEntries = 0xFFFF;
constexpr std::size_t maxNameBytes = 0xFFFF;
constexpr std::uint64_t maxArchiveBytes = 0xFFFFFFFF;

void checkLimits(const std::vector<ZipFile> &files) {
  if (files.size() > maxEntries)
    throw std::length_error("в архиве может быть не больше 65535 файлов");
  std::uint64_t total = 0;
  for (const ZipFile &file : files) {
    if (file.name.size() > maxNameBytes)
      throw std::length_error("имя файла в архиве длиннее 65535 байт");
    // Each file is written twice with its name, once with its data, plus the headers.
    total += 2 * file.name.size() + file.data.size() + 100;
  }
  if (total > maxArchiveBytes) throw std::length_error("архив больше 4 ГБ");
}

} // namespace

std::uint16_t dosTime(const ZipStamp &s) {
  return static_cast<std::uint16_t>(std::clamp(s.hours, 0, 23) * 2048 +
                                    std::clamp(s.minutes, 0, 59) * 32 +
                                    std::clamp(s.seconds, 0, 59) / 2);
}

std::uint16_t dosDate(const ZipStamp &s) {
  return static_cast<std::uint16_t>((std::clamp(s.year, firstYear, lastYear) - firstYear) * 512 +
                                    std::clamp(s.month, 1, 12) * 32 + std::clamp(s.day, 1, 31));
}

void to_json(Json &json, const ZipStamp &s) {
  json = Json{{"year", s.year},   {"month", s.month},     {"day", s.day},
              {"hours", s.hours}, {"minutes", s.minutes}, {"seconds", s.seconds}};
}

void from_json(const Json &json, ZipStamp &s) {
  const ZipStamp fallback;
  s.year = bounded(json, "year", fallback.year, firstYear, lastYear);
  s.month = bounded(json, "month", fallback.month, 1, 12);
  s.day = bounded(json, "day", fallback.day, 1, 31);
  s.hours = bounded(json, "hours", fallback.hours, 0, 23);
  s.minutes = bounded(json, "minutes", fallback.minutes, 0, 59);
  s.seconds = bounded(json, "seconds", fallback.seconds, 0, 59);
}

void from_json(const Json &json, ZipFile &file) {
  file.name = json.at("name").get<std::string>();
  const Json &data = json.at("data");
  file.data = data.is_binary() ? data.get_binary() : bytesOf(data.get<std::string>());
}

Bytes zipStore(const std::vector<ZipFile> &files, const ZipStamp &stamp) {
  checkLimits(files);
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
