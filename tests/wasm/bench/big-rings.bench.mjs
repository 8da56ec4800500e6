// Reading files of many-sided openings and outlines through the wasm module as the page
// reads them (JSON.parse, then the reader, conversions included), and the crossing check
// of a comb outline of 40,000 vertices as the editor runs it on every move. Not part of
// the test command: run it by hand with
//   node tests/wasm/bench/big-rings.bench.mjs
import createTarvexCore from '../../../build/wasm/tarvex-core.mjs';
import { comb, craftedFiles, starOfNotches, turned } from './crafted-files.mjs';
import { millisPerCall } from './timing.mjs';

const core = await createTarvexCore();
const settings = core.readSettings(null);

for (const file of craftedFiles) {
  const text = JSON.stringify(file.doc());
  const read = file.exchange
    ? () => core.polysFromIncoming(JSON.parse(text).polygons, 1, 50)
    : () => core.readProject(JSON.parse(text), settings, '2026-12-17');
  const ms = millisPerCall(read);
  console.log(`${file.name} (${(text.length / 1e6).toFixed(2)} MB): ${ms.toFixed(0)} ms`);
}

const combUp = comb(0, 0, 10000, 10, 10, 100);
const crowdedStar = starOfNotches(88000, 1e-6);
for (const [name, ring] of [['comb, teeth up', combUp], ['comb, teeth right', turned(combUp)], ['star of 1 µm notches', crowdedStar]]) {
  const ms = millisPerCall(() => core.contourSelfCrossings(ring, true));
  console.log(`contourSelfCrossings, ${name} (${ring.length} vertices): ${ms.toFixed(1)} ms`);
}
