// "The project changed": every change of the open project ends here. The change hook runs
// first (the title 300 ms later, the recovery copy 1500 ms later), then the slope list, the
// controls and the canvas are drawn again. The list and the deletion, which this module
// imports, and the sets, which the change hook reads, reach it through
// `refresh.projectChanged`.
import { saveToLocalStorage } from '../project/recovery.js';
import { renderList } from '../slopelist/list.js';
import { updateUI } from './ui.js';
import { draw } from '../canvas/view.js';

// `redrawCanvas` replaces the plain redraw when the change also reframes the view.
export function projectChanged(redrawCanvas = draw) {
  saveToLocalStorage();
  renderList();
  updateUI();
  redrawCanvas();
}
