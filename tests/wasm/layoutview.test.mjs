import { test } from 'node:test';
import assert from 'node:assert/strict';
import { core } from './core.mjs';

const sheet = (id, x0, x1, y0, y1, extra = {}) => ({
  id, column: 0, course: 0, length: y1 - y0, width: x1 - x0, atTop: false,
  corners: [{ x: x0, y: y0 }, { x: x1, y: y0 }, { x: x1, y: y1 }, { x: x0, y: y1 }],
  ...extra,
});
const view = { scale: 100, originX: 0, originY: 1000 };
const sheets = [sheet('A', 0, 1.18, 0, 2), sheet('B', 1.1, 2.28, 0, 2), sheet('C', 2.28, 3, 0, 2)];

test('hit tests cross as ids and null', () => {
  assert.deepEqual(core.sheetBounds(sheets[1]), { x0: 1.1, x1: 2.28, y0: 0, y1: 2 });
  assert.deepEqual(core.sheetBoundsAll(sheets.slice(0, 2)), [0, 1.18, 0, 2, 1.1, 2.28, 0, 2]);
  assert.equal(core.sheetAtScreen(sheets, view, 114, 900), 'B');
  assert.equal(core.sheetAtScreen(sheets, view, 400, 900), null);
  assert.deepEqual(core.sheetsInMarquee(sheets, view, { x0: 250, y0: 860, x1: 100, y1: 850 }), ['A', 'B', 'C']);
  assert.deepEqual(core.sheetsInMarquee([], view, { x0: 0, y0: 0, x1: 1, y1: 1 }), []);
});

test('label fits and wave lines', () => {
  assert.deepEqual(core.labelFit(8.75, 200, 35), { turned: true, size: 7 });
  assert.deepEqual(core.labelFits([20, 200, 35, 300, 12, 35]), [1, 12, 0, 9]);
  const lines = core.waveLines(0, 1.225, 0, 0.35, 40);
  assert.equal(lines.length, 3);
  assert.deepEqual(core.waveLinesInView([0, 1.18, 0, 1.225, 0, 1.18, 0, 3], 0, 0.35, 8, [-5, 5, -5, 5]), [[], []]);
  // x0, x1, y0, y1 per sheet; only the lines within the view's heights.
  const shown = core.waveLinesInView([0, 1.18, 0, 1.225], 0, 0.35, 40, [-5, 5, 0.5, 5]);
  assert.deepEqual(shown.map((l) => l.length), [2]);
});

test('side names and totals', () => {
  const names = core.ringEdgeNames([{ x: 0, y: 0 }, { x: 6, y: 0 }, { x: 6, y: 4 }, { x: 0, y: 4 }], 'a', false,
    { scale: 50, originX: 100, originY: 500 });
  assert.deepEqual(names[0], { text: 'a1', x: 250, y: 514.5 });
  const skat = {
    id: 4, color: '#d6a24c',
    points: [{ x: 0, y: 0 }, { x: 6, y: 0 }, { x: 6, y: 4 }, { x: 0, y: 4 }],
    holes: [{ label: 'c', points: [{ x: 1, y: 1 }, { x: 2.2, y: 1 }, { x: 2.2, y: 2 }, { x: 1, y: 2 }] }],
  };
  const totals = core.layoutTotals(skat, [sheet('s_1_0_0', 0, 1, 0, 2.35, { column: 1 })], 'siding');
  assert.equal(totals.columns, 2);
  assert.equal(totals.sum, 'h Фасада: 4.000 м \u00a0·\u00a0 самый длинный лист: 2.350 м \u00a0·\u00a0 колонн: 2'
    + ' \u00a0·\u00a0 рядов: 1 \u00a0·\u00a0 листов: 1 \u00a0·\u00a0 погонных метров: 2.350');
  assert.deepEqual(totals.blocks.map((b) => b.title), ['Скат №4', 'Вырез №2']);
  assert.deepEqual(totals.blocks[1].rows, ['c1 = 1.200', 'c2 = 1.000', 'c3 = 1.200', 'c4 = 1.000']);
});

test('the packed sheets agree with the records, bounds included', async () => {
  const { benchSlopes } = await import('./bench/slopes.mjs');
  for (const c of benchSlopes(core)) {
    const state = { mods: {}, gdx: 0.3 };
    const records = core.buildSheets(c.skat, c.material, c.groupKey, state, 0);
    const packed = core.buildSheetsPacked(c.skat, c.material, c.groupKey, state, 0);
    assert.deepEqual(core.sheetsFromPack(packed.pack), records.sheets, c.name);
    assert.equal(packed.waveBase, records.waveBase);
    const bounds = core.sheetBoundsAll(records.sheets);
    packed.pack.ids.forEach((_, k) => {
      assert.deepEqual([...packed.pack.numbers.subarray(k * 18 + 14, k * 18 + 18)], bounds.slice(4 * k, 4 * k + 4));
    });
  }
  assert.deepEqual(core.sheetsFromPack(core.buildSheetsPacked(null, null, '', null, 0).pack), []);
});
