// Times readProject through the wasm module on a full project (two sets of 50 slopes with
// openings, layout states and manual edits), conversions included, as the page opens one.
// Run: node tests/wasm/bench/project.bench.mjs
import { readFileSync } from 'node:fs';
import { core } from '../core.mjs';
import { timePerCall } from './timing.mjs';

const text = readFileSync(new URL('../../fixtures/project/two_full_sets.tvp', import.meta.url), 'utf8');
const doc = JSON.parse(text);
const settings = core.readSettings(null);
const ms = (us) => `${(us / 1000).toFixed(2)} ms`;
const depth = timePerCall(() => core.jsonDepthOk(text));
const read = timePerCall(() => core.readProject(doc, settings, '2026-12-17'));
console.log(`${text.length} characters`);
console.log(`jsonDepthOk   ${ms(depth)}`);
console.log(`readProject   ${ms(read)}`);
