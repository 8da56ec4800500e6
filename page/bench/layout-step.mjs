// Times the layout screen in the test harness's Chromium on the 60 x 9 facade of horizontal
// siding "gl-s-01" (about 380 sheets): the first draw from the command to the first frame,
// and one step of a held shift key (recompute, panel and redraw), median over the steps.
// Usage, after scripts/build.sh: node page/bench/layout-step.mjs [steps]
import { freshPage, openGroup } from '../tests/catalogue-steps.mjs';
import { startBrowser } from '../tests/harness/index.mjs';
import { clickAt, moveTo } from '../tests/editor-steps.mjs';

const steps = Number(process.argv[2] ?? 300);
const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];

const browser = await startBrowser();
const { page } = await freshPage(browser);
await openGroup(page, 'siding');
await page.check('input[name="matPick"][value="gl-s-01"]');
await page.click('#btnNext');
// Zoomed out until the far corner of the facade is on the canvas.
const onCanvas = (p) => page.evaluate((q) => {
  const s = window.tarvexPage.worldToScreen(q);
  const c = document.getElementById('canvas').getBoundingClientRect();
  return s.x > 20 && s.x < c.width - 20 && s.y > 20 && s.y < c.height - 20;
}, p);
while (!(await onCanvas({ x: 61, y: 10 }))) await page.click('#btnZoomOut');
// The cursor points half a side away: a point a metre off is a few pixels at this zoom,
// where the snaps would bend the direction.
await clickAt(page, { x: 0, y: 0 });
for (const [toward, length] of [[{ x: 30, y: 0 }, '60'], [{ x: 60, y: 4.5 }, '9'], [{ x: 30, y: 9 }, '60']]) {
  await moveTo(page, toward);
  await page.keyboard.type(length);
  await page.keyboard.press('Enter');
}
await clickAt(page, { x: 0, y: 0 });
await page.click('#btnFinish');

const firstDraws = [];
for (let run = 0; run < 7; run += 1) {
  if (run > 0) await page.click('#tabSkaty');
  firstDraws.push(await page.evaluate(() => new Promise((resolve) => {
    const start = performance.now();
    document.getElementById(document.body.classList.contains('layout-mode') ? 'tabLayout' : 'btnLayoutAll').click();
    const sync = performance.now() - start;
    requestAnimationFrame(() => resolve([performance.now() - start, sync]));
  })));
}
await page.click('#spOrientH');

const stepTimes = await page.evaluate((n) => {
  const key = document.getElementById('spAllRight');
  const times = [];
  for (let i = 0; i < n; i += 1) {
    const start = performance.now();
    key.dispatchEvent(new MouseEvent('mousedown', { bubbles: true }));
    times.push(performance.now() - start);
    window.dispatchEvent(new MouseEvent('mouseup'));
  }
  return times;
}, steps);
const sheets = (await page.evaluate(() => window.tarvexPage.layoutScreen())).sheets.length;
const [facade] = await page.evaluate(() => window.tarvexPage.slopes());
await browser.close();

console.log(`facade ${JSON.stringify(facade.points)}, gl-s-01 lying panels: ${sheets} sheets`);
const frames = firstDraws.map(([frame]) => frame);
const scripts = firstDraws.map(([, script]) => script);
console.log(`first draw, command to first frame: median ${median(frames).toFixed(1)} ms over ${frames.length} (the first one ${frames[0].toFixed(1)} ms); the command's own script ${median(scripts).toFixed(1)} ms`);
console.log(`held shift step: median ${median(stepTimes).toFixed(2)} ms, worst ${Math.max(...stepTimes).toFixed(2)} ms over ${steps}`);
