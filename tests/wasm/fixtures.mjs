// Runs the shared fixtures (the same files the native tests read) through the wasm core.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { core } from './core.mjs';

const root = new URL('../fixtures/', import.meta.url);

export function runFixtures(area) {
  const folder = new URL(`${area}/`, root);
  for (const file of readdirSync(folder).filter((name) => name.endsWith('.json'))) {
    const { cases } = JSON.parse(readFileSync(new URL(file, folder), 'utf8'));
    test(`${area} fixture ${file}`, () => {
      for (const c of cases) {
        assert.deepEqual(core[c.call](...(c.args ?? [])), c.expected, `${file}: ${c.name}`);
      }
    });
  }
}
