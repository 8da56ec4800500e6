/*
 * Reads and writes a Box as four JSON numbers; an edge read as NaN makes BoxTree leave that box
 * out.
 */
#include "tarvex/model/box.hpp"

#include "tarvex/record_fields.hpp"

namespace tarvex {

void to_json(Json &json, const Box &box) {
  json = Json{{"minX", box.minX}, {"minY", box.minY}, {"maxX", box.maxX}, {"maxY", box.maxY}};
}

void from_json(const Json &json, Box &box) {
  box.minX = numberOrNaN(json, "minX");
  box.minY = numberOrNaN(json, "minY");
  box.maxX = numberOrNaN(json, "maxX");
  box.maxY = numberOrNaN(json, "maxY");
}

} // namespace tarvex
