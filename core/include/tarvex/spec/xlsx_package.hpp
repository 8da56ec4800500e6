#pragma once
// The fixed parts of the one-sheet workbook package and the archive around them.
#include "tarvex/spec/bytes.hpp"
#include "tarvex/spec/zip_store.hpp"

#include <string>

namespace tarvex {

inline constexpr const char *XLSX_MIME =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

// The styles part: one number format "0.000", five fonts, three fills, two borders and
// the fourteen cell formats that XS names.
extern const std::string XLSX_STYLES;

// The six parts in their order, the given worksheet among them, stored in one archive.
Bytes xlsxPackage(const std::string &worksheet, const ZipStamp &stamp);

} // namespace tarvex
