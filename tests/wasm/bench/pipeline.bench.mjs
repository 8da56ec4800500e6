// Times buildSheets through the wasm module, marshalling included, on the three slopes
// of the native benchmark with five manual edits each: the recompute that a held key of
// the sheet panel runs every 50 ms. Not part of the test command: run it by hand with
//   node tests/wasm/bench/pipeline.bench.mjs
import createTarvexCore from '../../../build/wasm/tarvex-core.mjs';
import { benchSlopes } from './slopes.mjs';
import { timePerCall } from './timing.mjs';

const core = await createTarvexCore();

const cases = benchSlopes(core);

// One split, one deletion, one end moved each way and one split half lengthened, on
// sheets spread over the slope (as in core/bench/pipeline_bench.cpp).
function fiveEdits({ skat, material, groupKey }) {
  const { sheets } = core.buildSheets(skat, material, groupKey, null, 0);
  const id = (share) => sheets[Math.floor(share * (sheets.length - 1))].id;
  return {
    mods: {
      [id(0.1)]: { split: true },
      [`${id(0.1)}_t`]: { dTop: 0.2 },
      [id(0.3)]: { deleted: true },
      [id(0.5)]: { dTop: 0.1 },
      [id(0.7)]: { dBottom: -0.2 },
    },
  };
}

for (const c of cases) {
  const state = fiveEdits(c);
  const run = () => core.buildSheets(c.skat, c.material, c.groupKey, state, 0);
  const micros = timePerCall(run);
  console.log(`${c.name}: ${micros.toFixed(1)} µs per recompute (${run().sheets.length} sheets)`);
}
