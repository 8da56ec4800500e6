import { test } from 'node:test';
import assert from 'node:assert/strict';
import { core } from './core.mjs';

// A set's stored material comes back from the core as it was sent, so lists inside it show
// what the byte stream between the page and the core does to them, both ways.
const material = core.factoryCatalog().metallocherepitsa[0];
const echo = (list) => core.setFromFile({ material: { groupKey: 'metallocherepitsa', params: { ...material, list } } }).material.list;

test('lists of points and lists that only look like them cross unchanged', () => {
  const cases = [
    ['points', [{ x: 0, y: 0 }, { x: 0.1 + 0.2, y: -1e-300 }, { x: 5e-324, y: 1.7976931348623157e308 }]],
    ['one point', [{ x: 1, y: 2 }]],
    ['a point with a third field', [{ x: 1, y: 2 }, { x: 3, y: 4, label: 'a' }]],
    ['a point with its keys the other way round', [{ x: 1, y: 2 }, { y: 4, x: 3 }]],
    ['a coordinate given as text', [{ x: 1, y: 2 }, { x: '3', y: 4 }]],
    ['a point without y', [{ x: 1, y: 2 }, { x: 3 }]],
    ['a list in place of a point', [{ x: 1, y: 2 }, [3, 4]]],
    ['a missing point', [{ x: 1, y: 2 }, null]],
    ['an empty list', []],
  ];
  for (const [name, list] of cases) {
    const back = echo(list);
    assert.deepEqual(back, list, name);
    back.forEach((item, i) => {
      if (item && typeof item === 'object') assert.deepEqual(Object.keys(item), Object.keys(list[i]), `${name}: keys in order`);
    });
  }
});

test('numbers a point may hold keep their values both ways', () => {
  const back = echo([{ x: -0, y: NaN }, { x: Infinity, y: -Infinity }]);
  assert.ok(Object.is(back[0].x, -0));
  assert.ok(Number.isNaN(back[0].y));
  assert.deepEqual(back[1], { x: Infinity, y: -Infinity });
});
