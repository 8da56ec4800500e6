// Times buildSheetsPacked through the wasm module, marshalling included, on crowded slopes:
// a star of 2,500 to 20,000 spikes 10 m long whose notches lie 1 mm from its centre, and a
// 40 x 40 m slope with 50 openings, each a star of 1,000 spikes 1.5 m long; profiled sheet.
// Medians of five. Not part of the test command: run it by hand with
//   node tests/wasm/bench/crowded.bench.mjs
import createTarvexCore from '../../../build/wasm/tarvex-core.mjs';
const core = await createTarvexCore();
const profiled = { id: 'm_prof', name: 'Профнастил', fullWidth: 1.18, usefulWidth: 1.1, lmax: 8, lmin: 0.5, overlap: 0.15, eaveOverhang: 0.05, rounding: 0.05, direction: 'left_to_right' };
function star(n, outer, inner, cx, cy) { const p = []; for (let k = 0; k < 2 * n; k++) { const a = Math.PI * k / n; const r = k % 2 === 0 ? outer : inner; p.push({ x: cx + r * Math.cos(a), y: cy + r * Math.sin(a) }); } return p; }
for (const n of [2500, 5000, 10000, 20000]) {
  const skat = { id: 1, points: star(n, 10, 0.001, 10, 10) };
  const times = [];
  let sheets = 0;
  for (let i = 0; i < 5; i++) { const t = performance.now(); const b = core.buildSheetsPacked(skat, profiled, 'profnastil', null, 0); times.push(performance.now() - t); sheets = b.pack.ids.length; }
  times.sort((a, b) => a - b);
  console.log(n, 'spikes: median', times[2].toFixed(1), 'ms, sheets', sheets);
}
const holes = Array.from({ length: 50 }, (_, k) => ({ label: (k >= 25 ? 'a' : '') + 'bcdefghijklmnopqrstuvwxyz'[k % 25], points: star(1000, 1.5, 0.001, 2 + 4 * (k % 10), 4 + 8 * Math.floor(k / 10)) }));
const big = { id: 1, points: [{ x: 0, y: 0 }, { x: 40, y: 0 }, { x: 40, y: 40 }, { x: 0, y: 40 }], holes };
const t = performance.now(); const b = core.buildSheetsPacked(big, profiled, 'profnastil', null, 0); console.log('50 star openings', (performance.now() - t).toFixed(1), 'ms, sheets', b.pack.ids.length);
