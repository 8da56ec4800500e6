// Times the layout of crowded slopes in the test harness's Chromium: a star of 20,000
// spikes 10 m long whose notches lie on a circle of 1 mm (about 1.9 MB as a project), and a
// 40 × 40 m slope with 50 openings, each a star of 1,000 spikes 1.5 m long with 1 mm
// notches; profiled sheet. From the key «Все скаты» to the end of the painting of the frame
// that shows the layout screen, median over the runs, with the sheets laid; then the later
// redraws of that screen at the fitted view: a pan step (a move with the middle button
// held, timed in the page), and a zoom step of the wheel and a sheet picked by a click,
// each timed from node to the end of the painting of its frame (a few ms of the browser's
// round trip included).
// Usage, after scripts/build.sh: node page/bench/crowded-star.mjs [runs]
import { startBrowser } from '../tests/harness/index.mjs';
import { projectFileOf } from '../tests/layout-steps.mjs';
import { frameTimes, installFrameTimer, timedMove } from './frame-timer.mjs';

const runs = Number(process.argv[2] ?? 5);
const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];

function star(spikes, outer, inner, cx, cy) {
  const points = [];
  for (let k = 0; k < 2 * spikes; k += 1) {
    const angle = (Math.PI * k) / spikes;
    const r = k % 2 === 0 ? outer : inner;
    points.push({ x: cx + r * Math.cos(angle), y: cy + r * Math.sin(angle) });
  }
  return points;
}

const starOpenings = Array.from({ length: 50 }, (_, k) => ({
  label: (k >= 25 ? 'a' : '') + 'bcdefghijklmnopqrstuvwxyz'[k % 25],
  points: star(1000, 1.5, 0.001, 2 + 4 * (k % 10), 4 + 8 * Math.floor(k / 10)),
}));

const cases = [
  ['star of 20,000 spikes', { id: 1, color: '#d6a24c', points: star(20000, 10, 0.001, 10, 10) }],
  ['40 x 40 m with 50 star openings', {
    id: 1, color: '#d6a24c', points: [{ x: 0, y: 0 }, { x: 40, y: 0 }, { x: 40, y: 40 }, { x: 0, y: 40 }], holes: starOpenings,
  }],
];

// Wall time of one input to the end of the painting of the frame it asked for.
async function timedInput(page, act) {
  const start = performance.now();
  await act();
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => {
    document.getElementById('canvas').getContext('2d').getImageData(0, 0, 1, 1);
    resolve();
  })));
  return performance.now() - start;
}

async function redraws(page) {
  const box = await page.locator('#canvas').boundingBox();
  const x = box.x + box.width / 2;
  const y = box.y + box.height / 2;
  await page.mouse.move(x, y);
  await page.mouse.down({ button: 'middle' });
  await frameTimes(page);
  for (let step = 1; step <= runs; step += 1) await timedMove(page, x - 7 * step, y - 5 * step);
  const pan = await frameTimes(page);
  await page.mouse.up({ button: 'middle' });
  const zoom = [];
  for (let step = 0; step < runs; step += 1) {
    zoom.push(await timedInput(page, () => page.mouse.wheel(0, step % 2 === 0 ? -100 : 100)));
  }
  await page.click('.sp-tabs [data-tab="sel"]'); // sheets are picked on the selection tab
  const pick = [];
  for (let step = 0; step < runs; step += 1) {
    // The centre of the sheet nearest the canvas's centre, on screen.
    const at = await page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      const { view: v, sheets } = window.tarvexPage.layoutScreen();
      const centres = sheets.map(({ corners }) => ({
        x: v.originX + (v.scale * corners.reduce((sum, c) => sum + c.x, 0)) / 4,
        y: v.originY - (v.scale * corners.reduce((sum, c) => sum + c.y, 0)) / 4,
      }));
      const away = (c) => Math.hypot(c.x - r.width / 2, c.y - r.height / 2);
      const nearest = centres.reduce((best, c) => (away(c) < away(best) ? c : best));
      return { x: r.left + nearest.x, y: r.top + nearest.y };
    });
    pick.push(await timedInput(page, () => page.mouse.click(at.x, at.y)));
  }
  const picked = (await page.evaluate(() => window.tarvexPage.layoutScreen().picked)).length;
  if (picked !== 1) throw new Error(`the clicks picked ${picked} sheets, not one`);
  return `pan step median ${median(pan).toFixed(0)} ms, zoom step ${median(zoom).toFixed(0)} ms, sheet picked ${median(pick).toFixed(0)} ms (worst ${Math.max(...pan, ...zoom, ...pick).toFixed(0)} ms)`;
}

const browser = await startBrowser();
for (const [name, slope] of cases) {
  const text = projectFileOf(slope);
  const { page } = await browser.open({ files: { 'Звезда.tvp': text }, startupFile: 'Звезда.tvp' });
  await page.waitForFunction(() => document.getElementById('mbProject').textContent === 'Проект: Звезда');
  await installFrameTimer(page);
  const times = [];
  for (let run = 0; run < runs; run += 1) {
    if (run > 0) await page.click('#tabSkaty');
    times.push(await page.evaluate(() => window.__timeFrame(() => document.getElementById('btnLayoutAll').click())));
  }
  const laid = await page.textContent('#edgeFootnote');
  const status = await page.textContent('#ioStatus');
  console.log(`${name} (${(text.length / 1e6).toFixed(2)} MB): «Все скаты» to its frame painted, median ${median(times).toFixed(0)} ms over ${runs} (first ${times[0].toFixed(0)} ms); ${laid.match(/листов: \d+/)?.[0]}; status «${status}»`);
  console.log(`  then ${await redraws(page)}`);
  await page.close();
}
await browser.close();
