import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { core } from '../src/base/core.js';
import { closeContour, commitCurrentIfAny, editedHoles } from '../src/editor/commit.js';
import { clearContour, editor } from '../src/state/editor.js';
import { slopes } from '../src/state/slopes.js';
import { layout } from '../src/state/layout.js';

const opening = () => ({ label: 'b', points: [{ x: 2, y: 1 }, { x: 3, y: 1 }, { x: 3, y: 2 }] });
const rect = (x0, x1) => [{ x: x0, y: 0 }, { x: x1, y: 0 }, { x: x1, y: 4 }, { x: x0, y: 4 }];

beforeEach(() => {
  slopes.polygons = [{ id: 1, points: rect(0, 6), color: '#d6a24c', holes: [opening()] }];
  slopes.nextId = 2;
  layout.computedSkaty = new Set([1]);
  layout.layoutState = { 1: {} };
  clearContour();
  editor.holeSession = null;
  editor.drawingHoleFor = null;
});

// The left side dragged 1 m inwards, then the outline closed again: it moves onto the axes
// and its opening must move with it, or it would be stored 1 m off.
test('re-closing an edited outline carries its openings to the axes and the commit stores them there', () => {
  editor.editingId = 1;
  editor.currentPoints = rect(1, 6);
  editor.currentClosed = false;
  closeContour();
  assert.deepEqual(editor.currentPoints, rect(0, 5));
  assert.deepEqual(editedHoles(slopes.polygons[0])[0].points, [{ x: 1, y: 1 }, { x: 2, y: 1 }, { x: 2, y: 2 }]);
  assert.equal(core.contourProblemText(editor.currentPoints, true, editedHoles(slopes.polygons[0])), '');
  commitCurrentIfAny();
  const [skat] = slopes.polygons;
  assert.deepEqual(skat.points, rect(0, 5));
  assert.deepEqual(skat.holes, [{ label: 'b', points: [{ x: 1, y: 1 }, { x: 2, y: 1 }, { x: 2, y: 2 }] }]);
  assert.equal(layout.computedSkaty.has(1), false);
});

test('an unchanged edit keeps the calculated mark; cancelling drops the working copies', () => {
  editor.editingId = 1;
  editor.currentPoints = rect(0, 6);
  editor.currentClosed = true;
  commitCurrentIfAny();
  assert.equal(layout.computedSkaty.has(1), true);
  clearContour();
  assert.equal(editor.editHoles, null);
  assert.deepEqual(slopes.polygons[0].holes, [opening()]);
});

test('a new outline without area, or one past 50 slopes, is not stored', () => {
  editor.currentPoints = [{ x: 0, y: 0 }, { x: 2, y: 0 }, { x: 4, y: 0 }];
  commitCurrentIfAny();
  assert.equal(slopes.polygons.length, 1);
  slopes.polygons = Array.from({ length: 50 }, (_, i) => ({ id: i + 1, points: rect(0, 1), color: '#d6a24c' }));
  editor.currentPoints = rect(0, 2);
  commitCurrentIfAny();
  assert.equal(slopes.polygons.length, 50);
});

test('a new outline gets the next id and its palette colour', () => {
  slopes.nextId = 10;
  editor.currentPoints = rect(3, 5);
  commitCurrentIfAny();
  assert.deepEqual(slopes.polygons[1], { id: 10, points: rect(0, 2), color: '#5b9bd5' });
  assert.equal(slopes.nextId, 11);
});
