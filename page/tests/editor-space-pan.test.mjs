// Space held for a pan on the canvas, in the editor and on the layout screen (which shows
// no ticks): the pan's press keeps the focus on the control clicked before, and the release
// of Space must not press that control again. Space pressed without a pan still presses it, and Space typed
// into a text field is a space.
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
const scale = (page) => page.evaluate(() => {
  const at = (x) => window.tarvexPage.worldToScreen({ x, y: 0 }).x;
  return at(1) - at(0);
});
const openOverlays = (page) => page.$$eval('.backdrop.open', (all) => all.map((el) => el.id));
const focusedId = (page) => page.evaluate(() => document.activeElement?.id ?? '');
const tick = '#list .item[data-id="1"] .pickbox';
const ticked = (page) => page.$eval(tick, (box) => box.checked);

// Holds Space (the key repeats, as a held key does), drags the canvas by (40, 20) px with
// the left button and lets the button go, then Space.
async function spacePan(page) {
  const box = await page.locator('#canvas').boundingBox();
  const from = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  await page.mouse.move(from.x, from.y);
  await page.keyboard.down('Space');
  await page.mouse.down();
  await page.keyboard.down('Space');
  await page.mouse.move(from.x + 40, from.y + 20, { steps: 4 });
  await page.mouse.up();
  await page.keyboard.up('Space');
}

// Each case clicks a control (which keeps the focus) and reads what a second press of it
// would change; a pan with Space must leave that reading as it was and move the view.
async function assertPanPressesNothing(page, { act, read }) {
  await act(page);
  const before = await read(page);
  const from = await origin(page);
  await spacePan(page);
  assert.deepEqual(await read(page), before);
  const to = await origin(page);
  assert.deepEqual([to.x - from.x, to.y - from.y], [40, 20], 'the view pans');
}

describe('Space held for a pan in the editor', () => {
  let page;
  before(async () => {
    ({ page } = await browser.open());
    await storeRectangle(page, 3, 2);
    await page.click(tick);
  });

  const points = async (p) => (await slopesOf(p))[0].points;
  const cases = [
    ['«Повернуть на 90°» does not turn the slope again', { act: (p) => p.click('.tool[data-act="rot"]'), read: points }],
    ['«Отразить» does not flip the slope back', { act: (p) => p.click('.tool[data-act="flipH"]'), read: points }],
    ['«+» does not zoom another step', { act: (p) => p.click('#btnZoomIn'), read: scale }],
    ['a window\'s opener does not open it again', {
      act: async (p) => { await p.click('#btnHelp'); await p.click('#helpCloseBtn'); },
      read: async (p) => [await openOverlays(p), await focusedId(p)],
    }],
    ['the slope\'s tick does not toggle', { act: (p) => p.click(tick), read: ticked }],
  ];
  for (const [name, c] of cases) test(name, () => assertPanPressesNothing(page, c));

  test('Space without a pan presses the focused button and the focused tick', async () => {
    await page.click(tick);
    assert.equal(await ticked(page), true);
    await page.click('.tool[data-act="rot"]');
    const turned = await points(page);
    await page.keyboard.press('Space');
    assert.notDeepEqual(await points(page), turned);
    await page.click(tick);
    await page.keyboard.press('Space');
    assert.equal(await ticked(page), true);
  });

  test('Space typed into a text field is a space', async () => {
    await page.click('#menubar .mb-menu:nth-child(2) .mb-top');
    await page.click('[data-cmd="requisites"]');
    await page.click('#reqCustomer');
    await page.keyboard.type('ООО Кровля и фасад');
    assert.equal(await page.inputValue('#reqCustomer'), 'ООО Кровля и фасад');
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
      read: async (p) => [await openOverlays(p), await focusedId(p)],
    }],
  ];
  for (const [name, c] of cases) test(name, () => assertPanPressesNothing(page, c));
});
