// Space held for a pan on the canvas, in the editor and on the layout screen (which shows
// no ticks), and Space held on a focused control. The keys come as the X keyboard delivers a
// held key: repeats, and releases with presses at the same moment in the middle of the hold,
// which the browser takes for new presses. A pan presses nothing; a held Space presses the
// focused control once; Space pressed again later presses it again; Space typed into a text
// field is a space.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { freshPage } from './catalogue-steps.mjs';
import { startBrowser } from './harness/index.mjs';
import { slopesOf, storeRectangle } from './editor-steps.mjs';
import { chooseMaterial, text } from './layout-steps.mjs';

let browser;
before(async () => { browser = await startBrowser(); });
after(() => browser.close());

const origin = (page) => page.evaluate(() => window.tarvexPage.worldToScreen({ x: 0, y: 0 }));
// The presses of «+», counted from the page's start (its zoom has a limit, so the scale
// alone could miss one).
const zoomPresses = (page) => page.evaluate(() => window.zoomPresses);
const countZoomPresses = (page) => page.evaluate(() => {
  window.zoomPresses = 0;
  document.getElementById('btnZoomIn').addEventListener('click', () => { window.zoomPresses += 1; });
});
const openOverlays = (page) => page.$$eval('.backdrop.open', (all) => all.map((el) => el.id));
const focusedId = (page) => page.evaluate(() => document.activeElement?.id ?? '');
const tick = '#list .item[data-id="1"] .pickbox';
const ticked = (page) => page.$eval(tick, (box) => box.checked);

// One hold of Space as [event, ms from the press]: 'down', 'repeat' or 'up'. The server
// repeats a held key from 660 ms, every 40 ms; a repeat may come as a release and a press.
const REPEATS = Array.from({ length: 21 }, (_, i) => 660 + 40 * i);
const HOLDS = {
  'repeats only': [['down', 0], ...REPEATS.map((ms) => ['repeat', ms]), ['up', 1500]],
  'a release and a press in the middle': [['down', 0], ...REPEATS.flatMap((ms) => (ms === 900
    ? [['up', ms], ['down', ms]] : [['repeat', ms]])), ['up', 1500]],
  'a release and a press for every repeat': [['down', 0], ...REPEATS.flatMap((ms) => [['up', ms], ['down', ms + 1]]),
    ['up', 1500]],
  'a release and a press just before the last release': [['down', 0], ['repeat', 660], ['up', 700], ['down', 700],
    ['up', 705]],
};
const EVERY_REPEAT_PAIRED = HOLDS['a release and a press for every repeat'];
const TAP = [['down', 0], ['up', 120]];

// The keys go through the browser's input, as a keyboard's do, with the platform's times
// given: a release and a press of one moment stay one moment however slow the machine is.
// The times only go forward, from one hold to the next.
let lastMs = Date.now();
async function holdSpace(page, hold, during = (keys) => keys()) {
  const cdp = await page.context().newCDPSession(page);
  const start = Math.max(Date.now(), lastMs + 1000);
  const send = ([kind, ms]) => cdp.send('Input.dispatchKeyEvent', {
    type: kind === 'up' ? 'keyUp' : 'keyDown', key: ' ', code: 'Space', windowsVirtualKeyCode: 32,
    text: kind === 'up' ? undefined : ' ', autoRepeat: kind === 'repeat', timestamp: (start + ms) / 1000,
  });
  await send(hold[0]);
  await during(async () => { for (const step of hold.slice(1, -1)) await send(step); });
  await send(hold.at(-1));
  lastMs = start + hold.at(-1)[1];
  await cdp.detach();
}

// Holds Space, presses the left button on the canvas, lets the hold's keys come while it
// drags the canvas by (40, 20) px, lets the button go, then Space.
async function spacePan(page, hold = EVERY_REPEAT_PAIRED) {
  const box = await page.locator('#canvas').boundingBox();
  const from = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  await page.mouse.move(from.x, from.y);
  await holdSpace(page, hold, async (keys) => {
    await page.mouse.down();
    await keys();
    await page.mouse.move(from.x + 40, from.y + 20, { steps: 4 });
    await page.mouse.up();
  });
}

// Each case clicks a control (which takes the focus) and reads what a second press of it
// would change; a pan with Space must leave that reading as it was, move the view and leave
// no control focused.
async function assertPanPressesNothing(page, { act, read }, hold) {
  await act(page);
  const before = await read(page);
  const from = await origin(page);
  await spacePan(page, hold);
  assert.deepEqual(await read(page), before);
  const to = await origin(page);
  assert.deepEqual([to.x - from.x, to.y - from.y], [40, 20], 'the view pans');
  assert.equal(await page.evaluate(() => document.activeElement === document.body), true, 'no control has the focus');
}

describe('Space held for a pan in the editor', () => {
  let page;
  before(async () => {
    ({ page } = await browser.open());
    await storeRectangle(page, 3, 2);
    await page.click(tick);
    await countZoomPresses(page);
  });

  const points = async (p) => (await slopesOf(p))[0].points;
  const zoomIn = { act: (p) => p.click('#btnZoomIn'), read: zoomPresses };
  const cases = [
    ['«Повернуть на 90°» does not turn the slope again', { act: (p) => p.click('.tool[data-act="rot"]'), read: points }],
    ['«Отразить» does not flip the slope back', { act: (p) => p.click('.tool[data-act="flipH"]'), read: points }],
    ['«+» does not zoom another step', zoomIn],
    ['a window\'s opener does not open it again', {
      act: async (p) => { await p.click('#btnHelp'); await p.click('#helpCloseBtn'); },
      read: openOverlays,
    }],
    ['the slope\'s tick does not toggle', { act: (p) => p.click(tick), read: ticked }],
  ];
  for (const [name, c] of cases) test(name, () => assertPanPressesNothing(page, c));

  for (const [name, hold] of Object.entries(HOLDS)) {
    test(`«+» is not pressed by a pan whose Space comes with ${name}`, () => assertPanPressesNothing(page, zoomIn, hold));
  }

  test('Space without a pan presses the focused button and the focused tick', async () => {
    await page.click(tick);
    assert.equal(await ticked(page), true);
    await page.click('.tool[data-act="rot"]');
    const turned = await points(page);
    await holdSpace(page, TAP);
    assert.notDeepEqual(await points(page), turned);
    await page.click(tick);
    await holdSpace(page, TAP);
    assert.equal(await ticked(page), true);
  });

  for (const [name, hold] of Object.entries(HOLDS)) {
    test(`Space held with ${name} presses the focused «+» and the focused tick once`, async () => {
      await page.click('#btnZoomIn');
      const before = await zoomPresses(page);
      await holdSpace(page, hold);
      assert.equal(await zoomPresses(page) - before, 1);
      await page.click(tick);
      const was = await ticked(page);
      await holdSpace(page, hold);
      assert.equal(await ticked(page), !was);
    });
  }

  test('Space held twice, a second apart, presses the focused «+» twice', async () => {
    await page.click('#btnZoomIn');
    const before = await zoomPresses(page);
    await holdSpace(page, HOLDS['a release and a press in the middle']);
    await holdSpace(page, HOLDS['a release and a press in the middle']);
    assert.equal(await zoomPresses(page) - before, 2);
  });

  test('Space typed into a text field is a space, and held there types one with every press and repeat', async () => {
    await page.click('#menubar .mb-menu:nth-child(2) .mb-top');
    await page.click('[data-cmd="requisites"]');
    await page.click('#reqCustomer');
    await page.keyboard.type('ООО Кровля и фасад');
    assert.equal(await page.inputValue('#reqCustomer'), 'ООО Кровля и фасад');
    await page.keyboard.press('Control+A');
    await holdSpace(page, EVERY_REPEAT_PAIRED);
    const presses = EVERY_REPEAT_PAIRED.filter(([kind]) => kind !== 'up').length;
    assert.equal(await page.inputValue('#reqCustomer'), ' '.repeat(presses));
    await page.click('#reqCancel');
  });
});

describe('Space held for a pan on the layout screen', () => {
  let page;
  let host;
  before(async () => {
    ({ page, host } = await freshPage(browser, { beforeLoad: (p) => p.clock.install() }));
    await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000));
    await chooseMaterial(page, 'metallocherepitsa');
    await storeRectangle(page, 6, 4);
    await page.click('#btnLayoutAll');
  });
  after(() => assert.deepEqual(host.errors, []));

  const eave = (p) => text(p, '#spEaveVal');
  // The hold keys take no focus: after "Сбросить все правки" a hand edit leaves the focus there.
  async function resetThenEdit(p) {
    await p.click('#spResetAllLayout');
    await p.click('#spEavePlus');
    assert.doesNotMatch(await eave(p), /по умолч/);
    assert.equal(await focusedId(p), 'spResetAllLayout');
  }
  const cases = [
    ['«Сбросить все правки» does not drop the hand edits', { act: resetThenEdit, read: eave }],
    ['the opener of the bill of materials does not open it again', {
      act: async (p) => { await p.click('#btnResSpec'); await p.click('#specClose'); },
      read: openOverlays,
    }],
  ];
  for (const [name, c] of cases) test(name, () => assertPanPressesNothing(page, c));
});
