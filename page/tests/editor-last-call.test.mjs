// The editor keeps a core answer until the call's arguments change: a contour changed in
// place, a new view or other openings must reach the core again, the same ones must not.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { rememberLast } from '../src/editor/last-call.js';

test('asks again exactly when an argument changes, in place or not', () => {
  const calls = [];
  const remembered = rememberLast((...args) => { calls.push(args); return calls.length; });
  const points = [{ x: 0, y: 0 }, { x: 4, y: 0 }, { x: 4, y: 3 }];
  const view = { scale: 20, originX: 10, originY: 500 };
  assert.equal(remembered(points, true, view), 1);
  assert.equal(remembered(points, true, { ...view }), 1);
  assert.equal(remembered(structuredClone(points), true, view), 1);
  points[1].x = 5;
  assert.equal(remembered(points, true, view), 2);
  points.push({ x: 0, y: 3 });
  assert.equal(remembered(points, true, view), 3);
  assert.equal(remembered(points, false, view), 4);
  assert.equal(remembered(points, false, { ...view, scale: 21 }), 5);
  assert.equal(remembered(points, false, { ...view, scale: 21 }, null), 6);
  assert.equal(remembered(points, false, { ...view, scale: 21 }, undefined), 7);
  const holes = [{ label: 'b', points: [{ x: 1, y: 1 }] }];
  assert.equal(remembered(points, holes), 8);
  holes[0].label = 'c';
  assert.equal(remembered(points, holes), 9);
  assert.equal(remembered(points, [{ label: 'c', points: [{ x: 1, y: 1 }] }]), 9);
  assert.equal(remembered(points, [{ label: 'c', points: [{ x: 1, y: 1 }], extra: 1 }]), 10);
  assert.equal(remembered(points, [[1, 2]]), 11);
  assert.equal(remembered(points, [{ 0: 1, 1: 2 }]), 12);
});

test('a value that is not a number still counts as the same value', () => {
  let count = 0;
  const remembered = rememberLast(() => ++count);
  assert.equal(remembered([{ x: NaN, y: 0 }]), 1);
  assert.equal(remembered([{ x: NaN, y: 0 }]), 1);
});
