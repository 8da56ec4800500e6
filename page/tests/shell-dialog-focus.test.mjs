// The keyboard stays in the window on top: every window takes the focus when it opens, Tab
// and Shift+Tab go round its own controls however often they are pressed, nothing behind it
// can take the focus, and the focus goes back where it was when it closes.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './harness/index.mjs';

let browser;
let page;
before(async () => {
  browser = await startBrowser();
  ({ page } = await browser.open());
});
after(() => browser.close());

const press = (key) => page.keyboard.press(key);
const focusOn = (selector) => page.focus(selector);
const activeId = () => page.evaluate(() => document.activeElement?.id ?? '');
const openOverlays = () => page.$$eval('.backdrop.open, .tpl-backdrop.open', (all) => all.map((el) => el.id));
const focusInside = (overlay) => page.$eval(`#${overlay}`, (el) => el.contains(document.activeElement));

async function menu(cmd) {
  await page.click(`.mb-menu:has([data-cmd="${cmd}"]) .mb-top`);
  await page.click(`[data-cmd="${cmd}"]`);
}

// Presses Tab (or Shift+Tab) forty times and reports every focus that landed outside the
// window, how many of its controls took the focus, and whether the focus ends inside.
async function walk(overlay, key) {
  await page.$eval(`#${overlay}`, (el) => {
    const seen = { stray: [], inside: new Set() };
    const listener = (event) => {
      if (el.contains(event.target)) seen.inside.add(event.target);
      else seen.stray.push(event.target.id || event.target.tagName);
    };
    document.addEventListener('focusin', listener, true);
    window.__walk = { seen, listener };
  });
  for (let i = 0; i < 40; i++) await press(key);
  return page.$eval(`#${overlay}`, (el) => {
    const { seen, listener } = window.__walk;
    document.removeEventListener('focusin', listener, true);
    return { stray: seen.stray, visited: seen.inside.size, inside: el.contains(document.activeElement) };
  });
}

// Each window as a person opens and closes it. `from` is the control that has the focus
// when it opens (where the focus must come back); `stops` the fewest controls Tab visits.
const windows = [
  {
    name: 'material wizard', overlay: 'mwBackdrop', from: '#btnMat0', stops: 4,
    open: () => press('Enter'),
    close: () => page.click('#btnCloseWizard'),
  },
  {
    name: 'dimensions dialog', overlay: 'tplBackdrop', from: '#tplGrid [data-tpl="house"]', stops: 5,
    open: () => press('Enter'),
    close: () => press('Escape'),
  },
  {
    name: 'print window', overlay: 'prBackdrop', from: '#btnHelp', stops: 5,
    open: () => press('Control+p'),
    close: () => press('Escape'),
  },
  {
    name: 'requisites over the print window', overlay: 'reqBackdrop', from: '#prReq', stops: 6,
    before: async () => { await focusOn('#btnHelp'); await press('Control+p'); },
    open: () => press('Enter'),
    close: () => press('Escape'),
    after: () => press('Escape'),
  },
  {
    name: 'requisites from the menu', overlay: 'reqBackdrop', stops: 6,
    open: () => menu('requisites'),
    close: () => page.click('#reqCancel'),
  },
  {
    name: 'bill of materials', overlay: 'specBackdrop', stops: 3,
    open: () => menu('spec'),
    close: () => press('Escape'),
  },
  {
    name: 'help', overlay: 'helpBackdrop', from: '#btnHelp', stops: 2,
    open: () => press('Enter'),
    close: () => page.click('#helpCloseBtn'),
  },
  {
    name: 'about', overlay: 'aboutBackdrop', stops: 3,
    open: () => menu('about'),
    close: () => press('Escape'),
  },
  {
    name: 'credits', overlay: 'creditsBackdrop', stops: 2,
    open: async () => { await menu('about'); await page.click('#aboutThird'); },
    close: () => press('Escape'),
  },
  {
    name: 'question', overlay: 'confirmBackdrop', from: '#btnHelp', stops: 2,
    open: () => page.evaluate(() => window.tarvexPage.askConfirm('Вопрос', () => {})),
    close: () => press('Escape'),
  },
  {
    name: 'question over the print window', overlay: 'confirmBackdrop', from: '#prPrint', stops: 2,
    before: async () => { await focusOn('#btnHelp'); await press('Control+p'); },
    open: () => page.evaluate(() => window.tarvexPage.askConfirm('Вопрос', () => {})),
    close: () => page.click('#confirmNo'),
    after: () => press('Escape'),
  },
];

describe('the window on top keeps the keyboard', () => {
  for (const w of windows) {
    test(w.name, async () => {
      await w.before?.();
      const below = await openOverlays();
      if (w.from) await focusOn(w.from);
      await w.open();
      assert.deepEqual(await openOverlays(), [...below, w.overlay], 'opened on top');
      assert.equal(await focusInside(w.overlay), true, 'takes the focus');
      for (const key of ['Tab', 'Shift+Tab']) {
        const walked = await walk(w.overlay, key);
        assert.deepEqual(walked.stray, [], `${key} never leaves`);
        assert.equal(walked.inside, true, `${key} ends inside`);
        assert.ok(walked.visited >= w.stops, `${key} visits ${walked.visited} controls`);
      }
      // A control behind the window cannot take the focus, so no key reaches it.
      await page.evaluate(() => document.getElementById('tabLayout').focus());
      assert.equal(await focusInside(w.overlay), true, 'the page behind takes no focus');
      await w.close();
      assert.deepEqual(await openOverlays(), below, 'closed');
      if (w.from) assert.equal(await page.$eval(w.from, (el) => el === document.activeElement), true, 'focus back');
      else assert.equal(await page.$eval(`#${w.overlay}`, (el) => el.contains(document.activeElement)), false);
      await w.after?.();
      assert.deepEqual(await openOverlays(), []);
    });
  }

  test('a window that draws its next step keeps the focus', async () => {
    await focusOn('#btnMat0');
    await press('Enter');
    await page.focus('#modalBody .group-tile');
    await press('Enter'); // the group's step replaces the tile that had the focus
    assert.equal(await focusInside('mwBackdrop'), true);
    await page.click('#btnCloseWizard');
    assert.equal(await activeId(), 'btnMat0');
  });

  test('with no window open Tab walks the page as usual', async () => {
    await focusOn('#btnMat0');
    await press('Tab');
    assert.notEqual(await activeId(), 'btnMat0');
  });
});
