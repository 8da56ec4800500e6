// The two endings of a change. "The editor's working state changed" (the contour, the
// selection, the openings session, the vertex move panel): the controls and the canvas are
// drawn again. "The project changed": every change of the open project ends here; the
// change hook runs first (the title 300 ms later, the recovery copy 1500 ms later), then
// the slope list, and the editor's ending. The areas below the editor that change the
// project (the list, the deletion, the layout session, the set's material, the switch of
// sets) reach it through `refresh.projectChanged`.
import { saveToLocalStorage } from '../project/recovery.js';
import { renderList } from '../slopelist/list.js';
import { updateUI } from './ui.js';
import { draw } from '../canvas/view.js';

// `redrawCanvas` replaces the plain redraw when the change also reframes the view.
export function editorChanged(redrawCanvas = draw) {
  updateUI();
  redrawCanvas();
}

export function projectChanged(redrawCanvas = draw) {
  saveToLocalStorage();
  renderList();
  editorChanged(redrawCanvas);
}
