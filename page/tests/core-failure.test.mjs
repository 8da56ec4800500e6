// A core call that fails is said on the status line in the error look, the action it
// belonged to does not happen, and the program goes on working. The failure is made by a
// stand-in for the engine's call that throws as the core does when its memory runs out.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './harness/index.mjs';

const profiled = {
  id: 'm_prof', name: 'Профнастил', fullWidth: 1.18, usefulWidth: 1.1, lmax: 8, lmin: 0.5, overlap: 0.15,
  eaveOverhang: 0.05, rounding: 0.05, direction: 'left_to_right',
};
const slope = { id: 1, color: '#d6a24c', points: [{ x: 0, y: 0 }, { x: 3, y: 0 }, { x: 3, y: 5 }, { x: 0, y: 5 }] };

const project = JSON.stringify({
  format: 'tarvex-project',
  version: 2,
  savedAt: '2026-12-18T06:00:00.000Z',
  meta: { orderNo: 1, orderDate: '2026-12-18', customer: '', company: '', responsible: '' },
  activeSet: 0,
  sets: [
    {
      material: { params: profiled, groupKey: 'profnastil', groupLabel: 'Профнастил' },
      nextId: 2,
      polygons: [slope],
      computed: [],
      layoutState: {},
    },
    { material: null, nextId: 1, polygons: [], computed: [], layoutState: {} },
  ],
});

let browser;
before(async () => { browser = await startBrowser(); });
after(() => browser.close());

test('a layout the core fails is said, leaves the slope uncalculated, and the next one works', async () => {
  const { page, host } = await browser.open({ files: { 'Скат.tvp': project }, startupFile: 'Скат.tvp' });
  await page.waitForFunction(() => document.getElementById('mbProject').textContent === 'Проект: Скат');
  await page.evaluate(() => {
    const { core } = window.tarvexPage;
    window.layingCall = core.buildSheetsPacked;
    core.buildSheetsPacked = () => { throw new Error('buildSheetsPacked: не хватило памяти'); };
  });
  await page.click('#btnLayoutAll');
  await page.waitForFunction(() => document.getElementById('ioStatus').textContent !== '');
  assert.equal(await page.textContent('#ioStatus'), 'Не удалось выполнить расчёт: buildSheetsPacked: не хватило памяти');
  assert.equal(await page.$eval('#ioStatus', (el) => el.classList.contains('error')), true);
  assert.equal(await page.$eval('body', (el) => el.classList.contains('layout-mode')), false);
  assert.match(await page.textContent('#list'), /Не рассчитан/);

  await page.evaluate(() => { window.tarvexPage.core.buildSheetsPacked = window.layingCall; });
  await page.click('#btnLayoutAll');
  await page.waitForSelector('body.layout-mode');
  assert.match(await page.textContent('#edgeFootnote'), /листов: 3 /);
  assert.doesNotMatch(await page.textContent('#list'), /Не рассчитан/);
  assert.deepEqual(host.errors, []);
});
