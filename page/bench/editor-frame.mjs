// Measures the editor's repaint per mouse move in the test harness's Chromium at 1440 x 900:
// a set of 50 slopes, the shown one an outline of 100 vertices, first edited as a closed
// outline, then reopened at a side (an open contour with alignment guides and the rubber
// band), and last in its openings session with 50 openings. The time runs from each move
// event to the end of its handling, which repaints the whole canvas.
// Usage: node page/bench/editor-frame.mjs [moves]
import { startBrowser } from '../tests/harness/index.mjs';
import { clickAt, screenOf, slopesOf } from '../tests/editor-steps.mjs';

const moves = Number(process.argv[2] ?? 200);
const VERTICES = 100;

const browser = await startBrowser();
const { page } = await browser.open();

for (let i = 0; i < 49; i++) {
  for (const p of [{ x: 1, y: 1 }, { x: 4, y: 1 }, { x: 1, y: 3 }, { x: 1, y: 1 }]) await clickAt(page, p);
  await page.click('#btnFinish');
}
// A ring of 100 vertices about 19 px apart on the overview's scale; its first side spans
// two steps, so that a right click on its middle is on the side, not on a vertex.
const ring = Array.from({ length: VERTICES }, (_, k) => {
  const a = (2 * Math.PI * (k === 0 ? 0 : k + 1)) / (VERTICES + 1);
  return { x: 11 + 10 * Math.cos(a), y: 11 + 10 * Math.sin(a) };
});
for (const p of ring) await clickAt(page, p);
await clickAt(page, ring[0]);
await page.click('#btnFinish');
await page.click('#list .item[data-id="50"] .pickbox');
await page.click('.tool[data-act="edit"]');

// Records, for every mouse move over the canvas, the time from the event reaching the page
// (the window's capture phase) to the end of the editor's handler (listeners on the canvas
// run in the order they were added, so this one runs last).
await page.evaluate(() => {
  window.__frameMs = [];
  let start = 0;
  window.addEventListener('mousemove', () => { start = performance.now(); }, true);
  document.getElementById('canvas').addEventListener('mousemove', () => {
    window.__frameMs.push(performance.now() - start);
  });
});

async function sweep() {
  await page.evaluate(() => { window.__frameMs = []; });
  const centre = await screenOf(page, { x: 10, y: 10 });
  for (let i = 0; i < moves; i++) {
    const a = (2 * Math.PI * i) / moves;
    await page.mouse.move(centre.x + 150 * Math.cos(a), centre.y + 150 * Math.sin(a));
  }
  const times = (await page.evaluate(() => window.__frameMs)).sort((a, b) => a - b);
  const p95 = times[Math.floor(times.length * 0.95)];
  return `median ${times[times.length >> 1].toFixed(2)} ms, 95th percentile ${p95.toFixed(2)} ms, worst ${times.at(-1).toFixed(2)} ms over ${times.length} moves`;
}

console.log(`closed outline of ${VERTICES} vertices: ${await sweep()}`);
// Closing moved the ring onto the axes.
const [a, b] = (await slopesOf(page))[49].points;
const side = await screenOf(page, { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 });
await page.mouse.click(side.x, side.y, { button: 'right' });
const badge = await page.textContent('#modeBadge');
console.log(`open contour (${badge}): ${await sweep()}`);

// The openings session on the same slope with 50 openings of 0.6 m, drawn by clicks: the
// checks of every opening against the slope and each other run in every frame, and the
// sweep passes over openings, so the hovered one changes.
await page.click('#btnCancel');
await page.click('#list .item[data-id="50"] .pickbox');
await page.click('.tool[data-act="hole"]');
for (let j = 0; j < 5; j++) {
  for (let i = 0; i < 10; i++) {
    const x = 3.5 + 1.3 * i;
    const y = 7 + 1.3 * j;
    for (const p of [{ x, y }, { x: x + 0.6, y }, { x: x + 0.6, y: y + 0.6 }, { x, y: y + 0.6 }, { x, y }]) await clickAt(page, p);
  }
}
console.log(`openings session (${await page.textContent('#modeBadge')}), 50 openings: ${await sweep()}`);
await browser.close();
