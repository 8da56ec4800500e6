import { test } from 'node:test';
import assert from 'node:assert/strict';
import { core } from './core.mjs';

test('the view arithmetic crosses to the page as plain records', () => {
  assert.deepEqual(core.frameView([{ x: 10, y: 0 }, { x: 10, y: 5 }], 1100, 700, null),
    { scale: 70, originX: 100, originY: 600 });
  assert.equal(core.frameView([], 1100, 700, null), null);
  assert.deepEqual(core.zoomAt({ scale: 400, originX: 1, originY: 2 }, 5, 5, 1.1),
    { scale: 400, originX: 1, originY: 2 });
  const grid = core.viewGrid({ scale: 40, originX: 100, originY: 600 }, 560, 700);
  assert.deepEqual(grid.xs[5], { at: 5, major: true });
  assert.deepEqual(grid.tickXs, [5, 10]);
});
