// The editor keeps a core answer until the call's arguments change: a contour changed in
// place, a new view or other openings must reach the core again, the same ones must not.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { rememberByText, rememberLast } from '../src/editor/last-call.js';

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

test('answers kept by their arguments\' text: one call each, again after a change in place or once too many are kept', () => {
  const calls = [];
  const remembered = rememberByText((points, letter) => { calls.push(letter); return calls.length; }, 2);
  const a = [{ x: 0, y: 0 }, { x: 4, y: 0 }];
  const b = [{ x: 1, y: 1 }, { x: 2, y: 2 }];
  assert.deepEqual([remembered(a, 'a'), remembered(b, 'b'), remembered(a, 'a'), remembered(structuredClone(b), 'b')], [1, 2, 1, 2]);
  a[1].x = 5;
  assert.equal(remembered(a, 'a'), 3);
  assert.equal(remembered(b, 'b'), 4);
  assert.equal(remembered(a, 'a'), 3);
});
