import { test } from 'node:test';
import assert from 'node:assert/strict';
import { core } from './core.mjs';

test('the material constants are read from the core after start-up', () => {
  assert.deepEqual(Object.keys(core.GROUPS), ['profnastil', 'metallocherepitsa', 'falts', 'siding']);
  assert.equal(core.COMMON_DEFAULTS.lmax, 8);
  assert.equal(core.GROUP_EXTRA_DEFAULTS.siding.orientation, 'horizontal');
  assert.deepEqual(core.GROUP_LIMITS, { metallocherepitsa: { overlapMin: 0.1 } });
  assert.deepEqual(core.DIRECTION_OPTIONS.siding.map((o) => o.value), ['bottom_to_top', 'top_to_bottom']);
});

test('a constant changed by the page stays as the core has it', () => {
  core.GROUPS.profnastil.label = 'x';
  assert.equal(core.GROUPS.profnastil.label, 'Профнастил');
});

test('validateMaterial takes form values from the page', () => {
  const tile = { fullWidth: 1.18, usefulWidth: 1.1, lmax: 8, lmin: 0.5, overlap: 0.05, waveLength: 0.35 };
  assert.equal(core.validateMaterial('metallocherepitsa', tile),
    'Нахлёст между листами по длине для этой группы — не менее 0.10 м.');
  assert.equal(core.validateMaterial('profnastil', { ...tile, overlap: 0 }), null);
  assert.equal(core.validateMaterial('falts', { fullWidth: Number.NaN, usefulWidth: 1 }),
    'Укажите положительную полную и полезную ширину листа.');
});
