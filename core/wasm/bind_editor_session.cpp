/*
 * Registers the functions of the hole session and the vertex move panel for calls from JavaScript.
 * The block keeps no state and calls none of them; a function added to these headers stays out of
 * the page's reach until it is registered with a line like these.
 */
#include "export.hpp"

#include "tarvex/editor/hole_session.hpp"
#include "tarvex/editor/hole_session_hits.hpp"
#include "tarvex/editor/vertex_move_panel.hpp"

using tarvex::wasm::exportFunction;

EMSCRIPTEN_BINDINGS(editor_session) {
  exportFunction<&tarvex::sessionHoleProblems>("sessionHoleProblems");
  exportFunction<&tarvex::sessionErrorText>("sessionErrorText");
  exportFunction<&tarvex::sessionNextLetter>("sessionNextLetter");
  exportFunction<&tarvex::sessionLetterRefusal>("sessionLetterRefusal");
  exportFunction<&tarvex::sessionAddRing>("sessionAddRing");
  exportFunction<&tarvex::sessionSaveRefusal>("sessionSaveRefusal");
  exportFunction<&tarvex::findSessionHoleVertexNear>("findSessionHoleVertexNear");
  exportFunction<&tarvex::sessionHoleAt>("sessionHoleAt");
  exportFunction<&tarvex::alignHoleVertex>("alignHoleVertex");
  exportFunction<&tarvex::vertexMovePanelPlace>("vertexMovePanelPlace");
  exportFunction<&tarvex::panelInsideStage>("panelInsideStage");
}
