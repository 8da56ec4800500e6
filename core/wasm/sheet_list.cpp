#include "sheet_list.hpp"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>

using emscripten::EM_VAL;

namespace {
// Per sheet: column, course, length, width, the four corners' x and y, atTop, edited,
// and the length of its id in the concatenated ids (ids are ASCII, so bytes are chars).
constexpr std::size_t numbersPerSheet = 15;
} // namespace

EM_JS(EM_VAL, tarvex_sheets_to_js,
      (const double *numbers, const char *ids, std::uint32_t idsLength, std::uint32_t count), {
        var n = HEAPF64.subarray(numbers >> 3, (numbers >> 3) + count * 15);
        var allIds = new TextDecoder().decode(HEAPU8.subarray(ids, ids + idsLength));
        var sheets = [];
        var idAt = 0;
        for (var i = 0; i < count; i++) {
          var k = i * 15;
          var idEnd = idAt + n[k + 14];
          var sheet = {
            id : allIds.substring(idAt, idEnd),
            column : n[k],
            course : n[k + 1],
            length : n[k + 2],
            width : n[k + 3],
            corners : [
              {x : n[k + 4], y : n[k + 5]}, {x : n[k + 6], y : n[k + 7]},
              {x : n[k + 8], y : n[k + 9]}, {x : n[k + 10], y : n[k + 11]}
            ],
            atTop : n[k + 12] != 0
          };
          if (n[k + 13] != 0) sheet.edited = true;
          sheets.push(sheet);
          idAt = idEnd;
        }
        return Emval.toHandle(sheets);
      });

namespace tarvex::wasm {

emscripten::val sheetsToJs(const std::vector<Sheet> &sheets) {
  std::vector<double> numbers;
  numbers.reserve(sheets.size() * numbersPerSheet);
  std::string ids;
  for (const auto &sheet : sheets) {
    numbers.insert(numbers.end(), {static_cast<double>(sheet.column),
                                   static_cast<double>(sheet.course), sheet.length, sheet.width});
    for (std::size_t k = 0; k < 4; ++k) // every laid sheet has four corners
      numbers.insert(numbers.end(), {sheet.corners.at(k).x, sheet.corners.at(k).y});
    numbers.insert(numbers.end(), {sheet.atTop ? 1.0 : 0.0, sheet.edited ? 1.0 : 0.0,
                                   static_cast<double>(sheet.id.size())});
    ids += sheet.id;
  }
  return emscripten::val::take_ownership(
      tarvex_sheets_to_js(numbers.data(), ids.data(), static_cast<std::uint32_t>(ids.size()),
                          static_cast<std::uint32_t>(sheets.size())));
}

} // namespace tarvex::wasm
