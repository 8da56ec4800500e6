/*
 * Makes the editor's functions and one constant available to JavaScript. The block runs while the
 * wasm module starts and only registers names; the work itself stays in the tarvex functions. The
 * function is given as a template argument and the string is the name the page uses, so a rename
 * in C++ leaves the page alone as long as the string stays.
 */
#include "export.hpp"
#include "export_constant.hpp"

#include "tarvex/editor.hpp"

using tarvex::wasm::exportFunction;

EMSCRIPTEN_BINDINGS(editor) {
  // The function's type is deduced from its address, so a name with overloads would need a cast to
  // pick one.
  exportFunction<&tarvex::frameView>("frameView");
  exportFunction<&tarvex::overviewView>("overviewView");
  exportFunction<&tarvex::zoomAt>("zoomAt");
  exportFunction<&tarvex::viewGrid>("viewGrid");

  exportFunction<&tarvex::axisFixFromRef>("axisFixFromRef");
  exportFunction<&tarvex::computeAxisSnap>("computeAxisSnap");
  exportFunction<&tarvex::computeVertexAlignments>("computeVertexAlignments");
  exportFunction<&tarvex::applyVertexAlignment>("applyVertexAlignment");
  exportFunction<&tarvex::clampFirstQuadrant>("clampFirstQuadrant");
  exportFunction<&tarvex::pendingTarget>("pendingTarget");
  exportFunction<&tarvex::snapDraggedVertexToAlignment>("snapDraggedVertexToAlignment");
  exportFunction<&tarvex::typedLength>("typedLength");
  exportFunction<&tarvex::typedLengthVertex>("typedLengthVertex");

  exportFunction<&tarvex::findVertexNear>("findVertexNear");
  exportFunction<&tarvex::findEdgeNear>("findEdgeNear");
  exportFunction<&tarvex::reopenAtSide>("reopenAtSide");

  exportFunction<&tarvex::contourSelfCrossings>("contourSelfCrossings");
  exportFunction<&tarvex::editHoleProblems>("editHoleProblems");
  exportFunction<&tarvex::contourProblemText>("contourProblemText");

  exportFunction<&tarvex::moveSlopeToAxes>("moveSlopeToAxes");
  exportFunction<&tarvex::transformPolygon>("transformPolygon");
  exportFunction<&tarvex::commitContour>("commitContour");

  exportFunction<&tarvex::labelNormal>("labelNormal");
  exportFunction<&tarvex::centroid>("centroid");
  exportFunction<&tarvex::edgeLabels>("edgeLabels");

  exportFunction<&tarvex::isSlopeColor>("isSlopeColor");
  exportFunction<&tarvex::displayColor>("displayColor");
  exportFunction<&tarvex::hexToRgba>("hexToRgba");
  exportFunction<&tarvex::svgThumbnail>("svgThumbnail");
  exportFunction<&tarvex::svgSlopeThumbnail>("svgSlopeThumbnail");
  exportFunction<&tarvex::crowdedFillMask>("crowdedFillMask");
  exportFunction<&tarvex::sidesCrowdRows>("sidesCrowdRows");
  // This passes the address of a value, not of a function, and so goes through the other helper.
  tarvex::wasm::exportConstant<&tarvex::CROWDED_MIN_SIDES>("CROWDED_MIN_SIDES");

  exportFunction<&tarvex::skatWord>("skatWord");
  exportFunction<&tarvex::delPopLine>("delPopLine");
  exportFunction<&tarvex::renumberMap>("renumberMap");
}
