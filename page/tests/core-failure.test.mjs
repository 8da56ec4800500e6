// A core call that fails is said on the status line in the error look, the action it
// belonged to does not happen, and the program goes on working. The failure is made by a
// stand-in for the engine's call that throws as the core does when its memory runs out.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './harness/index.mjs';
import { projectFileOf } from './layout-steps.mjs';

const slope = { id: 1, color: '#d6a24c', points: [{ x: 0, y: 0 }, { x: 3, y: 0 }, { x: 3, y: 5 }, { x: 0, y: 5 }] };
const project = projectFileOf(slope);

let browser;
before(async () => { browser = await startBrowser(); });
after(() => browser.close());

test('a layout the core fails is said, leaves the slope uncalculated, and the next one works', async () => {
  const { page, host } = await browser.open({ files: { 'Скат.tvp': project }, startupFile: 'Скат.tvp' });
  await page.waitForFunction(() => document.getElementById('mbProject').textContent === 'Проект: Скат');
  await page.evaluate(() => {
    const { core } = window.tarvexPage;
    window.layingCall = core.buildSheetsPacked;
    core.buildSheetsPacked = () => { throw new Error('buildSheetsPacked: не хватило памяти'); };
  });
  await page.click('#btnLayoutAll');
  await page.waitForFunction(() => document.getElementById('ioStatus').textContent !== '');
  assert.equal(await page.textContent('#ioStatus'), 'Не удалось выполнить расчёт: buildSheetsPacked: не хватило памяти');
  assert.equal(await page.$eval('#ioStatus', (el) => el.classList.contains('error')), true);
  assert.equal(await page.$eval('body', (el) => el.classList.contains('layout-mode')), false);
  assert.match(await page.textContent('#list'), /Не рассчитан/);

  await page.evaluate(() => { window.tarvexPage.core.buildSheetsPacked = window.layingCall; });
  await page.click('#btnLayoutAll');
  await page.waitForSelector('body.layout-mode');
  assert.match(await page.textContent('#edgeFootnote'), /листов: 3 /);
  assert.doesNotMatch(await page.textContent('#list'), /Не рассчитан/);
  assert.deepEqual(host.errors, []);
});
