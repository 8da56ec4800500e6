import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './harness/index.mjs';
import { clickAt, drawOutline, screenOf } from './editor-steps.mjs';
import {
  badgeState, cancel, contourNow, panelOpen, readout, rightClickAt, save, saveButton,
} from './editor-session-steps.mjs';

let browser;
let page;
before(async () => {
  browser = await startBrowser();
  ({ page } = await browser.open({ beforeLoad: (p) => p.clock.install() }));
  // The repeat of a held arrow runs on the page's timers, moved on by hand only.
  await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000));
});
after(() => browser.close());

const press = (id) => page.click(`#${id}`);
const box = (selector) => page.$eval(selector, (el) => {
  const r = el.getBoundingClientRect();
  return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
});
const readX = async () => Number((await readout(page)).match(/X = (\S+)/)[1]);

describe('the vertex move panel on a contour vertex', () => {
  // 8 × 5 m, on the axes once closed: its vertices are exact.
  before(() => drawOutline(page, { x: 1, y: 1 }, [['r', '8'], ['u', '5'], ['l', '8']]));

  test('a right click on a vertex opens it beside the click with the vertex coordinates', async () => {
    const at = await rightClickAt(page, { x: 8, y: 0 });
    assert.equal(await panelOpen(page), true);
    assert.equal(await readout(page), 'X = 8.000   Y = 0.000');
    const stage = await box('#stage');
    const panel = await box('#vmp');
    assert.equal(panel.width, 98);
    assert.ok(Math.abs(panel.left - stage.left - (at.x - stage.left + 90)) < 0.5, 'the panel stands 90 px right of the click');
    const tip = await box('#vmpCoord');
    assert.ok(Math.abs((tip.left + tip.right) / 2 - at.x) < 12, 'the readout is centred over the vertex');
    assert.ok(tip.bottom < at.y, 'the readout stands above the vertex');
  });

  test('Ok closes the panel and its readout, and so does Esc', async () => {
    await press('vmpOk');
    assert.deepEqual([await panelOpen(page), await readout(page)], [false, null]);
    await rightClickAt(page, { x: 8, y: 0 });
    await page.keyboard.press('Escape');
    assert.deepEqual([await panelOpen(page), await readout(page)], [false, null]);
    assert.equal((await contourNow(page)).length, 4, 'Esc closed the panel only');
  });

  test('each arrow steps by the chosen unit, and the first quadrant holds the vertex', async () => {
    await rightClickAt(page, { x: 0, y: 0 });
    const steps = [
      ['vmpStepMm', 'vmpRight', 'X = 0.001   Y = 0.000'],
      ['vmpStepCm', 'vmpUp', 'X = 0.001   Y = 0.010'],
      ['vmpStepCm', 'vmpRight', 'X = 0.011   Y = 0.010'],
      ['vmpStepMm', 'vmpLeft', 'X = 0.010   Y = 0.010'],
      ['vmpStepMm', 'vmpLeft', 'X = 0.009   Y = 0.010'],
      ['vmpStepMm', 'vmpDown', 'X = 0.009   Y = 0.009'],
      ['vmpStepCm', 'vmpLeft', 'X = 0.000   Y = 0.009'],
      ['vmpStepCm', 'vmpDown', 'X = 0.000   Y = 0.000'],
    ];
    for (const [unit, arrow, expected] of steps) {
      await press(unit);
      await press(arrow);
      assert.equal(await readout(page), expected, `${unit} ${arrow}`);
    }
    assert.deepEqual((await contourNow(page))[0], { x: 0, y: 0 });
    await press('vmpOk');
  });

  test('a vertex 5 mm above the eave nudged 1 cm down ends on the eave', async () => {
    await rightClickAt(page, { x: 8, y: 0 });
    await press('vmpStepMm');
    for (let i = 0; i < 5; i += 1) await press('vmpUp');
    assert.equal(await readout(page), 'X = 8.000   Y = 0.005');
    await press('vmpStepCm');
    await press('vmpDown');
    assert.equal(await readout(page), 'X = 8.000   Y = 0.000');
    assert.equal((await contourNow(page))[1].y, 0);
    await press('vmpOk');
  });

  test('the unit chosen stays chosen for the next vertex and the next slope', async () => {
    await rightClickAt(page, { x: 8, y: 5 });
    await press('vmpStepMm');
    await press('vmpOk');
    await rightClickAt(page, { x: 0, y: 5 });
    const active = () => page.$$eval('#vmp .vmp-steps button.active', (els) => els.map((el) => el.id));
    assert.deepEqual(await active(), ['vmpStepMm']);
    await press('vmpUp');
    assert.equal(await readout(page), 'X = 0.000   Y = 5.001');
    await press('vmpOk');
    await save(page);
    await clickAt(page, { x: 12, y: 2 });
    await clickAt(page, { x: 15, y: 2 });
    await rightClickAt(page, { x: 15, y: 2 });
    assert.deepEqual(await active(), ['vmpStepMm']);
    await press('vmpStepCm');
    await press('vmpOk');
  });
});

describe('holding an arrow', () => {
  // The open contour of two vertices from the test before.
  const hold = async () => {
    const arrow = await box('#vmpRight');
    await page.mouse.move(arrow.left + arrow.width / 2, arrow.top + arrow.height / 2);
    await page.mouse.down();
  };

  test('steps once at once, then every 50 ms from 1500 ms, until a release over the canvas', async () => {
    await rightClickAt(page, { x: 15, y: 2 });
    const x0 = await readX();
    await hold();
    const steps = async () => Math.round((await readX() - x0) / 0.01);
    assert.equal(await steps(), 1);
    await page.clock.runFor(1500);
    assert.equal(await steps(), 1, 'nothing more before the repeat');
    await page.clock.runFor(50);
    assert.equal(await steps(), 2);
    await page.clock.runFor(100);
    assert.equal(await steps(), 4);
    const empty = await screenOf(page, { x: 13, y: 6 });
    await page.mouse.move(empty.x, empty.y);
    await page.mouse.up();
    await page.clock.runFor(500);
    assert.equal(await steps(), 4, 'the release anywhere ended the repeat');
    assert.equal((await contourNow(page)).length, 2, 'the release over the canvas placed no vertex');
  });

  test('stops when the window loses focus', async () => {
    const x0 = await readX();
    await hold();
    await page.clock.runFor(1560);
    assert.equal(Math.round((await readX() - x0) / 0.01), 2);
    await page.evaluate(() => window.dispatchEvent(new Event('blur')));
    await page.clock.runFor(500);
    assert.equal(Math.round((await readX() - x0) / 0.01), 2);
    await page.mouse.up();
  });

  test('a press with any mouse button steps, and only once when released at once', async () => {
    const x0 = await readX();
    const arrow = await box('#vmpRight');
    await page.mouse.move(arrow.left + 5, arrow.top + 5);
    await page.mouse.down({ button: 'right' });
    await page.mouse.up({ button: 'right' });
    await page.clock.runFor(2000);
    assert.equal(Math.round((await readX() - x0) / 0.01), 1);
    assert.equal(await panelOpen(page), true);
    await press('vmpOk');
    await cancel(page);
  });
});

describe('placing and moving the panel', () => {
  test('a vertex near the stage right edge gets the panel on its left', async () => {
    const stage = await box('#stage');
    const at = { x: stage.right - 40, y: stage.top + stage.height / 2 };
    await page.mouse.click(at.x, at.y);
    await page.mouse.click(at.x, at.y, { button: 'right' });
    const panel = await box('#vmp');
    assert.ok(Math.abs(panel.left - (at.x - 98 - 90)) < 0.5, `panel at ${panel.left}, click at ${at.x}`);
  });

  test('the title bar drags the panel, kept 4 px inside the stage', async () => {
    const stage = await box('#stage');
    const title = await box('#vmpTitle');
    const start = await box('#vmp');
    const grip = { x: title.left + 10, y: title.top + 5 };
    await page.mouse.move(grip.x, grip.y);
    await page.mouse.down();
    await page.mouse.move(stage.left + 100, stage.top + 120);
    let panel = await box('#vmp');
    assert.ok(Math.abs(panel.left - (stage.left + 100 - (grip.x - start.left))) < 1, 'the grip stays under the pointer');
    assert.ok(Math.abs(panel.top - (stage.top + 120 - (grip.y - start.top))) < 1);
    await page.mouse.move(stage.right + 200, stage.top - 200);
    panel = await box('#vmp');
    assert.deepEqual([Math.round(stage.right - panel.right), Math.round(panel.top - stage.top)], [4, 4]);
    await page.mouse.up();
    await press('vmpOk');
    await cancel(page);
  });
});

describe('the live checks follow a nudge', () => {
  test('a nudge that makes two sides cross turns the badge red and holds the save at once', async () => {
    // A notch whose tip stops 2 cm above the side of a step: (5, 1.02) over (2, 1)-(8, 1).
    await page.click('#btnNew');
    const sides = [['r', '2'], ['u', '1'], ['r', '6'], ['u', '4'], ['l', '3'], ['d', '3.98']];
    await drawOutline(page, { x: 1, y: 1 }, sides, { close: false });
    await clickAt(page, { x: 5, y: 6 });
    await clickAt(page, { x: 1, y: 6 });
    await clickAt(page, { x: 1, y: 1 });
    assert.equal(await badgeState(page).then((b) => b.bad), false);
    await rightClickAt(page, { x: 5, y: 1.02 });
    assert.equal(await readout(page), 'X = 5.000   Y = 1.020');
    await press('vmpDown');
    await press('vmpDown');
    assert.equal(await readout(page), 'X = 5.000   Y = 1.000');
    assert.equal((await badgeState(page)).bad, false, 'a vertex on a side does not cross it');
    await press('vmpDown');
    assert.deepEqual(await badgeState(page), { text: 'Черчение нового ската · контур замкнут · стороны контура пересекаются', bad: true });
    assert.deepEqual(await saveButton(page), { disabled: true, title: 'Сохранить нельзя: стороны контура пересекаются.' });
    await press('vmpUp');
    assert.equal((await badgeState(page)).bad, false);
    await press('vmpOk');
    await cancel(page);
  });
});
