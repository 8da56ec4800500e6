// Times buildSheets and buildSheetsPacked through the wasm module, marshalling included, on the three slopes
// of the native benchmark with five manual edits each: the recompute that a held key of
// the sheet panel runs every 50 ms; and a stored state of every panel of a long wall split.
// Not part of the test command: run it by hand with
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

// The record path builds one object per sheet; the layout screen takes the pack, one typed
// array of the sheets' numbers and their ids, and builds records only where it needs them.
for (const c of cases) {
  const state = fiveEdits(c);
  const records = () => core.buildSheets(c.skat, c.material, c.groupKey, state, 0);
  const packed = () => core.buildSheetsPacked(c.skat, c.material, c.groupKey, state, 0);
  const count = records().sheets.length;
  console.log(`${c.name} (${count} sheets): records ${timePerCall(records).toFixed(1)} µs, `
    + `pack ${timePerCall(packed).toFixed(1)} µs per recompute`);
}

// A stored state that splits every panel of a wall of 19,539 (1,000 x 20.5 m of horizontal
// siding), past the sheets the engine lays: the state crosses whole into the recompute,
// into each parameter the sheet panel reads, and into the bill.
const siding = {
  id: 'm_siding', name: 'Сайдинг', fullWidth: 0.2, usefulWidth: 0.176, lmax: 6, lmin: 0.5, overlap: 0,
  eaveOverhang: 0, rounding: 0.05, direction: 'bottom_to_top', orientation: 'horizontal', staggerOffset: 0,
};
const wall = { id: 1, color: '#d6a24c', points: [{ x: 0, y: 0 }, { x: 1000, y: 0 }, { x: 1000, y: 20.5 }, { x: 0, y: 20.5 }] };
const panels = core.buildSheets(wall, siding, 'siding', null, 0).sheets;
const split = { mods: Object.fromEntries(panels.map((sheet) => [sheet.id, { split: true }])) };
const set = { polygons: [wall], material: siding, groupKey: 'siding', computed: [1], layoutState: { 1: split } };
const ms = (run) => (timePerCall(run) / 1000).toFixed(1);
console.log(`wall of ${panels.length} panels, every one split: recompute (refused) `
  + `${ms(() => core.buildSheetsPacked(wall, siding, 'siding', split, 0))} ms, `
  + `one parameter with the edits ${ms(() => core.activeRowHeight(siding, 'siding', split))} ms, `
  + `the bill ${ms(() => core.buildSpecData(set))} ms per call`);
