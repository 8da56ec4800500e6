import { test } from 'node:test';
import assert from 'node:assert/strict';
import { core } from './core.mjs';
import { runFixtures } from './fixtures.mjs';

runFixtures('pipeline');

const metalTile = {
  id: 'm',
  name: 'Металлочерепица',
  fullWidth: 1.18,
  usefulWidth: 1.1,
  lmax: 8,
  lmin: 0.5,
  overlap: 0.15,
  eaveOverhang: 0.05,
  rounding: 0.05,
  direction: 'left_to_right',
  waveLength: 0.35,
};
const profiledSheet = { ...metalTile, name: 'Профнастил', waveLength: undefined };
const near = (actual, expected) => assert.ok(Math.abs(actual - expected) < 1e-9, `${actual} ≠ ${expected}`);

test('the parameters in force come from material, group and slope state', () => {
  near(core.activeRowHeight(metalTile, 'metallocherepitsa', null), 7.85);
  near(core.eaveMax(metalTile, 'metallocherepitsa', {}), 0.34);
  near(core.rowStep(null, '', null), 0.05);
  assert.deepEqual(core.rowHeightLimits(profiledSheet, 'profnastil', {}), { lo: 0.5, hi: 8 });
  assert.equal(core.activeDirection(profiledSheet, 'profnastil', { direction: 'right_to_left' }), 'right_to_left');
  near(core.stepToMultiple(7.6, 0.001, 0.05), 7.65);
});

test('an edit comes back as the whole next state and whether it moved', () => {
  const change = core.changeRowHeight(metalTile, 'metallocherepitsa', { mods: { s_0_0_0: { deleted: true } } }, -1, 0.1);
  assert.equal(change.moved, true);
  near(change.state.rowHeight, 7.5);
  assert.deepEqual(change.state.mods, {});
  assert.equal(core.changeRowHeight(metalTile, 'metallocherepitsa', {}, 1, 0.1).moved, false);
});

const slope = (width, height) => ({
  id: 1,
  color: '#d6a24c',
  points: [
    { x: 0, y: 0 },
    { x: width, y: 0 },
    { x: width, y: height },
    { x: 0, y: height },
  ],
});
const spans = (built) => built.sheets.map((s) => [s.id, Math.round(s.corners[0].y * 1e6) / 1e6, Math.round(s.corners[2].y * 1e6) / 1e6]);

test('buildSheets lays the manual edits over the slope', () => {
  const state = { mods: { s_0_0_0: { split: true }, s_0_0_0_t: { dTop: 0.1 } } };
  const built = core.buildSheets(slope(1.1, 5), profiledSheet, 'profnastil', state, 0);
  assert.deepEqual(spans(built), [
    ['s_0_0_0_b', -0.05, 0.45],
    ['s_0_0_0_t', 0.3, 5.1],
  ]);
  near(built.waveBase, -0.05);
});

test('edits from a file that make no sense change nothing', () => {
  const state = { mods: { s_0_0_0: { dTop: NaN, dBottom: 'x', deleted: 1, split: 'true' } } };
  const built = core.buildSheets(slope(1.1, 5), profiledSheet, 'profnastil', state, 0);
  assert.deepEqual(spans(built), [['s_0_0_0', -0.05, 5]]);
  assert.ok(!built.sheets[0].edited);
});

test('without a slope or a material the wave base stays', () => {
  assert.deepEqual(core.buildSheets(null, profiledSheet, 'profnastil', {}, 1.5), { sheets: [], waveBase: 1.5 });
  assert.deepEqual(core.buildSheets(slope(1, 1), null, '', {}, 1.5), { sheets: [], waveBase: 1.5 });
});
