import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import {
  HISTORY_LIMIT,
  clearHistory,
  redoLayout,
  redoStack,
  undoLayout,
  undoStack,
} from '../src/layout/history.js';
import { moveSelectedEdge, nudgeHorizontal, nudgeVertical } from '../src/layout/operations.js';
import { recomputeLayout } from '../src/layout/recompute.js';
import { slopes } from '../src/state/slopes.js';
import { layout } from '../src/state/layout.js';
import { setUpLayout } from './layout_setup.mjs';

beforeEach(setUpLayout);

test('the history keeps the last 100 edits', () => {
  for (let i = 0; i < HISTORY_LIMIT + 1; i++) nudgeHorizontal(1);
  assert.equal(undoStack.length, HISTORY_LIMIT);
  for (let i = 0; i < HISTORY_LIMIT; i++) assert.equal(undoLayout(), true);
  assert.equal(undoLayout(), false);
  // the oldest snapshot went: the first shift is the one that cannot be undone
  assert.ok(Math.abs(layout.layoutState[1].gdx - 0.1) < 1e-9);
});

test('undo restores the shift and the sheet edits it cleared, redo applies it again', () => {
  recomputeLayout();
  layout.selectedSheets.add('s_0_0_0');
  moveSelectedEdge('top', 0.1);
  nudgeVertical(1);
  assert.deepEqual(layout.layoutState[1].mods, {});
  assert.equal(undoLayout(), true);
  assert.equal(layout.layoutState[1].gdy, 0);
  assert.ok('s_0_0_0' in layout.layoutState[1].mods);
  assert.equal(redoLayout(), true);
  assert.ok(Math.abs(layout.layoutState[1].gdy - 0.1) < 1e-9);
  assert.deepEqual(layout.layoutState[1].mods, {});
});

test('a new edit after an undo empties the redo list', () => {
  nudgeHorizontal(1);
  undoLayout();
  assert.equal(redoStack.length, 1);
  nudgeHorizontal(-1);
  assert.equal(redoStack.length, 0);
  assert.equal(redoLayout(), false);
});

test('one history serves the set: an undo reaches the edit made on another slope', () => {
  nudgeHorizontal(1);
  layout.layoutSkatId = 2;
  assert.equal(undoLayout(), true);
  assert.equal(layout.layoutState[1].gdx, 0);
});

test('renumbering the slopes clears the history, so no state lands on the wrong slope', () => {
  layout.layoutSkatId = 2;
  nudgeHorizontal(1);
  // slope 1 is deleted: slope 2 becomes slope 1 and takes its layout state along
  slopes.polygons = [{ ...slopes.polygons[1], id: 1 }];
  layout.layoutState = { 1: layout.layoutState[2] };
  layout.computedSkaty = new Set([1]);
  layout.layoutSkatId = 1;
  clearHistory();
  assert.equal(undoLayout(), false);
  assert.ok(Math.abs(layout.layoutState[1].gdx - 0.1) < 1e-9);
  assert.deepEqual(Object.keys(layout.layoutState), ['1']);
});
