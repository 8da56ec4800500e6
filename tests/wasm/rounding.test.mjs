import { test } from 'node:test';
import assert from 'node:assert/strict';
import { core } from './core.mjs';

test('roundUpTo rounds through the same arithmetic as the native core', () => {
  assert.equal(core.roundUpTo(7.8 - 6.6, 0.05), 1.2);
  assert.equal(core.roundUpTo(1.21, 0.05), 1.25);
  assert.equal(core.roundUpTo(1.234, null), 1.234);
});

test('a record of the wrong shape is an Error, not an abort', () => {
  assert.throws(() => core.roundUpTo('x', 0.05), Error);
  assert.equal(core.roundUpTo(1.21, 0.05), 1.25);
});
