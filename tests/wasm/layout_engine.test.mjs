import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { core } from './core.mjs';

const fixturesDir = new URL('../fixtures/layout/', import.meta.url);
const fixtures = readdirSync(fixturesDir)
  .filter((name) => name.endsWith('.json'))
  .map((name) => ({ name, ...JSON.parse(readFileSync(new URL(name, fixturesDir), 'utf8')) }));

for (const fixture of fixtures) {
  test(`layoutSkat gives the native sheets for ${fixture.name}`, () => {
    const sheets = core.layoutSkat(fixture.points, fixture.params, fixture.holes ?? null);
    assert.ok(Array.isArray(sheets));
    assert.deepEqual([...sheets], fixture.expected.sheets);
    assert.equal('waveBase' in sheets, 'waveBase' in fixture.expected);
    assert.equal(sheets.waveBase, fixture.expected.waveBase);
  });
}

test('layoutSkat lays nothing and carries no waveBase for a missing or endless outline or record', () => {
  const params = fixtures.find((f) => f.expected.sheets.length > 0).params;
  const endless = [{ x: 0, y: 0 }, { x: 1, y: 0 }, { x: 1, y: Infinity }];
  for (const [points, record] of [[null, params], [[{ x: 0, y: 0 }], params], [[{ x: 0, y: 0 }, { x: 1, y: 0 }, { x: 1, y: 1 }], undefined], [endless, params]]) {
    const sheets = core.layoutSkat(points, record, []);
    assert.equal(sheets.length, 0);
    assert.ok(!('waveBase' in sheets));
  }
});

test('layoutSkat skips opening entries that are not rings', () => {
  const fixture = fixtures.find((f) => f.name === 'hip_with_dormer_opening.json');
  const sheets = core.layoutSkat(fixture.points, fixture.params, [...fixture.holes, null, { x: 1 }]);
  assert.deepEqual([...sheets], fixture.expected.sheets);
});

test('sheets written by the engine carry no edited flag', () => {
  const fixture = fixtures.find((f) => f.expected.sheets.length > 0);
  const sheets = core.layoutSkat(fixture.points, fixture.params, fixture.holes ?? null);
  assert.ok(sheets.every((sheet) => !('edited' in sheet)));
});

test('the column helpers answer on plain records', () => {
  const square = [{ u: 0, v: 0 }, { u: 4, v: 0 }, { u: 4, v: 4 }, { u: 0, v: 4 }];
  const opening = [{ u: 1, v: 2 }, { u: 3, v: 2 }, { u: 3, v: 2.5 }, { u: 1, v: 2.5 }];
  assert.deepEqual(core.verticalSpansAt([square, opening], 2), [{ lo: 0, hi: 2 }, { lo: 2.5, hi: 4 }]);
  assert.deepEqual(core.columnSpans([square, opening], 1.5, 2.5, 0.6), [{ lo: 0, hi: 4 }]);
  assert.deepEqual(core.bandEdgeIntersection({ u: 0, v: 0 }, { u: 4, v: 2 }, 1, -3), { u: 1, v: 0.5 });
  const clipped = core.clipToBand([{ u: 0, v: 0 }, { u: 4, v: 0 }, { u: 0, v: 4 }], 1, 2);
  assert.equal(clipped.length, 4);
  assert.equal(Math.max(...clipped.map((p) => p.u)), 2);
});

test('NaN and the infinities cross as themselves', () => {
  const nan = core.bandEdgeIntersection({ u: NaN, v: 0 }, { u: 1, v: 1 }, 1, 0);
  assert.ok(Number.isNaN(nan.u));
  const far = core.bandEdgeIntersection({ u: 0, v: 0 }, { u: 1, v: -1 }, 1, 1);
  assert.deepEqual(far, { u: Infinity, v: -Infinity });
});

test('a field that is not a number is not taken for a missing one', () => {
  const fixture = fixtures.find((f) => f.name === 'hip_with_dormer_opening.json');
  const lay = (params) => core.layoutSkat(fixture.points, params, fixture.holes);
  // A missing or undefined overlap counts as 0; a text overlap is not a number at all.
  const { overlap, ...withoutOverlap } = fixture.params;
  assert.deepEqual([...lay({ ...fixture.params, overlap: undefined })], [...lay(withoutOverlap)]);
  assert.deepEqual([...lay({ ...fixture.params, overlap: null })], [...lay(withoutOverlap)]);
  assert.ok(!('waveBase' in lay({ ...fixture.params, usefulWidth: '1.085' })));
  assert.ok('waveBase' in lay(fixture.params));
});

test('a large record crosses whole, and the next one after it too', () => {
  const fixture = fixtures.find((f) => f.name === 'hip_with_dormer_opening.json');
  const bulky = { ...fixture.params, note: 'ж'.repeat(600000) };
  assert.deepEqual([...core.layoutSkat(fixture.points, bulky, fixture.holes)], fixture.expected.sheets);
  assert.deepEqual([...core.layoutSkat(fixture.points, fixture.params, fixture.holes)], fixture.expected.sheets);
});
