#pragma once
// The bill of materials as a one-sheet workbook: the rows of the printed page, numbers in
// the format "0.000", totals as SUM formulas with their values cached beside them.
#include "tarvex/material/material.hpp"
#include "tarvex/project/meta.hpp"
#include "tarvex/spec/bytes.hpp"
#include "tarvex/spec/spec_data.hpp"
#include "tarvex/spec/worksheet.hpp"
#include "tarvex/spec/zip_store.hpp"

#include <string>
#include <vector>

namespace tarvex {

// today is an ISO date; it is printed in the footer.
std::vector<SheetRow> specSheetRows(const SpecData &spec, const Material &material,
                                    const std::string &groupKey, const ProjectMeta &meta,
                                    const std::string &today);

Bytes buildSpecXlsx(const SpecData &spec, const Material &material, const std::string &groupKey,
                    const ProjectMeta &meta, const std::string &today, const ZipStamp &stamp);

} // namespace tarvex
