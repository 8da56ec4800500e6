// Undo and redo of layout changes: snapshots of the whole layout state of the set on
// screen, so an undo restores the state before the last edit on whichever slope it was.
import { finishLayoutChange } from './ending.js';
import { layout } from '../state/layout.js';

export const HISTORY_LIMIT = 100;
export const undoStack = [];
export const redoStack = [];

export const snapshotLayoutState = () => JSON.parse(JSON.stringify(layout.layoutState));

export function pushHistory() {
  undoStack.push(snapshotLayoutState());
  if (undoStack.length > HISTORY_LIMIT) undoStack.shift();
  redoStack.length = 0; // a fresh edit ends the redo branch
}

// Snapshots name slopes by id, so the slope list calls this whenever it renumbers them:
// an undo would otherwise put layout states on the wrong slopes.
export function clearHistory() {
  undoStack.length = 0;
  redoStack.length = 0;
}

function travel(from, to) {
  if (from.length === 0) return false;
  to.push(snapshotLayoutState());
  layout.layoutState = from.pop();
  finishLayoutChange();
  return true;
}

export const undoLayout = () => travel(undoStack, redoStack);
export const redoLayout = () => travel(redoStack, undoStack);
