import { test } from 'node:test';
import assert from 'node:assert/strict';
import { core } from './core.mjs';

const rect = (w, h) => [{ x: 0, y: 0 }, { x: w, y: 0 }, { x: w, y: h }, { x: 0, y: h }];
const material = { id: 'm', name: 'Профнастил', usefulWidth: 1.1, fullWidth: 1.18, lmax: 8, lmin: 0.5, overlap: 0.15, eaveOverhang: 0.05, rounding: 0.05, direction: 'left_to_right' };

test('slopePageGeometry takes the extent as the page holds it', () => {
  assert.deepEqual(core.slopePageGeometry({ minX: 0, minY: 0, maxX: 10, maxY: 5 }, 'left_to_right'),
    { orientation: 'land', k: 23.6, left: 24.5, top: 8, rulerStep: 0.5 });
  assert.equal(core.slopePageGeometry({ minX: 0, minY: 0, maxX: 4, maxY: 12 }, 'left_to_right').orientation, 'port');
});

test('the page of a slope laid by the pipeline: drawing, extent and footer', () => {
  const skat = { id: 1, color: '#d6a24c', points: rect(4, 3), holes: [{ label: 'b"&', points: [{ x: 1, y: 1 }, { x: 2, y: 1 }, { x: 2, y: 2 }] }] };
  const built = core.buildSheets(skat, material, 'profnastil', { mods: {}, gdx: 0, gdy: 0 }, 0);
  const page = { skat, sheets: built.sheets, waveBase: built.waveBase, material, groupKey: 'profnastil', direction: 'left_to_right' };
  const extent = core.slopePageExtent(page);
  assert.equal(extent.minY, -0.05); // the sheets hang below the eave
  const svg = core.slopePageSvg(page);
  assert.match(svg, /^<svg xmlns="http:\/\/www.w3.org\/2000\/svg" class="pp-draw" width="275.00mm"/);
  assert.ok(svg.includes('>b&quot;&amp;1</text>'));
  const footer = core.slopePageFooter(page);
  assert.equal(footer.area, '11.500');
  assert.equal(footer.count, built.sheets.length);
  assert.deepEqual(footer.sides.map((r) => r.name), ['a1', 'a2', 'a3', 'a4', 'b"&1', 'b"&2', 'b"&3']);
  assert.equal(footer.columns, 2);
});
