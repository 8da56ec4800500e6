import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { undoLayout, redoLayout, undoStack } from '../src/layout/history.js';
import * as ops from '../src/layout/operations.js';
import { activeRowHeight } from '../src/layout/params.js';
import { recomputeLayout } from '../src/layout/recompute.js';
import { invalidateLayoutFor, isComputed, layout } from '../src/state/layout.js';
import { calls, resetCalls, setUpLayout } from './layout_setup.mjs';

// Slope 1 laid (one sheet s_0_0_0 from -0.05 to 5.0) and that sheet picked.
function setUpPicked() {
  setUpLayout();
  recomputeLayout();
  layout.selectedSheets.add('s_0_0_0');
}

beforeEach(setUpPicked);

const once = { draw: 1, updateSheetPanel: 1, saveToLocalStorage: 1 };
const never = { draw: 0, updateSheetPanel: 0, saveToLocalStorage: 0 };

const moving = [
  ['shift up', () => ops.nudgeVertical(1)],
  ['shift right', () => ops.nudgeHorizontal(1)],
  ['whole-layout shift', () => ops.nudgeWholeLayout(0.2, 0)],
  ['top edge up', () => ops.moveSelectedEdge('top', 0.1)],
  ['eave down', () => ops.changeEave(-1)],
  ['row height down', () => ops.changeRowHeight(-1)],
  ['direction to the other side', () => ops.setDirection(false)],
  ['split', () => ops.splitSelectedSheets()],
  ['delete', () => ops.deleteSelectedSheets()],
  ['reset', () => ops.resetSkatEdits()],
];

for (const [name, action] of moving) {
  test(`${name}: one undo step and one common ending`, () => {
    assert.equal(action(), true);
    assert.equal(undoStack.length, 1);
    assert.deepEqual(calls, once);
  });
}

const still = [
  ['direction already in force', () => ops.setDirection(true)],
  ['orientation outside siding', () => ops.setOrient('h')],
  ['stagger flip without a stagger', () => ops.flipStagger()],
  ['edge move with nothing picked', () => (layout.selectedSheets.clear(), ops.moveSelectedEdge('top', 0.1))],
  ['split of a sheet that is not laid', () => (layout.selectedSheets = new Set(['s_9_0_0']), ops.splitSelectedSheets())],
];

for (const [name, action] of still) {
  test(`${name}: nothing recorded, nothing redrawn`, () => {
    assert.equal(action(), false);
    assert.equal(undoStack.length, 0);
    assert.deepEqual(calls, never);
  });
}

test('a row-height press at the limit only refreshes the panel', () => {
  assert.equal(ops.changeRowHeight(1), false);
  assert.equal(activeRowHeight(), 8);
  assert.equal(undoStack.length, 0);
  assert.deepEqual(calls, { ...never, updateSheetPanel: 1 });
});

test('undo and redo end as every change does', () => {
  ops.nudgeVertical(1);
  resetCalls();
  undoLayout();
  assert.deepEqual(calls, once);
  resetCalls();
  redoLayout();
  assert.deepEqual(calls, once);
});

test('an edge move keeps the picks; other edits clear them', () => {
  ops.moveSelectedEdge('top', 0.1);
  assert.deepEqual([...layout.selectedSheets], ['s_0_0_0']);
  ops.nudgeVertical(1);
  assert.equal(layout.selectedSheets.size, 0);
});

test('presses stop at the longest sheet and then record nothing', () => {
  const lengths = [];
  while (ops.moveSelectedEdge('top', 0.1)) lengths.push(layout.layoutSheets[0].length);
  assert.equal(lengths.length, 30);
  assert.ok(Math.abs(lengths.at(-1) - 8) < 1e-9);
  assert.equal(undoStack.length, 30);
});

test('the recompute lays the edits over the slope and drops picks of vanished sheets', () => {
  ops.splitSelectedSheets();
  layout.selectedSheets = new Set(['s_0_0_0_b', 's_0_0_0']);
  recomputeLayout();
  assert.deepEqual(
    layout.layoutSheets.map((s) => [s.id, Math.round(s.length * 1000) / 1000]),
    [
      ['s_0_0_0_b', 0.5],
      ['s_0_0_0_t', 4.7],
    ],
  );
  assert.deepEqual([...layout.selectedSheets], ['s_0_0_0_b']);
});

test('without a material the sheets go and the wave base stays', () => {
  layout.layoutWaveBase = 1.25;
  layout.layoutMaterial = null;
  recomputeLayout();
  assert.deepEqual(layout.layoutSheets, []);
  assert.equal(layout.layoutWaveBase, 1.25);
});

test('invalidating a slope drops its mark and state and leaves the others', () => {
  invalidateLayoutFor(3);
  assert.deepEqual(Object.keys(layout.layoutState), ['1', '2']);
  invalidateLayoutFor(2);
  assert.equal(isComputed(2), false);
  assert.deepEqual(Object.keys(layout.layoutState), ['1']);
  assert.equal(isComputed(1), true);
});
