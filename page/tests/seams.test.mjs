// The seams between the page's areas: a wire nobody installed, a name nobody declared and a
// second installation all fail loudly, naming the seam.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { callGlobal, declareGlobal, declareSeams, missingSeams } from '../src/seams.js';

globalThis.window ??= globalThis;

describe('a seam table', () => {
  test('a call before the owner installs it throws, naming the seam and its owner', () => {
    const { table } = declareSeams('t1', { draw: 'editor' });
    assert.throws(() => table.draw(), { message: 'seam t1.draw is not installed (owner: editor)' });
  });

  test('calls what the owner installed and counts it as installed', () => {
    const { table, install } = declareSeams('t2', { draw: 'editor', paint: 'layout' });
    install({ draw: () => 'drawn' });
    assert.equal(table.draw(), 'drawn');
    assert.deepEqual(missingSeams().filter((name) => name.startsWith('t2.')), ['t2.paint (layout)']);
  });

  const refusals = [
    ['a name not declared', { drew: () => {} }, 'seam t3.drew is not declared'],
    ['a second installation', { draw: () => {} }, 'seam t3.draw is installed twice'],
    ['a value that is no function', { paint: null }, 'seam t3.paint is not a function'],
  ];
  const { install } = declareSeams('t3', { draw: 'editor', paint: 'layout' });
  install({ draw: () => {} });
  for (const [name, given, message] of refusals) {
    test(`refuses ${name}`, () => assert.throws(() => install(given), { message }));
  }
});

describe('a window function of another scope', () => {
  test('is missing until installed, and a call of a missing one throws', () => {
    declareGlobal('seamTestOpen', 'catalogue');
    assert.ok(missingSeams().includes('window.seamTestOpen (catalogue)'));
    assert.throws(() => callGlobal('seamTestOpen'), { message: 'window.seamTestOpen is not installed' });
    window.seamTestOpen = (x) => x + 1;
    assert.equal(callGlobal('seamTestOpen', 1), 2);
    assert.ok(!missingSeams().includes('window.seamTestOpen (catalogue)'));
  });
});
