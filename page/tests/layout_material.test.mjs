// When a material handed to the set is the one it already has: then nothing of the set
// changes, neither its layouts nor their undo steps.
import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { holdsMaterial } from '../src/layout/material.js';
import { layout } from '../src/layout/state.js';
import { profiledSheet, setUpLayout } from './layout_setup.mjs';

beforeEach(setUpLayout);

const reordered = Object.fromEntries(Object.entries(profiledSheet).reverse());

const handed = [
  ['the record itself', profiledSheet, 'profnastil', true],
  ['an equal record with its fields in another order, as read from a file', reordered, 'profnastil', true],
  ['the record edited in the catalogue, same id', { ...profiledSheet, lmax: 6 }, 'profnastil', false],
  ['the record renamed, same id', { ...profiledSheet, name: 'Профнастил 2' }, 'profnastil', false],
  ['the record with a field more', { ...profiledSheet, waveLength: 0.35 }, 'profnastil', false],
  ['an equal record of another group', profiledSheet, 'falts', false],
  ['another record', { ...profiledSheet, id: 'm_other' }, 'profnastil', false],
];

for (const [name, material, groupKey, expected] of handed) {
  test(`the set holds ${name}: ${expected}`, () => {
    assert.equal(holdsMaterial(material, groupKey), expected);
  });
}

test('a set without a material holds none', () => {
  Object.assign(layout, { layoutMaterial: null, layoutGroupKey: '' });
  assert.equal(holdsMaterial(profiledSheet, 'profnastil'), false);
});
