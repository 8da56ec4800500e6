/*
 * Hands laid sheets to JS without a JSON record for each. sheetPack flattens them into one array
 * of doubles and one joined id text, which a single JS call copies into a pack; sheetsFromPack
 * builds records from a pack, and sheetsToJs does both in turn. The order of the slots and the
 * stride of 18 are repeated in C++ and JS and must change together.
 */
#include "sheet_list.hpp"

#include "tarvex/layout/sheet_box.hpp"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>

using emscripten::EM_VAL;

// The pack's numbers are copied out of the wasm heap, so they outlive the call; the ids are
// cut from one concatenated text (ids are ASCII, so bytes are chars).
EM_JS(EM_VAL, tarvex_sheet_pack,
      (const double *numbers, std::uint32_t count, const char *ids, const std::uint32_t *idEnds), {
        var stride = 18;
        var copy =
            new Float64Array(HEAPF64.subarray(numbers >> 3, (numbers >> 3) + count * stride));
        var ends = HEAPU32.subarray(idEnds >> 2, (idEnds >> 2) + count);
        var total = count > 0 ? ends[count - 1] : 0;
        var allIds = new TextDecoder().decode(HEAPU8.subarray(ids, ids + total));
        var list = [];
        var at = 0;
        for (var i = 0; i < count; i++) {
          // With ids "a1" and "b22" the ends are 2 and 5, so the cuts are 0 to 2 and 2 to 5.
          list.push(allIds.substring(at, ends[i]));
          at = ends[i];
        }
        return Emval.toHandle({numbers : copy, ids : list});
      });

EM_JS(EM_VAL, tarvex_sheets_from_pack, (EM_VAL packHandle), {
  var pack = Emval.toValue(packHandle);
  var n = pack.numbers;
  var ids = pack.ids;
  var sheets = [];
  for (var i = 0; i < ids.length; i++) {
    // Sheet 2 starts at slot 36, so its corners fill slots 40 to 47.
    var k = i * 18;
    var sheet = {
      id : ids[i],
      column : n[k],
      course : n[k + 1],
      length : n[k + 2],
      width : n[k + 3],
      corners : [
        {x : n[k + 4], y : n[k + 5]}, {x : n[k + 6], y : n[k + 7]}, {x : n[k + 8], y : n[k + 9]},
        {x : n[k + 10], y : n[k + 11]}
      ],
      atTop : n[k + 12] != 0
    };
    // An unedited sheet has no such field at all. Slots 14 to 17, the box, are not copied into the
    // record.
    if (n[k + 13] != 0) sheet.edited = true;
    sheets.push(sheet);
  }
  return Emval.toHandle(sheets);
});

// Only a pack as sheetPack makes it can be read: its numbers a Float64Array holding a
// full stride for each id.
EM_JS(bool, tarvex_is_sheet_pack, (EM_VAL packHandle), {
  var pack = Emval.toValue(packHandle);
  if (pack == null || typeof pack != "object") return false;
  if (!(pack.numbers instanceof Float64Array) || !Array.isArray(pack.ids)) return false;
  return pack.numbers.length >= pack.ids.length * 18;
});

namespace tarvex::wasm {

emscripten::val sheetPack(const std::vector<Sheet> &sheets) {
  std::vector<double> numbers;
  numbers.reserve(sheets.size() * PACK_STRIDE);
  std::string ids;
  std::vector<std::uint32_t> idEnds;
  idEnds.reserve(sheets.size());
  for (const auto &sheet : sheets) {
    // Slots 0 to 3; the corners then take 4 to 11, the two flags 12 and 13, and the box 14 to 17.
    numbers.insert(numbers.end(), {static_cast<double>(sheet.column),
                                   static_cast<double>(sheet.course), sheet.length, sheet.width});
    for (std::size_t k = 0; k < 4; ++k) // every laid sheet has four corners
      numbers.insert(numbers.end(), {sheet.corners.at(k).x, sheet.corners.at(k).y});
    const Box b = boxOf(sheet);
    numbers.insert(numbers.end(), {sheet.atTop ? 1.0 : 0.0, sheet.edited ? 1.0 : 0.0, b.minX,
                                   b.maxX, b.minY, b.maxY});
    ids += sheet.id;
    // The end is taken after the id is appended, so each id starts where the one before it ended.
    idEnds.push_back(static_cast<std::uint32_t>(ids.size()));
  }
  // The JS side copies during the call, so the local buffers may go afterwards. take_ownership
  // makes the val release the new handle.
  return emscripten::val::take_ownership(tarvex_sheet_pack(
      numbers.data(), static_cast<std::uint32_t>(sheets.size()), ids.data(), idEnds.data()));
}

bool isSheetPack(const emscripten::val &pack) {
  return tarvex_is_sheet_pack(pack.as_handle());
}

// Does not check the pack: a value from the page must pass isSheetPack first.
emscripten::val sheetsFromPack(const emscripten::val &pack) {
  return emscripten::val::take_ownership(tarvex_sheets_from_pack(pack.as_handle()));
}

emscripten::val sheetsToJs(const std::vector<Sheet> &sheets) {
  // The pack comes straight from sheetPack, so it needs no check.
  return sheetsFromPack(sheetPack(sheets));
}

} // namespace tarvex::wasm
