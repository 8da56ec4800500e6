// The start leaves what the first frame does not show (the stored catalogue, the requisites'
// fields) to the task after that frame. Asked for earlier, each is there all the same: the
// page's clock stands still from before the start, so that later work never runs.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { cardNames, FACTORY_KEY, openGroup, stored } from './catalogue-steps.mjs';
import { startBrowser } from './harness/index.mjs';

let browser;
let page;
let host;
before(async () => {
  browser = await startBrowser();
  ({ page, host } = await browser.open({
    beforeLoad: async (p) => {
      await p.clock.install();
      await p.clock.pauseAt(Date.now() + 60000);
    },
  }));
});
after(() => browser.close());

test('the start\'s later work has not run', async () => {
  assert.deepEqual(await page.evaluate(() => [window.__tarvexStarted, window.__tarvexSettled]), [true, undefined]);
  assert.equal(await stored(page, FACTORY_KEY), null);
});

test('the requisites open with their fields filled', async () => {
  await page.click('#menubar .mb-menu:has([data-cmd="requisites"]) .mb-top');
  await page.click('#menubar [data-cmd="requisites"]');
  assert.match(await page.inputValue('#reqNo'), /^[1-9]\d*$/);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'reqCustomer');
  await page.click('#reqCancel');
});

test('the wizard reads and installs the catalogue as it opens', async () => {
  await openGroup(page, 'profnastil');
  assert.equal((await cardNames(page)).length, 7);
  assert.equal(JSON.parse(await stored(page, FACTORY_KEY)).version, 3);
  assert.deepEqual(host.errors, []);
});
