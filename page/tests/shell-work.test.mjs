// The shell's shortcuts and the close with work in progress: an outline being drawn (a
// locked edit) and the template dialog open over the page.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './harness/index.mjs';
import { drawOutline, slopesOf } from './editor-steps.mjs';
import { pressKey, RU } from './harness/keys.mjs';

const DRAWING_LOCK = 'Сначала завершите черчение ската: «Сохранить в список» или «Отменить черчение».';
const CONSUMED = { cancelled: true, reached: false };

let browser;
before(async () => { browser = await startBrowser(); });
after(() => browser.close());

// A fresh page without a recovery copy of an earlier one.
const freshPage = () => browser.open({
  beforeLoad: (p) => p.addInitScript(() => localStorage.removeItem('tarvex_recovery_v1')),
});
const openOverlays = (page) => page.$$eval('.backdrop.open', (all) => all.map((el) => el.id));
const toastShown = (page) => page.$eval('#toast', (t) => (t.classList.contains('show') ? t.textContent : ''));

async function until(check) {
  for (let i = 0; i < 300 && !check(); i += 1) await new Promise((resolve) => setTimeout(resolve, 10));
  assert.ok(check());
}

// Three sides of a 4 × 3 rectangle, not closed: the outline is still being drawn.
const drawOpenOutline = (page) => drawOutline(page, { x: 2, y: 2 }, [['r', '4'], ['u', '3'], ['l', '4']], { close: false });

describe('during a locked edit', () => {
  test('the file and print shortcuts show the lock\'s sentence and do nothing else', async () => {
    const { page, host } = await freshPage();
    await drawOpenOutline(page);
    for (const key of [RU.S, RU.shiftS, RU.O, RU.P]) {
      await page.evaluate(() => document.getElementById('toast').classList.remove('show'));
      assert.deepEqual(await pressKey(page, { ...key, ctrl: true }), CONSUMED, key.code);
      assert.equal(await toastShown(page), DRAWING_LOCK, key.code);
    }
    assert.deepEqual([host.dialogs, await openOverlays(page)], [[], []]);
    await page.close();
  });

  test('closing a clean project asks, and "Не сохранять" closes without the outline', async () => {
    const { page, host } = await freshPage();
    await drawOpenOutline(page);
    assert.equal(await page.evaluate(() => window.tarvexPage.projectIsDirty()), false);
    assert.equal(await host.requestClose(), true);
    assert.equal(await page.textContent('#confirmTitle'), 'Закрытие программы');
    await page.click('#confirmAlt');
    await until(() => host.destroyed);
    await page.close();
  });

  test('"Сохранить" settles the outline into the saved file, then closes', async () => {
    const { page, host } = await freshPage();
    await drawOpenOutline(page);
    await host.requestClose();
    host.answerDialog(host.path('Дом.tvp'));
    await page.click('#confirmYes');
    await until(() => host.destroyed);
    const saved = JSON.parse(await host.readFile('Дом.tvp'));
    assert.equal(saved.sets[0].polygons.length, 1);
    assert.equal((await slopesOf(page)).length, 1);
    await page.close();
  });
});

describe('with the template dialog open', () => {
  test('the browser keys are cancelled, and Ctrl+P neither prints nor opens the print window', async () => {
    const { page } = await freshPage();
    await page.click('#tplGrid [data-tpl="rect"]');
    assert.equal(await page.$eval('#tplBackdrop', (el) => el.classList.contains('open')), true);
    for (const key of [{ key: 'F5', code: 'F5' }, { ...RU.R, ctrl: true }, { ...RU.F, ctrl: true }, { ...RU.P, ctrl: true }]) {
      assert.deepEqual(await pressKey(page, key), CONSUMED, key.code);
    }
    assert.deepEqual(await openOverlays(page), []);
    assert.equal(await page.$eval('#tplBackdrop', (el) => el.classList.contains('open')), true);
    await page.close();
  });
});
