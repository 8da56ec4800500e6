// A click lands where it is made and a typed value stays where it was typed, in every
// window with fields or keys: clicks go from each control to each other one through the
// mouse, and the typing through the keyboard, as a person works. One page follows one
// order: slopes from templates, an opening, the vertex move panel, the material card, the
// requisites, the layout screen's sheet panel and the print window.
import { after, afterEach, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './harness/index.mjs';
import { rightClickAt, runTool, statusLine } from './editor-session-steps.mjs';
import { slopesOf } from './editor-steps.mjs';
import { settled } from './catalogue-steps.mjs';

let browser;
let page;
before(async () => {
  browser = await startBrowser();
  ({ page } = await browser.open());
  await settled(page);
});
after(() => browser.close());

// A walk through 0 … n−1 that steps from every index to every other one exactly once.
function everyStep(n) {
  const left = Array.from({ length: n }, (_, i) => Array.from({ length: n }, (_, j) => j).filter((j) => j !== i));
  const stack = [0];
  const walk = [];
  while (stack.length > 0) {
    const at = stack.at(-1);
    if (left[at].length > 0) stack.push(left[at].pop());
    else walk.push(stack.pop());
  }
  return walk.reverse();
}

async function centreOf(selector) {
  const box = await page.locator(selector).boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// Every control's value and tick, and which of them has the focus.
const fieldsNow = (selectors) => page.evaluate((list) => {
  const els = list.map((s) => document.querySelector(s));
  return { focused: list[els.indexOf(document.activeElement)] ?? document.activeElement?.id ?? null, values: els.map((el) => (el.type === 'checkbox' ? el.checked : el.value)) };
}, selectors);

// What a person does in a field once the click has put the cursor there: a text or number
// is typed over the old one, a date steps up a day, the list the click opened takes the
// other entry, a box is ticked by the click itself.
async function work(selector, kind, step) {
  if (kind === 'box') return;
  if (kind === 'date') {
    await page.keyboard.press('ArrowUp');
    return;
  }
  if (kind === 'list') {
    const first = await page.$eval(selector, (list) => list.selectedIndex === 0);
    await page.keyboard.press(first ? 'ArrowDown' : 'ArrowUp');
    await page.keyboard.press('Enter');
    return;
  }
  await page.keyboard.press('Control+a');
  await page.keyboard.type(String(step + 1));
}

// Clicks through the mouse from each control to each other one, at the places they had at
// the start; `then(i, step)` checks what the click did.
async function clickInTurn(selectors, then) {
  const places = [];
  for (const selector of selectors) places.push(await centreOf(selector));
  for (const [step, i] of everyStep(selectors.length).entries()) {
    await page.mouse.click(places[i].x, places[i].y);
    await then(i, step);
  }
}

// Clicks from each field to each other one and works in it; after every click the field
// has the cursor, and every field shows exactly what was done to it.
async function clickEachToEach(fields) {
  const selectors = fields.map(([selector]) => selector);
  let expected = (await fieldsNow(selectors)).values;
  await clickInTurn(selectors, async (i, step) => {
    const [selector, kind = 'text'] = fields[i];
    await work(selector, kind, step);
    const now = await fieldsNow(selectors);
    assert.equal(now.focused, selector, `click ${step} lands in ${selector}`);
    const wanted = [...expected];
    if (kind === 'text') wanted[i] = String(step + 1);
    if (kind === 'box') wanted[i] = !expected[i];
    if (kind === 'date' || kind === 'list') {
      assert.notEqual(now.values[i], expected[i], `${selector} takes the key`);
      wanted[i] = now.values[i];
    }
    assert.deepEqual(now.values, wanted, `what was done at step ${step} stays in ${selector}`);
    expected = wanted;
  });
}

const activeIn = (selector) => page.evaluate((s) => document.activeElement === document.querySelector(s), selector);
const text = (selector) => page.textContent(selector);

async function menu(cmd) {
  await page.click(`.mb-menu:has([data-cmd="${cmd}"]) .mb-top`);
  await page.click(`[data-cmd="${cmd}"]`);
}

const isOpen = (overlay) => page.$eval(`#${overlay}`, (el) => el.classList.contains('open'));

// Clicks the first side and types the sizes, Tab between them.
async function typeFromFirstSide(values) {
  await page.click('#td_a1');
  for (const [i, value] of values.entries()) {
    if (i > 0) await page.keyboard.press('Tab');
    await page.keyboard.type(value);
  }
}

describe('the dimensions dialog', () => {
  // A failed case leaves no dialog over the palette for the next one.
  afterEach(async () => {
    if (await isOpen('tplBackdrop')) await page.keyboard.press('Escape');
  });

  test('a rectangle\'s quantity clicked after its sides adds that many equal slopes', async () => {
    await page.click('#tplGrid [data-tpl="rect"]');
    await typeFromFirstSide(['6', '4']);
    await page.click('#tdQty');
    await page.keyboard.press('Control+a');
    await page.keyboard.type('2');
    assert.deepEqual([await page.inputValue('#td_a1'), await page.inputValue('#td_a2'), await page.inputValue('#tdQty')], ['6', '4', '2']);
    assert.equal(await text('#tdOk'), 'Добавить 2 ската');
    await page.keyboard.press('Enter');
    assert.equal(await statusLine(page), 'Добавлены скаты №1–2 (прямоугольник).');
    assert.deepEqual(await page.$$eval('#list .item-name', (names) => names.map((n) => n.textContent)), ['Скат №1', 'Скат №2']);
    const rectangle = [{ x: 0, y: 0 }, { x: 6, y: 0 }, { x: 6, y: 4 }, { x: 0, y: 4 }];
    assert.deepEqual((await slopesOf(page)).map((s) => s.points), [rectangle, rectangle]);
  });

  test('a trapezoid\'s quantity clicked after its sides takes its spin arrows', async () => {
    await page.click('#tplGrid [data-tpl="trap"]');
    await typeFromFirstSide(['8', '4', '3']);
    await page.click('#tdQty');
    assert.equal(await activeIn('#tdQty'), true);
    // The spin arrows stand inside the field's right padding, the upper one over the lower one.
    const up = await page.$eval('#tdQty', (el) => {
      const box = el.getBoundingClientRect();
      const style = getComputedStyle(el);
      return { x: box.right - parseFloat(style.borderRightWidth) - parseFloat(style.paddingRight) - 5, y: box.top + box.height / 4 };
    });
    for (let i = 0; i < 2; i += 1) await page.mouse.click(up.x, up.y);
    assert.deepEqual([await page.inputValue('#td_h'), await page.inputValue('#tdQty')], ['3', '3']);
    assert.equal(await text('#tdOk'), 'Добавить 3 ската');
    await page.keyboard.press('Escape');
  });

  // One template of each group of the palette.
  for (const id of ['trap', 'ch_both', 'house', 'z_step', 'mansard']) {
    test(`${id}: a click from each field to each other one, the quantity included`, async () => {
      await page.click(`#tplGrid [data-tpl="${id}"]`);
      const fields = await page.$$eval('#tdFields input:not([readonly])', (all) => all.map((el) => `#${el.id}`));
      await clickEachToEach([...fields, '#tdQty'].map((selector) => [selector]));
      await page.keyboard.press('Escape');
      assert.equal(await isOpen('tplBackdrop'), false);
    });
  }

  test('an opening\'s sizes and offsets', async () => {
    await runTool(page, 1, 'hole');
    await page.click('#tplGrid [data-hole-tpl="h_rect"]');
    const fields = await page.$$eval('#tdFields input:not([readonly])', (all) => all.map((el) => `#${el.id}`));
    assert.deepEqual(fields, ['#td_a1', '#td_a2', '#td_x', '#td_y']);
    await clickEachToEach(fields.map((selector) => [selector]));
    await page.keyboard.press('Escape');
    await page.click('#btnCancel');
  });
});

describe('the vertex move panel', () => {
  test('a click from each key to each other one moves the vertex by the unit chosen', async () => {
    await runTool(page, 1, 'edit');
    await rightClickAt(page, { x: 6, y: 4 });
    const keys = ['vmpStepCm', 'vmpStepMm', 'vmpUp', 'vmpRight', 'vmpDown', 'vmpLeft'];
    const moves = { vmpUp: [0, 1], vmpRight: [1, 0], vmpDown: [0, -1], vmpLeft: [-1, 0] };
    const mm = (v) => (v / 1000).toFixed(3);
    let unit = 10; // mm
    const at = [6000, 4000];
    await clickInTurn(keys.map((key) => `#${key}`), async (i, step) => {
      const key = keys[i];
      if (key === 'vmpStepCm') unit = 10;
      else if (key === 'vmpStepMm') unit = 1;
      else moves[key].forEach((d, axis) => { at[axis] += d * unit; });
      assert.equal(await text('#vmpCoord'), `X = ${mm(at[0])}   Y = ${mm(at[1])}`, `click ${step} on ${key}`);
      assert.equal(await page.$eval('#vmpStepMm', (el) => el.classList.contains('active')), unit === 1);
    });
    await page.keyboard.press('Escape');
    await page.click('#btnCancel');
  });
});

describe('the material card', () => {
  test('a click from each field to each other one of a new metal tile', async () => {
    await page.click('#btnMat0');
    await page.click('.group-tile[data-group="metallocherepitsa"]');
    // The step drawn in place of the tile clicked keeps the focus in the window.
    await page.waitForFunction(() => document.getElementById('mwBackdrop').contains(document.activeElement));
    await page.click('#addNewCard');
    const fields = await page.$$eval('#modalBody input, #modalBody select', (all) => all.map((el) => `#${el.id}`));
    assert.deepEqual(fields, [
      '#f_name', '#f_fullWidth', '#f_usefulWidth', '#f_lmax', '#f_lmin', '#f_overlap', '#f_eaveOverhang', '#f_rounding', '#f_direction', '#f_waveLength',
    ]);
    await clickEachToEach(fields.map((selector) => [selector, selector === '#f_direction' ? 'list' : 'text']));
    await page.click('#btnBack');
    await page.locator('label.mat-card').first().click();
    await page.click('#btnNext');
  });
});

describe('the requisites', () => {
  test('a click from each field to each other one', async () => {
    await menu('requisites');
    await clickEachToEach([['#reqNo'], ['#reqDate', 'date'], ['#reqCustomer'], ['#reqCompany'], ['#reqResponsible']]);
    await page.click('#reqCancel');
  });
});

describe('the layout screen', () => {
  test('a click from each key of the sheet panel to each other one lands there', async () => {
    await page.click('#btnLayoutAll');
    await page.waitForSelector('body.layout-mode');
    const keys = ['#spTabAll [data-step="0.001"]', '#spTabAll [data-step="0.01"]', '#spTabAll [data-step="0.1"]', '#spDirLTR', '#spDirRTL'];
    const groups = [keys.slice(0, 3), keys.slice(3)];
    await clickInTurn(keys, async (i, step) => {
      const group = groups.find((g) => g.includes(keys[i]));
      const active = await page.evaluate((list) => list.map((s) => document.querySelector(s).classList.contains('active')), group);
      assert.deepEqual(active, group.map((key) => key === keys[i]), `click ${step} on ${keys[i]}`);
    });
  });
});

describe('the print window', () => {
  test('a click from each page\'s tick to each other one', async () => {
    await page.keyboard.press('Control+p');
    await page.waitForSelector('#prBackdrop.open');
    const boxes = await page.$$eval('#prList input:not(:disabled)', (all) => all.map((el) => `#prList input[data-i="${el.dataset.i}"]`));
    assert.equal(boxes.length, 3);
    await clickEachToEach(boxes.map((selector) => [selector, 'box']));
    await page.keyboard.press('Escape');
  });
});
