// Times layoutSkat through the wasm module, marshalling included, on the three slopes
// of the native benchmark, each with the default layout state of a slope. Not part of the
// test command: run it by hand with
//   node tests/wasm/bench/layout.bench.mjs
import createTarvexCore from '../../../build/wasm/tarvex-core.mjs';
import { benchSlopes } from './slopes.mjs';
import { timePerCall } from './timing.mjs';

const core = await createTarvexCore();

for (const { name, skat, material, groupKey } of benchSlopes(core)) {
  const params = core.layoutParams(material, groupKey, null);
  const holes = core.holeRings(skat);
  const sheets = core.layoutSkat(skat.points, params, holes);
  const micros = timePerCall(() => core.layoutSkat(skat.points, params, holes));
  console.log(`${name}: ${micros.toFixed(1)} µs per call (${sheets.length} sheets)`);
}
