import { test } from 'node:test';
import assert from 'node:assert/strict';
import { core } from './core.mjs';
import { runFixtures } from './fixtures.mjs';

runFixtures('material');

const sheet = { fullWidth: 1.18, usefulWidth: 1.1, lmax: 8, lmin: 0.5, overlap: 0.15, rounding: 0.05 };

test('a width that is not a finite number from the form fails the width rule', () => {
  const message = 'Укажите положительную полную и полезную ширину листа.';
  assert.equal(core.validateMaterial('profnastil', { ...sheet, fullWidth: NaN }), message);
  assert.equal(core.validateMaterial('profnastil', { ...sheet, usefulWidth: undefined }), message);
});

test('a lap that is not a number counts as no lap', () => {
  assert.equal(
    core.validateMaterial('metallocherepitsa', { ...sheet, overlap: NaN, waveLength: 0.35 }),
    'Нахлёст между листами по длине для этой группы — не менее 0.10 м.',
  );
});

test('every group filled from its defaults passes validation', () => {
  for (const group of Object.keys(core.GROUPS())) {
    assert.equal(core.validateMaterial(group, core.withMaterialDefaults(group, {})), null, group);
  }
});
