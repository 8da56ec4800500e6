// Times entering the edit of one many-sided outline and dragging one of its vertices, and
// weighs what the page keeps meanwhile. The outline is a comb (N horizontal teeth, 4N + 1
// vertices: every tooth's long sides span the same x range) or a 20 m circle of N
// vertices; its project is opened from the menu, the slope edited with the slope tool, and
// a vertex pressed and dragged round a circle of 60 px. Each move is timed to the frame
// that shows it, painting included (frame-timer.mjs); the JavaScript heap is weighed after
// a garbage collection before the drag and after it. With --profile the entry's and the
// moves' CPU profiles are summed by function (readable names need a page built without
// minifying). Usage:
//   node page/bench/outline-drag.mjs comb|circle [N] [moves] [--profile]
// e.g. `comb 10000 10` (40,001 vertices, 0.8 MB) or `circle 100000 190` (2.5 MB).
import { startBrowser } from '../tests/harness/index.mjs';
import { screenOf } from '../tests/editor-steps.mjs';
import { frameTimes, installFrameTimer, summary, timedMove } from './frame-timer.mjs';
import { circleOutline, combOutline, outlineProject } from './outline-project.mjs';
import { startProfile } from './profile.mjs';

const [shape = 'comb', count = '10000', moveCount = '10'] = process.argv.slice(2).filter((a) => !a.startsWith('--'));
const profiling = process.argv.includes('--profile');
const moves = Number(moveCount);

const outline = shape === 'circle' ? circleOutline(Number(count)) : combOutline(Number(count));
const project = outlineProject(outline);

async function heapMiB(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('HeapProfiler.collectGarbage');
  const { usedSize } = await cdp.send('Runtime.getHeapUsage');
  await cdp.detach();
  return (usedSize / 2 ** 20).toFixed(0);
}

// Runs `act` and resolves with the milliseconds until the first frame after `done()` holds.
const untilFrame = (page, act, done) => page.evaluate(([actSource, doneSource]) => new Promise((resolve) => {
  const doneNow = new Function(`return (${doneSource})()`);
  const start = performance.now();
  new Function(`return (${actSource})()`)();
  const check = () => {
    if (doneNow()) requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - start)));
    else setTimeout(check, 5);
  };
  check();
}), [act.toString(), done.toString()]);

async function profiled(title, run) {
  const stop = profiling ? await startProfile(page) : null;
  const result = await run();
  if (stop) console.log(`${title}:\n${await stop(25)}`);
  return result;
}

const browser = await startBrowser();
const { page, host } = await browser.open({ files: { 'outline.tvp': project } });
host.answerDialog(host.path('outline.tvp'));
await page.click('#menubar .mb-menu:first-child .mb-top');
await page.click('#menubar [data-cmd="open"]');
await page.waitForFunction(() => document.getElementById('ioStatus').textContent.startsWith('Открыт проект'), null, { timeout: 0 });
await page.click('#list .item[data-id="1"] .pickbox');
const enter = await profiled('enter edit', () => untilFrame(page,
  () => document.querySelector('.tool[data-act="edit"]').click(),
  () => document.getElementById('modeBadge').textContent.includes('Редактирование')));
const before = await heapMiB(page);

const contour = await page.evaluate(() => window.tarvexPage.contour());
const vertex = await screenOf(page, contour[contour.length >> 1]);
await installFrameTimer(page);
await page.mouse.move(vertex.x, vertex.y);
await page.mouse.down();
await frameTimes(page);
await profiled('dragged-vertex moves', async () => {
  for (let i = 1; i <= moves; i++) {
    const a = (2 * Math.PI * i) / moves;
    await timedMove(page, vertex.x + 60 * Math.sin(a), vertex.y - 60 + 60 * Math.cos(a));
  }
});
const moved = summary(await frameTimes(page));
const after = await heapMiB(page);
await page.mouse.up();
await browser.close();
console.log(`${shape} of ${outline.length} vertices (${project.length} characters):
  enter edit: ${enter.toFixed(0)} ms
  dragged-vertex move to its painted frame: ${moved}
  JS heap after a collection: ${before} MiB before the drag, ${after} MiB after ${moves} moves`);
