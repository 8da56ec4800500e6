// Times buildSheets through the wasm module, marshalling included, on the three slopes
// of the native benchmark with five manual edits each: the recompute that a held key of
// the sheet panel runs every 50 ms. Not part of the test command: run it by hand with
//   node tests/wasm/bench/pipeline.bench.mjs
import createTarvexCore from '../../../build/wasm/tarvex-core.mjs';
import { timePerCall } from './timing.mjs';

const core = await createTarvexCore();

const factory = (id, fullWidth, usefulWidth, extra) => ({
  id,
  factoryId: id,
  name: id,
  fullWidth,
  usefulWidth,
  lmax: 8,
  lmin: 0.5,
  overlap: 0.15,
  eaveOverhang: 0.05,
  rounding: 0.05,
  direction: 'left_to_right',
  ...extra,
});
const ring = (...xy) => xy.map(([x, y]) => ({ x, y }));

const cases = [
  {
    name: 'roof trapezoid with two openings, gl-mt-01',
    skat: {
      id: 1,
      color: '#d6a24c',
      points: ring([0, 0], [12, 0], [9, 8], [3, 8]),
      holes: [
        { label: 'b', points: ring([2, 2], [3, 2], [3, 3], [2, 3]) },
        { label: 'c', points: ring([7, 4], [8.2, 4], [8.2, 5.5], [7, 5.5]) },
      ],
    },
    material: factory('gl-mt-01', 1.18, 1.085, { waveLength: 0.35 }),
    groupKey: 'metallocherepitsa',
  },
  {
    name: 'gable triangle, gl-p-01',
    skat: { id: 1, color: '#d6a24c', points: ring([0, 0], [30, 0], [15, 12]) },
    material: factory('gl-p-01', 1.2, 1.15, { eaveOverhang: 0 }),
    groupKey: 'profnastil',
  },
  {
    name: 'facade 60 x 9, gl-s-01 horizontal',
    skat: { id: 1, color: '#d6a24c', points: ring([0, 0], [60, 0], [60, 9], [0, 9]) },
    material: factory('gl-s-01', 0.265, 0.24, {
      lmax: 6,
      overlap: 0,
      direction: 'bottom_to_top',
      orientation: 'horizontal',
      staggerOffset: 0,
    }),
    groupKey: 'siding',
  },
];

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
