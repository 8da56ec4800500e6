// Space held with the real keyboard in the real program: X input with the server's key
// repeat on, which may deliver a held key as releases and presses in the middle of the hold.
// A pan with Space held presses none of the controls clicked before it; Space held on a
// focused button presses it once.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { after, before, test } from 'node:test';
import { importSlopes, startSession, waitFor } from './program.mjs';

let session;
let page;
let windowId;

// «+», the slope's tick and «Повернуть на 90°».
const CONTROLS = ['#btnZoomIn', '#list .pickbox', '.tool[data-act="rot"]'];

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const x = (...args) => execFileSync(args[0], args.slice(1), { env: session.env, encoding: 'utf8', timeout: 10000 });
const xdotool = (...args) => x('xdotool', ...args);

before(async () => {
  session = await startSession();
  const program = session.launch();
  page = await session.connect();
  await page.waitForFunction(() => window.__tarvexStarted === true);
  // The server's key repeat with its default delay and rate.
  x('xset', 'r', 'on');
  x('xset', 'r', 'rate');
  windowId = await waitFor(() => xdotool('search', '--onlyvisible', '--pid', String(program.pid), '--name', '^Tarvex')
    .trim().split('\n')[0], 'the window');
  xdotool('windowactivate', '--sync', windowId);
  await importSlopes(page);
  // The presses of each control, whoever makes them (the slope list draws its ticks anew),
  // and the last key released.
  await page.evaluate((selectors) => {
    window.presses = Object.fromEntries(selectors.map((s) => [s, 0]));
    document.addEventListener('click', (event) => {
      for (const s of selectors) if (event.target.closest(s)) window.presses[s] += 1;
    }, true);
    window.addEventListener('keyup', (event) => { window.lastReleased = event.key; }, true);
  }, CONTROLS);
});

after(() => session?.stop());

// The centre of an element in the window's coordinates (the page fills the window).
const centre = (selector) => page.$eval(selector, (el) => {
  const box = el.getBoundingClientRect();
  return [Math.round(box.x + box.width / 2), Math.round(box.y + box.height / 2)];
});
const moveTo = ([px, py]) => xdotool('mousemove', '--window', windowId, '--sync', String(px), String(py));
const presses = () => page.evaluate(() => ({ ...window.presses }));
const origin = () => page.evaluate(() => window.tarvexPage.worldToScreen({ x: 0, y: 0 }));

// Releases Space, then Shift, which does nothing: once the page has Shift, it has handled
// every Space before it, and whatever they pressed.
async function releaseSpace() {
  await page.evaluate(() => { window.lastReleased = null; });
  xdotool('keyup', 'space');
  xdotool('key', 'Shift_L');
  await waitFor(() => page.evaluate(() => window.lastReleased === 'Shift'), 'the keys to arrive', 5000);
}

// A click on the control gives it the keyboard focus, as a person's click does.
async function focusByClick(selector) {
  moveTo(await centre(selector));
  xdotool('click', '1');
  await waitFor(() => page.evaluate((s) => document.activeElement === document.querySelector(s), selector),
    `the focus on ${selector}`, 5000);
}

test('six pans with Space held 1.5 s press none of the controls clicked before them', { timeout: 120000 }, async () => {
  for (const selector of [...CONTROLS, ...CONTROLS]) {
    await focusByClick(selector);
    const before = await presses();
    const from = await origin();
    const [cx, cy] = await centre('#canvas');
    moveTo([cx, cy]);
    xdotool('keydown', 'space');
    await sleep(150);
    xdotool('mousedown', '1');
    for (let step = 1; step <= 10; step++) {
      moveTo([cx + 4 * step, cy + 2 * step]);
      await sleep(125);
    }
    xdotool('mouseup', '1');
    await releaseSpace();
    assert.deepEqual(await presses(), before, `a pan after a click on ${selector}`);
    const to = await origin();
    assert.deepEqual([to.x - from.x, to.y - from.y], [40, 20], 'the view pans');
  }
});

test('Space held 2 s on a focused button presses it once', { timeout: 60000 }, async () => {
  await focusByClick('#btnZoomIn');
  const before = (await presses())['#btnZoomIn'];
  xdotool('keydown', 'space');
  await sleep(2000);
  await releaseSpace();
  assert.equal((await presses())['#btnZoomIn'] - before, 1);
});
