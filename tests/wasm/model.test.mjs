import { test } from 'node:test';
import assert from 'node:assert/strict';
import { core } from './core.mjs';
import { runFixtures } from './fixtures.mjs';

runFixtures('model');

const square = [{ x: 0, y: 0 }, { x: 1, y: 0 }, { x: 1, y: 1 }, { x: 0, y: 1 }];

test('openings keep only finite coordinates from the page', () => {
  const ring = [...square, { x: NaN, y: 0.5 }, { x: 0.5, y: Infinity }, { x: 0.5 }];
  assert.deepEqual(core.normalizeHoles([ring]), [{ label: 'b', points: square }]);
  const broken = [{ x: 0, y: 0 }, { x: 1, y: NaN }, { x: 1, y: 1 }, { x: 2, y: 2 }];
  assert.deepEqual(core.normalizeHoles([broken]), []);
});

test('a slope without openings has no holes field', () => {
  assert.deepEqual(core.holeRings({ id: 1, points: square, color: '#d6a24c' }), []);
  assert.deepEqual(core.holeRings(undefined), []);
});

test('missing arguments read as not given', () => {
  assert.equal(core.holeNumber(undefined), 1);
  assert.equal(core.nextHoleLabel(undefined), 'b');
  assert.equal(core.isDegenerateRing(undefined), true);
  const withMidpoint = [{ x: 0, y: 0 }, { x: 0.5, y: 0 }, ...square.slice(1)];
  assert.deepEqual(core.removeCollinearPoints(withMidpoint, undefined), square);
});

test('constants come back as fresh copies', () => {
  core.PALETTE().push('#000000');
  assert.equal(core.PALETTE().length, 8);
});

test('a negative opening index is an Error in the boundary\'s words', () => {
  assert.throws(() => core.holeLetter(-1), { name: 'Error', message: 'holeLetter: аргумент 1: нужен номер выреза от 0' });
  assert.equal(core.holeLetter(0), 'b');
});
