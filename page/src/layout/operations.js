// The edits behind the sheet panel's keys. Each asks the core for the slope's next layout
// state; when something moved it records an undo step, takes the new state and ends as
// every layout change does. Those a held key repeats return false when nothing moved,
// so a key held at a limit neither spins nor fills the history.
import { core } from '../base/core.js';
import { panel } from '../state/panel.js';
import { refresh } from '../base/refresh.js';
import { showIoStatus } from '../base/status.js';
import { finishLayoutChange } from './ending.js';
import { pushHistory } from './history.js';
import { context, shownSkatState } from './params.js';
import { layout } from '../state/layout.js';

const splitTooLargeMessage = (id) =>
  `Листы не разделены: скат №${id} требовал бы больше 20000 листов.`;

function take(change, options) {
  if (!change.moved || layout.layoutSkatId === null) return false;
  pushHistory();
  layout.layoutState[layout.layoutSkatId] = change.state;
  finishLayoutChange(options);
  return true;
}

// The eave and row-height keys refresh the panel even at a limit, so its greying follows.
function takeOrRefresh(change) {
  if (take(change)) return true;
  refresh.updateSheetPanel();
  return false;
}

const picked = () => [...layout.selectedSheets];

export function changeEave(dir) {
  if (!layout.layoutMaterial) return false;
  return takeOrRefresh(core.changeEave(...context(), dir));
}

export function changeRowHeight(dir) {
  if (!layout.layoutMaterial) return false;
  return takeOrRefresh(core.changeRowHeight(...context(), dir, panel.stepAll));
}

export const nudgeWholeLayout = (dx, dy) =>
  take(core.nudgeWholeLayout(shownSkatState(), dx, dy));
export const nudgeVertical = (dir) =>
  take(core.nudgeVertical(...context(), dir, panel.stepAll));
export const nudgeHorizontal = (dir) =>
  take(core.nudgeHorizontal(...context(), dir, panel.stepAll));

export function moveSelectedEdge(edge, delta) {
  const change = core.moveSelectedEdge(
    ...context(),
    layout.layoutSheets,
    picked(),
    layout.layoutWaveBase,
    edge,
    delta,
  );
  return take(change, { keepPicks: true });
}

export const setDirection = (toFirstSide) => take(core.setDirection(...context(), toFirstSide));
export const setOrient = (orient) => take(core.setOrient(...context(), orient));
export const flipStagger = () => take(core.flipStagger(...context()));
// A split that would take the slope past the sheets the engine lays is refused.
export function splitSelectedSheets() {
  const change = core.splitSelectedSheets(...context(), layout.layoutSheets, picked());
  if (change.tooLarge) showIoStatus(splitTooLargeMessage(layout.layoutSkatId), true);
  return take(change);
}
export const deleteSelectedSheets = () =>
  take(core.deleteSelectedSheets(shownSkatState(), picked()));
// Records an undo step even when there was nothing to reset.
export const resetSkatEdits = () => take(core.resetSkatEdits());
