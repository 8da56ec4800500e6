// What every change of a layout ends with: the sheets are laid again, the panel and the
// canvas follow, and the change hook keeps the title's unsaved mark and the recovery copy
// in step with every edit.
import { refresh } from '../base/refresh.js';
import { recomputeLayout } from './recompute.js';
import { layout } from '../state/layout.js';

// keepPicks: an edge move keeps the picks, so the next press acts on the same sheets.
export function finishLayoutChange({ keepPicks = false } = {}) {
  if (!keepPicks) layout.selectedSheets.clear();
  recomputeLayout();
  refresh.updateSheetPanel();
  refresh.draw();
  refresh.saveToLocalStorage();
}
