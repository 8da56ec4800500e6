import { test } from 'node:test';
import assert from 'node:assert/strict';
import { core } from './core.mjs';

const triangle = [{ x: 0, y: 0 }, { x: 4, y: 0 }, { x: 4, y: 3 }];

// JSON.parse reads 1e400 as Infinity, which the native parser refuses: only here do the
// readers meet it.
test('coordinates that JSON.parse reads as Infinity count as no number, and null is said to read as 0', () => {
  const doc = JSON.parse('{"format":"tarvex-project","sets":[{"polygons":[{"points":[{"x":1e400,"y":0},{"x":4,"y":0},{"x":4,"y":3}]},{"points":[{"x":0,"y":0},{"x":4,"y":0},{"x":4,"y":3}]}]},'
    + '{"polygons":[{"points":[{"x":null,"y":0},{"x":4,"y":0},{"x":4,"y":3}]}]}]}');
  const read = core.readProject(doc, core.readSettings(null), '2026-12-17');
  assert.deepEqual(read.sets[0].polygons.map((p) => p.points), [triangle]);
  assert.deepEqual(read.sets[1].polygons.map((p) => p.points), [triangle]);
  const counts = { zeroSize: 0, unusable: 0, selfCrossing: 0, openingsLeftOut: 0, openingsOverLimit: 0, openingsUnusable: 0, openingsLostVertices: 0 };
  assert.deepEqual(read.readNotes, [{ takenAsZero: [], takenAsOne: [], ...counts, unusable: 1 }, { takenAsZero: [1], takenAsOne: [], ...counts }]);
  // The import drops such an outline whole, as the project reader does: without the vertex
  // the quad would come in as a triangle.
  const incoming = core.polysFromIncoming(JSON.parse('[{"points":[{"x":0,"y":0},{"x":-1e400,"y":0},{"x":4,"y":0},{"x":4,"y":3}]}]'), 1, 50);
  assert.deepEqual(incoming.slopes, []);
  assert.equal(incoming.unusable, 1);
});

const square = (x, y, s) => [{ x, y }, { x: x + s, y }, { x: x + s, y: y + s }, { x, y: y + s }];

test('both readers report the openings they leave out, and a set beyond the limits is refused', () => {
  const slope = { points: square(0, 0, 5), holes: [square(-2, -2, 10), square(1, 1, 1), { label: 'b', points: square(3, 3, 1) }] };
  const read = core.readProject({ format: 'tarvex-project', sets: [{ polygons: [slope] }] }, core.readSettings(null), '2026-12-17');
  assert.deepEqual(read.sets[0].polygons[0].holes.map((h) => h.label), ['c', 'b']);
  assert.equal(read.readNotes[0].openingsLeftOut, 1);
  const incoming = core.polysFromIncoming([slope], 1, 50);
  assert.deepEqual(incoming.slopes[0].holes.map((h) => h.label), ['c', 'b']);
  assert.equal(incoming.openingsLeftOut, 1);
  const many = Array.from({ length: 51 }, () => ({ points: triangle }));
  assert.deepEqual(core.readProject({ format: 'tarvex-project', sets: [{ polygons: many }] }, core.readSettings(null), '2026-12-17'),
    { refused: 'Не удалось открыть проект: в наборе 1 больше 50 скатов.' });
  assert.equal(core.MAX_HOLES(), 50);
});

test('both readers leave out rings that go round more than once, and count them', () => {
  const twice = [...square(0, 0, 4), ...square(0, 0, 4)];
  const fourTimes = [1, 2, 3, 4].flatMap(() => square(1, 1, 1));
  const slopes = [{ points: twice }, { points: square(0, 0, 5), holes: [fourTimes, square(3, 3, 1)] }];
  const read = core.readProject({ format: 'tarvex-project', sets: [{ polygons: slopes }] }, core.readSettings(null), '2026-12-17');
  assert.deepEqual(read.sets[0].polygons.map((p) => p.points), [square(0, 0, 5)]);
  assert.deepEqual([read.readNotes[0].selfCrossing, read.readNotes[0].openingsLeftOut], [1, 1]);
  const incoming = core.polysFromIncoming(slopes, 1, 50);
  assert.deepEqual(incoming.slopes.map((p) => p.holes.length), [1]);
  assert.deepEqual([incoming.selfCrossing, incoming.openingsLeftOut], [1, 1]);
  assert.deepEqual(core.contourSelfCrossings(twice, true), [0, 1, 2, 3, 4, 5, 6, 7]);
});

test('a project read through the boundary keeps ids, marks and states together', () => {
  const doc = {
    format: 'tarvex-project',
    activeSet: '1',
    meta: { orderNo: '17', orderDate: '2026-01-05' },
    sets: [{}, { polygons: [{ id: 4, points: triangle }], layoutState: { 4: { orient: 'h', gdx: ' 2 ' } } }],
  };
  const read = core.readProject(doc, core.readSettings('{"lastOrderNo":3}'), '2026-12-17');
  assert.equal(read.activeSet, 0, 'only the number 1 puts set 2 on screen, not the text');
  assert.equal(read.meta.orderNo, 17);
  assert.deepEqual(Object.keys(read.sets[1].layoutState), ['1']);
  assert.equal(read.sets[1].layoutState[1].gdx, 2);
  assert.equal(core.readProject({ format: 'x' }, core.readSettings(null), '2026-12-17'), null);
});

// Each refused call must leave the module as it was: a stack overflow inside the core
// used to throw a RangeError that leaked its allocations on every call.
test('deeply nested stored texts are unreadable, call after call', () => {
  const deep = `{"profnastil":${'['.repeat(100000)}${']'.repeat(100000)}}`;
  for (let i = 0; i < 20; i += 1) {
    assert.deepEqual(core.parseCatalog(deep), {});
    assert.deepEqual(core.readSettings(deep).customers, []);
    assert.equal(core.jsonDepthOk(deep), false);
  }
  assert.equal(core.jsonDepthOk(`${'['.repeat(64)}${']'.repeat(64)}`), true);
  assert.equal(core.jsonDepthOk(`${'['.repeat(65)}${']'.repeat(65)}`), false);
});

test('the import classifies shapes and counts what it leaves out', () => {
  assert.deepEqual(core.classifyImport({ sets: [{ polygons: [1] }] }), { sets: [[1], []] });
  assert.equal(core.classifyImport('x'), null);
  assert.deepEqual(core.skatsWord(3), '3 ската');
});
