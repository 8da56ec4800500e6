// Times layoutSkat through the wasm module, marshalling included, on the three slopes
// of the native benchmark. Not part of the test command: run it by hand with
//   node tests/wasm/bench/layout.bench.mjs
import createTarvexCore from '../../../build/wasm/tarvex-core.mjs';
import { timePerCall } from './timing.mjs';

const core = await createTarvexCore();

// Each record is the factory material with the default layout state of a slope laid
// over it, as the recompute pipeline builds it.
const defaults = { lmin: 0.5, overlap: 0.15, eaveOverhang: 0.05, rounding: 0.05, offsetU: 0, offsetV: 0, staggerOffset: 0, staggerTier: 0 };

const cases = [
  {
    name: 'roof trapezoid with two openings, gl-mt-01',
    points: [{ x: 0, y: 0 }, { x: 12, y: 0 }, { x: 9, y: 8 }, { x: 3, y: 8 }],
    holes: [
      [{ x: 2, y: 2 }, { x: 3, y: 2 }, { x: 3, y: 3 }, { x: 2, y: 3 }],
      [{ x: 7, y: 4 }, { x: 8.2, y: 4 }, { x: 8.2, y: 5.5 }, { x: 7, y: 5.5 }],
    ],
    params: {
      ...defaults, id: 'gl-mt-01', factoryId: 'gl-mt-01', name: 'Металлочерепица Агат (Север)',
      fullWidth: 1.18, usefulWidth: 1.085, lmax: 7.85, topCap: 8, direction: 'left_to_right',
      waveLength: 0.35, waveStep: 0.35, orient: 'v',
    },
  },
  {
    name: 'gable triangle, gl-p-01',
    points: [{ x: 0, y: 0 }, { x: 30, y: 0 }, { x: 15, y: 12 }],
    holes: [],
    params: {
      ...defaults, id: 'gl-p-01', factoryId: 'gl-p-01', name: 'Профнастил С8',
      fullWidth: 1.2, usefulWidth: 1.15, lmax: 8, topCap: 8, eaveOverhang: 0,
      direction: 'left_to_right', waveStep: 0, orient: 'v',
    },
  },
  {
    name: 'facade 60 x 9, gl-s-01 horizontal',
    points: [{ x: 0, y: 0 }, { x: 60, y: 0 }, { x: 60, y: 9 }, { x: 0, y: 9 }],
    holes: [],
    params: {
      ...defaults, id: 'gl-s-01', factoryId: 'gl-s-01', name: 'Сайдинг Корабельная Доска (Север)',
      fullWidth: 0.265, usefulWidth: 0.24, lmax: 6, topCap: 6, overlap: 0, eaveOverhang: 0,
      direction: 'bottom_to_top', orientation: 'horizontal', waveStep: 0, orient: 'h',
    },
  },
];

for (const c of cases) {
  const sheets = core.layoutSkat(c.points, c.params, c.holes);
  const micros = timePerCall(() => core.layoutSkat(c.points, c.params, c.holes));
  console.log(`${c.name}: ${micros.toFixed(1)} µs per call (${sheets.length} sheets)`);
}
