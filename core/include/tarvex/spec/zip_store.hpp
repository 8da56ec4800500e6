#pragma once
// A ZIP archive whose entries are stored uncompressed, all with one time stamp.
#include "tarvex/json.hpp"
#include "tarvex/spec/bytes.hpp"

#include <string>
#include <vector>

namespace tarvex {

// Local time of the archive. The core reads no clock: the caller passes it in.
struct ZipStamp {
  int year = 1980;
  int month = 1;
  int day = 1;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
};

// Text data is stored as its UTF-8 bytes; the name is UTF-8 and flagged as such.
struct ZipFile {
  std::string name;
  Bytes data;
};

void to_json(Json &json, const ZipStamp &stamp);
void from_json(const Json &json, ZipStamp &stamp);
// data may be text or bytes
void from_json(const Json &json, ZipFile &file);

std::uint16_t dosTime(const ZipStamp &stamp);
std::uint16_t dosDate(const ZipStamp &stamp);

// Local records in the given order, the central directory in the same order, the end record.
// The stamp is held within what a DOS date and time can hold (years 1980 to 2107).
// Throws std::length_error, before writing anything, for more than 65,535 files, a name
// longer than 65,535 bytes or an archive past 4 GiB, which the format cannot hold.
Bytes zipStore(const std::vector<ZipFile> &files, const ZipStamp &stamp);

} // namespace tarvex
