// The editor keeps a core answer until the call's arguments change: a contour changed in
// place, a new view or other openings must reach the core again, the same ones must not.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { digestOf } from '../src/base/digest.js';
import { rememberLast, rememberMany } from '../src/canvas/last-call.js';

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

test('answers kept by their arguments: one call each, again after a change in place or once too many are kept', () => {
  const calls = [];
  const remembered = rememberMany((points, letter) => { calls.push(letter); return calls.length; }, 2);
  const a = [{ x: 0, y: 0 }, { x: 4, y: 0 }];
  const b = [{ x: 1, y: 1 }, { x: 2, y: 2 }];
  assert.deepEqual([remembered(a, 'a'), remembered(b, 'b'), remembered(a, 'a'), remembered(structuredClone(b), 'b')], [1, 2, 1, 2]);
  a[1].x = 5;
  assert.equal(remembered(a, 'a'), 3);
  assert.equal(remembered(b, 'b'), 4);
  assert.equal(remembered(a, 'a'), 3);
});

// A dragged vertex makes a new ring at every move: what is kept for each must not be a copy
// of the ring (its JSON text kept 2 MB a move of a 100,000-vertex outline).
test('what is kept for a ring does not grow with the ring', () => {
  const remembered = rememberMany((points) => points.length, 200);
  const ring = Array.from({ length: 100000 }, (_, k) => ({ x: k / 1000, y: (k % 7) / 1000 }));
  for (let move = 0; move < 5; move++) {
    ring[500] = { x: move, y: 1 };
    assert.equal(remembered(ring, 'a'), ring.length);
  }
  const keys = remembered.keys();
  assert.equal(keys.length, 5);
  assert.ok(keys.every((key) => key.length <= 32), keys.join(' '));
});

test('data alike in text but not in value have different digests; equal data the same', () => {
  const ring = (n, at, x) => Array.from({ length: n }, (_, k) => ({ x: k === at ? x : k, y: 1 }));
  const different = [
    ['a number and its text', [1], ['1']],
    ['sums that print alike', { x: 0.1 + 0.2 }, { x: 0.3 }],
    ['one vertex of many moved by a little', ring(40001, 20000, 20000), ring(40001, 20000, 20000.0001)],
    ['the order of vertices', [{ x: 1, y: 2 }, { x: 3, y: 4 }], [{ x: 3, y: 4 }, { x: 1, y: 2 }]],
    ['text cut in another place', ['ab', 'c'], ['a', 'bc']],
    ['a character more', 'a', 'a\u0000'],
    ['nesting', [[1], 2], [[1, 2]]],
    ['null and nothing', [null], []],
    ['a field renamed', { x: 1 }, { y: 1 }],
    ['true and false', [true], [false]],
  ];
  for (const [name, a, b] of different) assert.notEqual(digestOf(a), digestOf(b), name);
  assert.equal(digestOf(ring(40001, 5, 2.5)), digestOf(structuredClone(ring(40001, 5, 2.5))));
});
