// Projects a person may be sent, opened and worked as a person would: stored sheet edits
// that move a sheet far off its slope (the layout screen, zoomed in with the wheel, keeps
// answering, and so does the printed page's preview), and a wall just under the sheet bound
// whose every panel is split, on the panel or in the stored file.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { core } from '../src/base/core.js';
import { startBrowser } from './harness/index.mjs';
import { waitForStatus } from './harness/status-lines.mjs';
import { sheetsOnScreen } from './layout-steps.mjs';

const metalTile = {
  id: 'gl-mt-01', factoryId: 'gl-mt-01', name: 'Металлочерепица Агат (Север)', fullWidth: 1.18, usefulWidth: 1.085,
  lmax: 8, lmin: 0.5, overlap: 0.15, eaveOverhang: 0.05, rounding: 0.05, direction: 'left_to_right', waveLength: 0.35,
};
const square = { id: 1, color: '#d6a24c', points: [{ x: 0, y: 0 }, { x: 5, y: 0 }, { x: 5, y: 5 }, { x: 0, y: 5 }] };

const siding = {
  id: 'm_siding', name: 'Сайдинг', fullWidth: 0.2, usefulWidth: 0.176, lmax: 6, lmin: 0.5, overlap: 0, eaveOverhang: 0,
  rounding: 0.05, direction: 'bottom_to_top', orientation: 'horizontal', staggerOffset: 0,
};
// A wall 1,000 m long of 19,539 panels, just under the 20,000 the layout lays.
const wall = { id: 1, color: '#d6a24c', points: [{ x: 0, y: 0 }, { x: 1000, y: 0 }, { x: 1000, y: 20.5 }, { x: 0, y: 20.5 }] };

const project = (mods, set = { material: metalTile, groupKey: 'metallocherepitsa', groupLabel: 'Металлочерепица', slope: square }) => JSON.stringify({
  format: 'tarvex-project',
  version: 2,
  savedAt: '2026-12-17T06:00:00.000Z',
  meta: { orderNo: 1, orderDate: '2026-12-17', customer: '', company: '', responsible: '' },
  activeSet: 0,
  sets: [
    {
      material: { params: set.material, groupKey: set.groupKey, groupLabel: set.groupLabel },
      nextId: 2,
      polygons: [set.slope],
      computed: [1],
      layoutState: { 1: { direction: null, mods, gdx: 0, gdy: 0, rowHeight: null, eave: null, staggerTier: 0, orient: null } },
    },
    { material: null, nextId: 1, polygons: [], computed: [], layoutState: {} },
  ],
});

let browser;
before(async () => { browser = await startBrowser(); });
after(() => browser.close());

async function openLaid(mods, set) {
  const opened = await browser.open({ files: { 'Дом.tvp': project(mods, set) }, startupFile: 'Дом.tvp' });
  const { page } = opened;
  await page.waitForFunction(() => document.getElementById('mbProject').textContent === 'Проект: Дом');
  await page.click('#tabLayout');
  await page.waitForSelector('body.layout-mode');
  return opened;
}

async function wheelIn(page, steps) {
  const box = await page.$eval('#canvas', (el) => {
    const r = el.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
  await page.mouse.move(box.x, box.y);
  for (let i = 0; i < steps; i++) await page.mouse.wheel(0, -120);
}

describe('a stored edit far off the slope', () => {
  for (const [name, far] of [['10^16 m up', 1e16], ['a million km down', -1e9]]) {
    test(`${name}: the sheet stays where it was laid and the zoomed page answers`, { timeout: 60000 }, async () => {
      const { page, host } = await openLaid({ s_0_0_0: { dTop: far, dBottom: far } });
      const before = (await page.evaluate(() => window.tarvexPage.layoutScreen())).view.scale;
      await wheelIn(page, 4);
      const { view } = await page.evaluate(() => window.tarvexPage.layoutScreen());
      assert.ok(view.scale > before);
      const sheet = (await sheetsOnScreen(page)).find((s) => s.id === 's_0_0_0');
      const ys = sheet.corners.map((c) => c.y);
      assert.deepEqual([Math.min(...ys), Math.max(...ys)].map((y) => y.toFixed(3)), ['-0.050', '5.000']);
      assert.equal(sheet.edited ?? false, false);
      await page.screenshot({ path: `/tmp/tarvex-stored-edit-${far > 0 ? 'up' : 'down'}.png` });
      await page.click('#btnPrintLayout');
      await page.waitForSelector('#prBackdrop.open');
      const ticks = await page.$$eval('#prView svg.pp-draw text[fill="#555"]', (list) => list.length);
      assert.ok(ticks > 0 && ticks < 60, `${ticks} ruler ticks`);
      assert.deepEqual(host.errors, []);
    });
  }
});

describe('a wall just under the sheets the layout lays', () => {
  test('splitting every panel is refused with the bound named, and nothing changes', { timeout: 120000 }, async () => {
    const { page, host } = await openLaid({}, { material: siding, groupKey: 'siding', groupLabel: 'Сайдинг', slope: wall });
    const sheets = await sheetsOnScreen(page);
    assert.equal(sheets.length, 19539);
    await page.click('.sp-tabs [data-tab="sel"]');
    await page.click('#spSelectAll');
    assert.equal(await page.textContent('#sheetPanelCount'), 'Выделено листов: 19539');
    await page.click('#spAdd');
    assert.deepEqual(await waitForStatus(page, 'Листы не разделены'), ['Листы не разделены: скат №1 требовал бы больше 20000 листов.', true]);
    assert.equal((await sheetsOnScreen(page)).length, 19539);
    assert.equal(await page.$eval('#spSelArcLeft', (el) => el.classList.contains('is-off')), true);
    assert.deepEqual(host.errors, []);
  });

  test('a file that splits every panel: the layout screen and the bill name the slope and the bound, and it prints no page', { timeout: 120000 }, async () => {
    const panels = core.buildSheets(wall, siding, 'siding', null, 0).sheets;
    const mods = Object.fromEntries(panels.map((sheet) => [sheet.id, { split: true }]));
    const { page, host } = await openLaid(mods, { material: siding, groupKey: 'siding', groupLabel: 'Сайдинг', slope: wall });
    const refusal = 'Скат №1 не рассчитан: он больше 1000 м или требует больше 20000 листов.';
    assert.deepEqual(await waitForStatus(page, 'Скат №1 не рассчитан'), [refusal, true]);
    assert.equal(await page.textContent('#edgeFootnote .foot-sum'), refusal);
    assert.equal((await sheetsOnScreen(page)).length, 0);

    await page.click('#btnResSpec');
    await page.waitForSelector('#specBackdrop.open');
    assert.equal(await page.textContent('#specPaper .sp-warn'),
      `Внимание: скат №1 не рассчитан и не вошёл в спецификацию.${refusal}`);
    assert.equal(await page.$('#specPaper .sp-table'), null); // no row of 20,500 m² with 0 sheets

    await page.click('#specClose');
    await page.click('#btnResPrint');
    await page.waitForSelector('#prBackdrop.open');
    assert.deepEqual(await page.$$eval('#prList .pr-row', (rows) => rows.map((row) => [row.className, row.textContent])),
      [['pr-row spec-row active', 'Спецификация'], ['pr-row off', 'Скат №1не рассчитан']]);
    assert.equal(await page.textContent('#prCount'), 'Отмечено страниц: 1');
    assert.deepEqual(host.errors, []);
  });
});
