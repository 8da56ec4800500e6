import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './harness/index.mjs';
import { clickAt, slopesOf } from './editor-steps.mjs';

let browser;
before(async () => { browser = await startBrowser(); });
after(() => browser.close());

const rounded = (points) => points.map((p) => ({ x: Math.round(p.x * 10) / 10 + 0, y: Math.round(p.y * 10) / 10 + 0 }));

// Right triangles of width w and height 2, stored one after the other.
async function storeTriangles(page, widths) {
  for (const w of widths) {
    for (const p of [{ x: 1, y: 1 }, { x: 1 + w, y: 1 }, { x: 1 + w, y: 3 }, { x: 1, y: 1 }]) await clickAt(page, p);
    await page.click('#btnFinish');
  }
}

const tick = (page, id) => page.click(`#list .item[data-id="${id}"] .pickbox`);
const toolsOff = (page) => page.$$eval('#skatTools .tool', (tools) => tools.filter((t) => t.classList.contains('is-off')).map((t) => t.dataset.act));
const popOpen = (page) => page.$eval('#delPop', (p) => p.classList.contains('open'));

describe('the slope list', () => {
  test('ticks switch the tools on and off; tick-all ticks every slope and shows the mixed state', async () => {
    const { page } = await browser.open();
    await storeTriangles(page, [2, 3, 4]);
    assert.deepEqual(await toolsOff(page), ['edit', 'flipH', 'flipV', 'rot', 'hole', 'del']);
    await tick(page, 2);
    assert.deepEqual(await toolsOff(page), []);
    await tick(page, 3);
    assert.deepEqual(await toolsOff(page), ['edit', 'hole']);
    assert.equal(await page.$eval('#chkAll', (c) => c.indeterminate), true);
    await page.click('#chkAll');
    assert.equal(await page.$$eval('#list .pickbox:checked', (b) => b.length), 3);
    await page.click('#chkAll');
    assert.equal(await page.$$eval('#list .pickbox:checked', (b) => b.length), 0);
  });

  test('mirrors and a turn map every ticked slope back onto the axes; four turns give it back', async () => {
    const { page } = await browser.open();
    await storeTriangles(page, [3]);
    const original = rounded((await slopesOf(page))[0].points);
    await tick(page, 1);
    await page.click('.tool[data-act="flipH"]');
    assert.deepEqual(rounded((await slopesOf(page))[0].points), [{ x: 3, y: 0 }, { x: 0, y: 0 }, { x: 0, y: 2 }]);
    await page.click('.tool[data-act="flipH"]');
    await page.click('.tool[data-act="flipV"]');
    assert.deepEqual(rounded((await slopesOf(page))[0].points), [{ x: 0, y: 2 }, { x: 3, y: 2 }, { x: 3, y: 0 }]);
    await page.click('.tool[data-act="flipV"]');
    for (let i = 0; i < 4; i++) await page.click('.tool[data-act="rot"]');
    assert.deepEqual(rounded((await slopesOf(page))[0].points), original);
    assert.equal(await page.$eval('#list .pickbox', (b) => b.checked), true);
  });

  test('the delete question names the ticks, Esc and "Отмена" keep them, "Удалить" renumbers the rest', async () => {
    const { page, host } = await browser.open();
    await storeTriangles(page, [1, 2, 3, 4, 5, 6]);
    await tick(page, 5);
    await tick(page, 2);
    await page.click('#btnToolDel');
    assert.equal(await popOpen(page), true);
    assert.equal(await page.textContent('#delPopWhat'), 'Отмечено 2 ската: №2, №5.');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'delPopNo');
    await page.keyboard.press('Escape');
    assert.equal(await popOpen(page), false);
    await page.click('#btnToolDel');
    await page.click('#delPopNo');
    assert.equal(await popOpen(page), false);
    assert.equal((await slopesOf(page)).length, 6);
    await page.click('#btnToolDel');
    await page.click('#delPopYes');
    const left = await slopesOf(page);
    assert.deepEqual(left.map((s) => s.id), [1, 2, 3, 4]);
    // Former slopes 1, 3, 4 and 6 keep their widths and colours.
    assert.deepEqual(left.map((s) => Math.round(s.points[1].x)), [1, 3, 4, 6]);
    assert.deepEqual(left.map((s) => s.color), ['#d6a24c', '#7fb069', '#c96f6f', '#4fb3a9']);
    assert.equal(await page.textContent('#countLabel'), '4 / 50');
    assert.deepEqual(await toolsOff(page), ['edit', 'flipH', 'flipV', 'rot', 'hole', 'del']);
    assert.deepEqual(host.errors, []);
  });

  test('a click on a card selects its slope, a second click deselects it', async () => {
    const { page } = await browser.open();
    await storeTriangles(page, [2, 3]);
    const selected = () => page.$$eval('#list .item.selected', (c) => c.map((x) => x.dataset.id));
    assert.deepEqual(await selected(), ['2']);
    await page.click('#list .item[data-id="1"] .item-name');
    assert.deepEqual(await selected(), ['1']);
    await page.click('#list .item[data-id="1"] .item-name');
    assert.deepEqual(await selected(), []);
  });
});
