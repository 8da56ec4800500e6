import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { clearHistory, pushHistory, redoStack, undoStack } from '../src/layout/history.js';
import { checkedSkaty, slopes } from '../src/state/slopes.js';
import { layout } from '../src/state/layout.js';
import { editor } from '../src/state/editor.js';
import { removePolygons, renumberPolygons } from '../src/slopelist/renumber.js';

const square = [{ x: 0, y: 0 }, { x: 1, y: 0 }, { x: 1, y: 1 }];

beforeEach(() => {
  slopes.polygons = [1, 2, 3, 4, 5, 6].map((id) => ({ id, points: square, color: '#d6a24c' }));
  slopes.nextId = 7;
  layout.appMode = 'editor';
  layout.computedSkaty = new Set([5, 6]);
  layout.layoutState = { 6: { gdx: 0.3 } };
  layout.layoutSkatId = 6;
  checkedSkaty.clear();
  editor.selectedId = 6;
  editor.editingId = null;
  clearHistory();
});

test('deleting slopes 2 and 5 renumbers the rest with every reference following its slope', () => {
  checkedSkaty.add(6);
  checkedSkaty.add(2);
  const shownDeleted = removePolygons([2, 5]);
  assert.equal(shownDeleted, false);
  assert.deepEqual(slopes.polygons.map((p) => p.id), [1, 2, 3, 4]);
  assert.equal(slopes.nextId, 5);
  // The former slope 6 is slope 4, with its calculated mark, state, tick and selection.
  assert.deepEqual([...layout.computedSkaty], [4]);
  assert.deepEqual(layout.layoutState, { 4: { gdx: 0.3 } });
  assert.deepEqual([...checkedSkaty], [4]);
  assert.equal(editor.selectedId, 4);
  assert.equal(layout.layoutSkatId, 4);
});

test('a deletion or a renumbering empties the undo and redo stacks', () => {
  for (const change of [() => removePolygons([1]), () => renumberPolygons()]) {
    pushHistory();
    pushHistory();
    redoStack.push({});
    change();
    assert.equal(undoStack.length, 0);
    assert.equal(redoStack.length, 0);
  }
});

test('deleting the slope on the layout screen or the edited one forgets it', () => {
  editor.editingId = 6;
  editor.currentPoints = [...square];
  assert.equal(removePolygons([6]), true);
  assert.equal(layout.layoutSkatId, null);
  assert.equal(editor.editingId, null);
  assert.deepEqual(editor.currentPoints, []);
  assert.equal(editor.selectedId, null);
});
