// The page as the program's window: what its start leaves behind, where each menu entry
// leads, and what closing the window does.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './harness/index.mjs';

let browser;
before(async () => { browser = await startBrowser(); });
after(() => browser.close());

const openOverlays = (page) => page.$$eval('.backdrop.open', (all) => all.map((el) => el.id));

// The entry as a person picks it: its menu, then the entry.
async function pick(page, command) {
  const menu = page.locator('#menubar .mb-menu', { has: page.locator(`[data-cmd="${command}"]`) });
  await menu.locator('.mb-top').click();
  await page.click(`#menubar [data-cmd="${command}"]`);
}

describe('the start', () => {
  test('removes the obsolete session store and installs the catalogue', async () => {
    const { page, host } = await browser.open({
      beforeLoad: (p) => p.addInitScript(() => localStorage.setItem('polygon_editor_v1_default', '{"polygons":[]}')),
    });
    const left = await page.evaluate(() => ({
      obsolete: localStorage.getItem('polygon_editor_v1_default'),
      wizard: typeof window.openMaterialWizard,
    }));
    assert.deepEqual(left, { obsolete: null, wizard: 'function' });
    assert.deepEqual(host.errors, []);
  });
});

describe('the canvas toolbar', () => {
  // The readout with two-digit coordinates is as wide as it gets on a roof.
  const sizes = [{ width: 1200, height: 650 }, { width: 1280, height: 800 }, { width: 1440, height: 900 }];
  for (const viewport of sizes) {
    test(`keeps one row at ${viewport.width} × ${viewport.height}`, async () => {
      const { page } = await browser.open({ viewport });
      const rows = await page.evaluate(() => {
        document.getElementById('hud').textContent = 'x=12.345\u00a0\u00a0y=16.789';
        const items = [...document.getElementById('toolbar').children];
        const firstBottom = items[0].getBoundingClientRect().bottom;
        return items.filter((el) => el.getBoundingClientRect().top >= firstBottom).map((el) => el.id);
      });
      assert.deepEqual(rows, []);
      await page.close();
    });
  }
});

describe('the menu entries', () => {
  let page;
  let host;
  before(async () => { ({ page, host } = await browser.open()); });

  const windows = [
    ['spec', 'specBackdrop'],
    ['material', 'mwBackdrop'],
    ['help', 'helpBackdrop'],
    ['about', 'aboutBackdrop'],
  ];
  for (const [command, overlay] of windows) {
    test(`"${command}" opens its window`, async () => {
      await pick(page, command);
      assert.deepEqual(await openOverlays(page), [overlay]);
      assert.equal(await page.$$eval('.mb-menu.open', (all) => all.length), 0);
      await page.evaluate((id) => document.getElementById(id).classList.remove('open'), overlay);
    });
  }

  test('the workbook refuses without a material and asks for no file', async () => {
    await pick(page, 'xlsx');
    const status = await page.$eval('#ioStatus', (el) => ({ text: el.textContent, error: el.classList.contains('error') }));
    assert.deepEqual(status, { text: 'Сначала выберите материал и рассчитайте раскладку.', error: true });
    assert.deepEqual(host.dialogs, []);
  });
});

describe('closing the window', () => {
  test('a clean project closes at once', async () => {
    const { page, host } = await browser.open();
    assert.equal(await host.requestClose(), false);
    assert.equal(host.destroyed, true);
    assert.deepEqual(await openOverlays(page), []);
  });
});
