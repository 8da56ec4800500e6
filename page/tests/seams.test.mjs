// The seams between the page's areas: a wire nobody installed, a name nobody declared and a
// second installation all fail loudly, naming the seam.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { callGlobal, declareGlobal, declareSeams, missingSeams } from '../src/base/seams.js';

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

describe('the page\'s modules', () => {
  test('import each other without a cycle', async () => {
    const { readdir, readFile } = await import('node:fs/promises');
    const { dirname, join, relative, resolve } = await import('node:path');
    const src = new URL('../src/', import.meta.url).pathname;
    const files = (await readdir(src, { recursive: true })).filter((f) => f.endsWith('.js')).map((f) => join(src, f));
    const imports = new Map();
    for (const file of files) {
      const text = await readFile(file, 'utf8');
      imports.set(file, [...text.matchAll(/^(?:import|export)\s[^;]*?from\s+'(\.[^']+)'/gm)].map((m) => resolve(dirname(file), m[1])));
    }
    // A depth-first walk: a module met again while still on the path closes a cycle.
    const state = new Map();
    const cycles = [];
    const visit = (file, path) => {
      state.set(file, 'open');
      for (const next of imports.get(file) ?? []) {
        if (state.get(next) === 'open') cycles.push([...path.slice(path.indexOf(next)), next].map((f) => relative(src, f)).join(' → '));
        else if (!state.has(next)) visit(next, [...path, next]);
      }
      state.set(file, 'done');
    };
    for (const file of files) if (!state.has(file)) visit(file, [file]);
    assert.deepEqual(cycles, []);
  });
});
