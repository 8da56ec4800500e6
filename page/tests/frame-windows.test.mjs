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

const openOverlays = () => page.$$eval('.backdrop.open', (all) => all.map((el) => el.id));

const openers = {
  aboutBackdrop: async () => { await page.click('.mb-help .mb-top'); await page.click('[data-cmd="about"]'); },
  helpBackdrop: () => page.click('#btnHelp'),
  creditsBackdrop: async () => { await openers.aboutBackdrop(); await page.click('#aboutThird'); },
};

// Esc closes the about and credits windows; a click beside the dialog closes only help.
const cases = [
  { window: 'aboutBackdrop', act: 'Esc', closes: true },
  { window: 'helpBackdrop', act: 'Esc', closes: false },
  { window: 'creditsBackdrop', act: 'Esc', closes: true },
  { window: 'aboutBackdrop', act: 'click beside', closes: false },
  { window: 'helpBackdrop', act: 'click beside', closes: true },
];

const acts = {
  Esc: () => page.keyboard.press('Escape'),
  'click beside': () => page.mouse.click(8, 450),
};

describe('the about, help and credits windows', () => {
  for (const c of cases) {
    test(`${c.act} ${c.closes ? 'closes' : 'leaves open'} ${c.window}`, async () => {
      await openers[c.window]();
      assert.deepEqual(await openOverlays(), [c.window]);
      await acts[c.act]();
      assert.deepEqual(await openOverlays(), c.closes ? [] : [c.window]);
      await page.evaluate(() => document.querySelectorAll('.backdrop.open').forEach((el) => el.classList.remove('open')));
    });
  }

  test('close buttons close each window', async () => {
    for (const [window, buttons] of Object.entries({
      aboutBackdrop: ['#aboutClose', '#aboutOk'],
      helpBackdrop: ['#helpClose', '#helpCloseBtn'],
      creditsBackdrop: ['#creditsClose', '#creditsOk'],
    })) {
      for (const button of buttons) {
        await openers[window]();
        await page.click(button);
        assert.deepEqual(await openOverlays(), [], `${button}`);
      }
    }
  });

  test('the credits link replaces the about window and shows the credits page', async () => {
    await openers.creditsBackdrop();
    assert.deepEqual(await openOverlays(), ['creditsBackdrop']);
    const frame = page.frameLocator('#creditsBackdrop iframe');
    assert.equal(await frame.locator('h1').textContent(), 'Сторонние компоненты');
    const box = await page.locator('#creditsBackdrop iframe').boundingBox();
    assert.equal(Math.round(box.height), Math.round(0.62 * 900));
    await page.click('#creditsOk');
  });

  test('the about window keeps 12 px under its emblem row and 10 px over the components', async () => {
    await openers.aboutBackdrop();
    const gaps = await page.evaluate(() => {
      const box = (el) => el.getBoundingClientRect();
      const third = document.getElementById('aboutThirdP');
      return {
        underRow: Math.round(box(document.querySelector('.about-top').nextElementSibling).top - box(document.querySelector('.about-top')).bottom),
        overComponents: Math.round(box(third).top - box(third.previousElementSibling).bottom),
      };
    });
    assert.deepEqual(gaps, { underRow: 12, overComponents: 10 });
    await page.click('#aboutOk');
  });

  test('a question asked above the credits window takes Esc first', async () => {
    await openers.creditsBackdrop();
    await page.evaluate(() => window.tarvexPage.askConfirm('Вопрос', () => {}));
    await page.keyboard.press('Escape');
    assert.deepEqual(await openOverlays(), ['creditsBackdrop']);
    await page.keyboard.press('Escape');
    assert.deepEqual(await openOverlays(), []);
  });
});

describe('the help window', () => {
  const helpOpeners = {
    'the side panel\'s button': () => page.click('#btnHelp'),
    'the menu': async () => { await page.click('.mb-help .mb-top'); await page.click('[data-cmd="help"]'); },
  };
  // Where each key takes the text, in an order in which every key moves it one way; the
  // browser glides there, so the test waits for the text to arrive.
  const strokes = [
    ['ArrowDown', 'top > 0'],
    ['PageDown', 'top > height / 2'],
    ['End', 'top >= max - 1'],
    ['ArrowUp', 'top < max - 1'],
    ['PageUp', 'top < max - height / 2'],
    ['Home', 'top === 0'],
  ];
  const arrives = (where) => page.waitForFunction(`(() => {
    const text = document.getElementById('helpText');
    const top = text.scrollTop;
    const height = text.clientHeight;
    const max = text.scrollHeight - height;
    return ${where};
  })()`, null, { timeout: 5000 });
  const focusInside = () => page.evaluate(() => document.getElementById('helpBackdrop').contains(document.activeElement));

  for (const [name, open] of Object.entries(helpOpeners)) {
    test(`opened from ${name}, scrolls its text by PageDown, PageUp, the arrows, Home and End`, async () => {
      await open();
      assert.equal(await page.$eval('#helpText', (text) => text.scrollTop), 0);
      for (const [key, where] of strokes) {
        await page.keyboard.press(key);
        await arrives(where);
      }
      await page.click('#helpCloseBtn');
    });
  }

  test('scrolls from its buttons too; Esc leaves it open and Tab goes round its own controls', async () => {
    await helpOpeners['the side panel\'s button']();
    // Tab goes on from the text, as the browser's own Tab does: to the button below it.
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'helpCloseBtn');
    await page.keyboard.press('End');
    await arrives('top >= max - 1');
    await page.keyboard.press('Escape');
    assert.deepEqual(await openOverlays(), ['helpBackdrop']);
    const visited = [];
    for (let i = 0; i < 3; i++) {
      await page.keyboard.press('Tab');
      visited.push(await page.evaluate(() => document.activeElement.id));
    }
    assert.deepEqual(visited, ['helpCloseBtn', 'helpClose', 'helpCloseBtn']);
    await page.keyboard.press('Home');
    await arrives('top === 0');
    assert.equal(await focusInside(), true);
    await page.click('#helpCloseBtn');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'btnHelp');
  });
});

describe('the bill-of-materials window', () => {
  const openBill = async () => {
    await page.click('#menubar .mb-menu:first-child .mb-top');
    await page.click('#menubar [data-cmd="spec"]');
    await page.waitForSelector('#specBackdrop.open');
  };
  const scrolled = () => page.$eval('#specBackdrop .spec-scroll', (el) => el.scrollTop);

  test('opens at its top after it was left scrolled down', async () => {
    await openBill();
    await page.hover('#specPaper');
    await page.mouse.wheel(0, 3000);
    await page.waitForFunction(() => document.querySelector('#specBackdrop .spec-scroll').scrollTop > 0);
    await page.click('#specClose');
    await openBill();
    assert.equal(await scrolled(), 0);
    await page.click('#specClose');
  });
});
