// The template palette and the dimensions dialog, as a person uses them: slopes and
// openings from templates, the messages of wrong sizes, the keys, the limit of 50 slopes
// and the palette's fold.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './harness/index.mjs';
import { waitForStatus } from './harness/status-lines.mjs';
import { runTool, save, statusLine } from './editor-session-steps.mjs';
import { slopesOf as slopesNow } from './editor-steps.mjs';

let browser;
let page;
before(async () => {
  browser = await startBrowser();
  ({ page } = await browser.open());
});
after(() => browser.close());

const isOpen = () => page.$eval('#tplBackdrop', (el) => el.classList.contains('open'));
const text = (selector) => page.$eval(selector, (el) => el.textContent);
const placeholder = (key) => page.$eval(`#td_${key}`, (el) => el.placeholder);
const fieldValue = (key) => page.$eval(`#td_${key}`, (el) => el.value);
const marked = (key) => page.$eval(`#td_${key}`, (el) => el.classList.contains('bad'));
const okState = () => page.$eval('#tdOk', (el) => ({ disabled: el.disabled, text: el.textContent }));
const count = async () => (await slopesNow(page)).length;

async function openTemplate(id) {
  await page.click(`#tplGrid [data-tpl="${id}"]`);
  assert.equal(await isOpen(), true);
}

async function type(values) {
  for (const [key, value] of Object.entries(values)) await page.fill(`#td_${key}`, value);
}

async function menu(cmd) {
  await page.click(`.mb-menu:has([data-cmd="${cmd}"]) .mb-top`);
  await page.click(`[data-cmd="${cmd}"]`);
}

// First, while the project is new: a reload with unsaved work would be offered its recovery
// copy, whose question then covers the palette.
describe('the palette', () => {
  test('its fold survives a reload', async () => {
    await page.click('#tplCollapse');
    assert.equal(await page.$eval('#app', (el) => el.classList.contains('pal-collapsed')), true);
    await page.reload();
    await page.waitForFunction(() => window.__tarvexStarted === true);
    assert.equal(await page.$eval('#app', (el) => el.classList.contains('pal-collapsed')), true);
    await page.click('#tplExpand');
    assert.equal(await page.$eval('#app', (el) => el.classList.contains('pal-collapsed')), false);
  });

  test('the canvas follows the stage as the palette folds and unfolds', async () => {
    const sizes = () => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(() => {
      const width = (id) => document.getElementById(id).getBoundingClientRect().width;
      resolve({ stage: width('stage'), canvas: width('canvas') });
    }))));
    const unfolded = await sizes();
    await page.click('#tplCollapse');
    const folded = await sizes();
    await page.click('#tplExpand');
    assert.deepEqual([unfolded.canvas, folded.canvas, (await sizes()).canvas], [unfolded.stage, folded.stage, unfolded.stage]);
    assert.ok(folded.stage > unfolded.stage);
  });
});

describe('slopes from templates', () => {
  test('a gable typed into the dialog is listed with its outline and the status says so', async () => {
    await openTemplate('house');
    assert.equal(await text('#tdTitle'), 'Новый скат №1');
    assert.equal(await text('#tdSub'), '· Фронтон — «домик»');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'td_a1');
    assert.equal(await placeholder('a5'), '= a2');
    await type({ a1: '7', a2: '3', h: '5,5' });
    assert.equal(await placeholder('a5'), '= a2 (3.000)');
    assert.equal(await placeholder('x'), 'симметрично: 3.500');
    assert.equal(await fieldValue('a1'), '7');
    assert.equal(await fieldValue('S'), '29.750');
    assert.equal(await fieldValue('a3'), '4.301');
    assert.deepEqual(await okState(), { disabled: false, text: 'Добавить' });
    await page.click('#tdOk');
    assert.equal(await isOpen(), false);
    assert.equal(await statusLine(page), 'Добавлен скат №1 (фронтон — «домик»).');
    const [slope] = await slopesNow(page);
    assert.deepEqual(slope.points, [{ x: 0, y: 0 }, { x: 7, y: 0 }, { x: 7, y: 3 }, { x: 3.5, y: 5.5 }, { x: 0, y: 3 }]);
    assert.equal(await page.$eval('#list .item[data-id="1"]', (el) => el !== null), true);
  });

  test('the dialog opens again with the mode and texts of the last add', async () => {
    await openTemplate('house');
    assert.equal(await fieldValue('h'), '5,5');
    await page.click('#tdCancel');
  });

  test('a remembered value is replaced when typed over after Tab or Shift+Tab', async () => {
    await openTemplate('house');
    assert.deepEqual([await fieldValue('a1'), await fieldValue('a2'), await fieldValue('h')], ['7', '3', '5,5']);
    await page.keyboard.type('12');
    await page.keyboard.press('Tab');
    await page.keyboard.type('6');
    await page.keyboard.press('Tab');
    await page.keyboard.type('8');
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.type('4');
    assert.deepEqual([await fieldValue('a1'), await fieldValue('a2'), await fieldValue('h')], ['12', '4', '8']);
    assert.equal(await fieldValue('S'), '72.000');
    await page.click('#tdCancel');
  });

  test('bad numbers and the template\'s own refusal mark their fields', async () => {
    await openTemplate('tri');
    await page.click('#tdModes [data-mode="hx"]');
    await type({ a1: '5.', h: '0' });
    assert.equal(await text('#tdMsg'), 'Неверное число в поле a1.');
    assert.deepEqual([await marked('a1'), await marked('h')], [true, true]);
    await type({ a1: '6' });
    assert.equal(await text('#tdMsg'), 'Размер h должен быть больше нуля.');
    await page.click('#tdModes [data-mode="sides"]');
    assert.equal(await fieldValue('a1'), '6', 'a key both modes type keeps its text');
    await type({ a2: '3', a3: '9' });
    assert.equal(await text('#tdMsg'), 'Такого треугольника не существует: каждая сторона должна быть меньше суммы двух других.');
    assert.deepEqual([await marked('a1'), await marked('a2'), await marked('a3')], [true, true, true]);
    assert.equal((await okState()).disabled, true);
    await page.keyboard.press('Escape');
    assert.equal(await isOpen(), false);
  });

  test('Enter on the close button or on "Очистить" adds nothing; Tab stays in the dialog', async () => {
    const before = await count();
    await openTemplate('rect');
    await type({ a1: '6', a2: '4' });
    await page.focus('#tdClear');
    await page.keyboard.press('Enter');
    assert.equal(await isOpen(), true);
    assert.equal(await fieldValue('a1'), '', 'the fields are cleared');
    await type({ a1: '6', a2: '4' });
    await page.focus('#tdOk');
    for (let i = 0; i < 12; i += 1) {
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.closest('#tplDialog') !== null), true);
    }
    await page.focus('#tdClose');
    await page.keyboard.press('Enter');
    assert.equal(await isOpen(), false);
    assert.equal(await count(), before);
  });

  test('a window opened over the dialog from the menu bar gets Enter and Esc', async () => {
    const before = await count();
    await openTemplate('rect');
    await type({ a1: '6', a2: '4' });
    await menu('requisites');
    await page.waitForSelector('#reqBackdrop.open');
    await page.focus('#reqBody input');
    await page.keyboard.press('Enter');
    assert.equal(await count(), before, 'Enter in the requisites adds no slope');
    assert.equal(await isOpen(), true);
    await menu('about');
    await page.waitForSelector('#aboutBackdrop.open');
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#aboutBackdrop', (el) => el.classList.contains('open')), false);
    assert.equal(await isOpen(), true, 'Esc closed the window on top, not the dialog');
    await page.keyboard.press('Escape');
    assert.equal(await isOpen(), false);
    assert.equal(await count(), before);
  });
});

describe('an opening from a template', () => {
  test('carries the session\'s letter, is placed by its offsets and refused over another', async () => {
    await runTool(page, 1, 'hole');
    assert.equal(await text('#tplGrid .tp-group'), 'Вырез в скат №1');
    await page.click('#tplGrid [data-hole-tpl="h_rect"]');
    assert.equal(await text('#tdTitle'), 'Вырез №1 (b) в скате №1');
    assert.equal(await text('label[for="td_a1"]'), 'b1');
    assert.equal(await page.$eval('.td-qty', (el) => el.hidden), true);
    await type({ a1: '1', a2: '1', x: '-0,5', y: '1' });
    assert.equal(await text('#tdMsg'), 'Вырез должен целиком находиться внутри ската.');
    assert.deepEqual(await okState(), { disabled: true, text: 'Добавить вырез' });
    await type({ x: '1' });
    assert.equal(await text('#tdMsg'), '');
    await page.keyboard.press('Enter');
    assert.equal(await statusLine(page), 'Вырез №1 добавлен — сохраните или отмените изменения.');

    await page.click('#tplGrid [data-hole-tpl="h_rect"]');
    assert.equal(await text('#tdTitle'), 'Вырез №2 (c) в скате №1');
    assert.equal(await fieldValue('x'), '1', 'the texts of the last opening of this slope');
    await type({ a1: '0,004' });
    assert.equal(await text('#tdMsg'), 'Сторона c1 получается нулевой — проверьте размеры.');
    await type({ a1: '1' });
    assert.equal(await text('#tdMsg'), 'Вырезы не должны пересекаться друг с другом.');
    await type({ x: '3' });
    await page.click('#tdOk');
    await save(page);
    assert.deepEqual((await slopesNow(page))[0].holes.map((h) => h.label), ['b', 'c']);
    assert.equal(await text('#tplGrid .tp-group'), 'Основные');
  });
});

describe('the limit of 50 slopes', () => {
  test('several equal slopes at once, the room message and the limit message', async () => {
    await openTemplate('rect');
    await type({ a1: '6', a2: '4' });
    await page.fill('#tdQty', '47');
    assert.deepEqual(await okState(), { disabled: false, text: 'Добавить 47 скатов' });
    await page.click('#tdOk');
    assert.equal(await count(), 48);
    assert.equal(await statusLine(page), 'Добавлены скаты №2–48 (прямоугольник).');

    await openTemplate('rect');
    await page.fill('#tdQty', '3');
    assert.equal(await text('#tdMsg'), 'Можно добавить не больше 2 (лимит 50 скатов).');
    assert.equal(await page.$eval('#tdQty', (el) => el.classList.contains('bad')), true);
    assert.equal((await okState()).disabled, true);
    await page.fill('#tdQty', '2');
    assert.deepEqual(await okState(), { disabled: false, text: 'Добавить 2 ската' });
    assert.equal(await text('#tdTitle'), 'Новые скаты №49–50');
    await page.click('#tdOk');
    assert.equal(await count(), 50);

    await page.click('#tplGrid [data-tpl="tri"]');
    assert.equal(await isOpen(), false);
    assert.deepEqual(await waitForStatus(page, 'Достигнут лимит'), ['Достигнут лимит в 50 скатов — удалите лишние, чтобы добавить новые.', true]);
  });
});
