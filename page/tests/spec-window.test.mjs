// The bill-of-materials window and the Excel export, clicked as a person would. The set on
// screen is put into the page's working state the way a loaded project puts it there, by
// a page built with one more step after its start.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { pageWithEntry, openEntryPage } from './harness/entry-page.mjs';
import { startBrowser } from './harness/index.mjs';
import { waitForStatus } from './harness/status-lines.mjs';
import { drawOutline, slopesOf } from './editor-steps.mjs';

// The real page start, then the set that the test puts on window.__specSet. The menu's
// commands are reachable too: while an outline is half-drawn the lock keeps a person's own
// paths to them closed, yet a command must still settle it first.
const ENTRY = `
import '../src/main.js';
import { slopes } from '../src/state/slopes.js';
import { layout } from '../src/state/layout.js';
import { runCommand } from '../src/shell/menu.js';
window.__runCommand = runCommand;
const set = window.__specSet;
if (set) {
  slopes.polygons = set.polygons;
  Object.assign(layout, { layoutMaterial: set.material, layoutGroupKey: set.groupKey, layoutState: set.layoutState, computedSkaty: new Set(set.computed) });
}
`;

const material = { id: 'm1', name: 'Профнастил С-21 & Ко', usefulWidth: 1, fullWidth: 1.051, lmax: 6, lmin: 0.5, overlap: 0.2, eaveOverhang: 0.05, rounding: 0.05, direction: 'left_to_right' };
const rect = (id, w, h) => ({ id, color: '#d6a24c', points: [{ x: 0, y: 0 }, { x: w, y: 0 }, { x: w, y: h }, { x: 0, y: h }] });
const SET = { polygons: [rect(1, 4, 3), rect(2, 2, 2), rect(3, 3, 5)], material, groupKey: 'profnastil', computed: [1, 3], layoutState: {} };

let browser;
let html;
before(async () => {
  [browser, html] = await Promise.all([startBrowser(), pageWithEntry(ENTRY)]);
});
after(() => browser.close());

const openWith = (set) => openEntryPage(browser, html, 'spec-test.html', (s) => { window.__specSet = s; }, set);

// Файл → the command, as a person picks it from the menu bar.
async function menu(page, command) {
  await page.click('#menubar .mb-menu:first-child .mb-top');
  await page.click(`#menubar [data-cmd="${command}"]`);
}

// Waits for something the host stand-in records outside the page.
async function until(check) {
  for (let i = 0; i < 200 && !check(); i += 1) await new Promise((resolve) => setTimeout(resolve, 10));
  assert.ok(check());
}

const cellTexts = (page, selector) => page.$$eval(selector, (rows) => rows.map((row) => [...row.children].map((c) => c.textContent)));

describe('the bill-of-materials window', () => {
  test('shows a row per calculated slope, the totals and the slopes left out', async () => {
    const { page, host } = await openWith(SET);
    await menu(page, 'spec');
    await page.waitForSelector('#specBackdrop.open');
    const rows = await cellTexts(page, '#specPaper .sp-table tbody tr');
    assert.deepEqual(rows.map((r) => r[0]), ['1', '3', 'Итого']);
    const total = rows[2];
    assert.equal(total[1], '');
    assert.equal(total[2], '27.000'); // 4 × 3 and 3 × 5
    assert.equal(Number(total[3]), Number(rows[0][3]) + Number(rows[1][3]));
    assert.match(await page.textContent('#specPaper .sp-warn'), /скат №2 не рассчитан и не вошёл/);
    assert.match(await page.textContent('#specPaper .sp-mat'), /Профнастил С-21 & Ко/);
    await page.click('#specClose');
    assert.equal(await page.$('#specBackdrop.open'), null);
    assert.deepEqual(host.errors, []);
  });

  test('without a material shows the refusal and nothing else', async () => {
    const { page, host } = await openWith(null);
    await menu(page, 'spec');
    await page.waitForSelector('#specBackdrop.open');
    assert.equal(await page.textContent('#specPaper .sp-empty'), 'Материал проекта не выбран — спецификацию составить нельзя.');
    assert.equal(await page.$('#specPaper .sp-sign'), null);
    assert.deepEqual(host.errors, []);
  });

  test('«Реквизиты заказа…» opens the requisites, and their OK shows in the bill', async () => {
    const { page, host } = await openWith(SET);
    await menu(page, 'spec');
    await page.click('#specReq');
    await page.waitForSelector('#reqBackdrop.open');
    await page.fill('#reqCustomer', 'Петров П. П.');
    await page.click('#reqOk');
    assert.match(await page.textContent('#specPaper'), /Петров П\. П\./);
    assert.deepEqual(host.errors, []);
  });
});

describe('a half-drawn outline', () => {
  // Three points of an open outline become a slope before the bill or the workbook is made.
  const commands = [
    ['spec', (page) => page.waitForSelector('#specBackdrop.open')],
    ['xlsx', (page) => waitForStatus(page, 'Спецификация сохранена')],
  ];
  for (const [command, opened] of commands) {
    test(`is stored before "${command}"`, async () => {
      const { page, host } = await openWith(SET);
      host.answerDialog(host.path('спец'));
      await drawOutline(page, { x: 8, y: 2 }, [['r', '3'], ['u', '2']], { close: false });
      await page.evaluate((name) => window.__runCommand(name), command);
      await opened(page);
      const stored = await slopesOf(page);
      const round = (p) => ({ x: Math.round(p.x * 1e6) / 1e6, y: Math.round(p.y * 1e6) / 1e6 });
      // A stored slope is moved onto the axes.
      assert.deepEqual(stored.at(-1).points.map(round), [{ x: 0, y: 0 }, { x: 3, y: 0 }, { x: 3, y: 2 }]);
      assert.deepEqual([stored.length, await page.evaluate(() => window.tarvexPage.contour())], [4, []]);
      assert.deepEqual(host.errors, []);
    });
  }
});

describe('the Excel export', () => {
  test('writes the workbook through the host and names the file on the status line', async () => {
    const { page, host } = await openWith(SET);
    host.answerDialog(host.path('Моя спецификация'));
    await menu(page, 'xlsx');
    assert.deepEqual(await waitForStatus(page, 'Спецификация'), ['Спецификация сохранена в Excel: Моя спецификация.xlsx', false]);
    const [dialog] = host.dialogs;
    assert.match(dialog.options.defaultPath, /^Спецификация — Заказ №1 от \d\d\.\d\d\.\d{4}\.xlsx$/);
    assert.deepEqual(dialog.options.filters, [{ name: 'Книга Excel', extensions: ['xlsx'] }]);
    const bytes = await host.readFile('Моя спецификация.xlsx', null);
    assert.equal(bytes.subarray(0, 4).toString('latin1'), 'PK\x03\x04');
    assert.deepEqual(host.errors, []);
  });

  test('a cancelled dialog writes nothing and says nothing', async () => {
    const { page, host } = await openWith(SET);
    await page.evaluate(() => {
      const status = document.getElementById('ioStatus');
      window.said = [];
      new MutationObserver(() => window.said.push(status.textContent))
        .observe(status, { childList: true, characterData: true, subtree: true });
    });
    await menu(page, 'xlsx');
    await page.waitForFunction(() => document.querySelector('#menubar .mb-menu.open') === null);
    await until(() => host.dialogs.length === 1);
    // A second export, answered, is handled after the cancelled one: its message is the
    // sign that the first is over.
    host.answerDialog(host.path('спец'));
    await menu(page, 'xlsx');
    await waitForStatus(page, 'Спецификация сохранена');
    const writes = host.invocations.filter((i) => i.command === 'write_base64_file');
    assert.deepEqual(writes.map((i) => i.args.path), [host.path('спец.xlsx')]);
    assert.deepEqual(await page.evaluate(() => window.said.filter(Boolean)), ['Спецификация сохранена в Excel: спец.xlsx']);
  });

  test('a failed write shows the host\'s error after the fixed prefix', async () => {
    const { page, host } = await openWith(SET);
    host.answerDialog(host.path('нет/такой/папки/спец.xlsx'));
    await menu(page, 'xlsx');
    const [said, isError] = await waitForStatus(page, 'Не удалось сохранить файл Excel: ');
    assert.match(said, /^Не удалось сохранить файл Excel: .+/);
    assert.equal(isError, true);
  });

  test('without a material shows the error and writes nothing', async () => {
    const { page, host } = await openWith(null);
    await menu(page, 'xlsx');
    assert.deepEqual(await waitForStatus(page, 'Сначала'), ['Сначала выберите материал и рассчитайте раскладку.', true]);
    assert.equal(host.dialogs.length, 0);
    // The start-up's own queries (the start-up file, the data folder) write nothing.
    assert.deepEqual(host.invocations.filter((i) => i.command.startsWith('write')), []);
  });
});
