// Times what the palette costs at page load: the 51 template icons built through the wasm
// core, marshalling included, and one scheme as the dialog redraws it on a focus change.
// Not part of the test command: run it by hand with
//   node tests/wasm/bench/templates.bench.mjs
import createTarvexCore from '../../../build/wasm/tarvex-core.mjs';
import { timePerCall } from './timing.mjs';

const core = await createTarvexCore();
const ids = [...core.TEMPLATES(), ...core.HOLE_TEMPLATES()].map((t) => t.id);

const tables = timePerCall(() => [core.TEMPLATES(), core.HOLE_TEMPLATES(), core.TEMPLATE_GROUPS()]);
const icons = timePerCall(() => ids.map((id) => core.tplIconSvg(id)));
const scheme = timePerCall(() => core.tplSchemeSvg('v_hex', ['a1', 'w', 'd', 'a5', 'a7', 'h'], 'a5', null));
const build = timePerCall(() => core.buildTemplate('v_hex', 's', { a1: 2, w: 6, d: 3, a5: 3.5, a7: 7, h: 5.5 }));
console.log(`tables: ${tables.toFixed(0)} µs; ${ids.length} icons: ${icons.toFixed(0)} µs; one scheme: ${scheme.toFixed(1)} µs; one build: ${build.toFixed(1)} µs`);
