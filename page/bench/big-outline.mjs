// Times a many-sided outline through the page as a person meets it: a project whose one
// slope is a circle of 20 m drawn with N vertices (10,000 by default, a 0.5 MB file) is
// opened from the menu, laid ("Все скаты"), previewed ("Печать" of the layout screen),
// taken back to the editor and edited, and the mouse is moved over it. Each step runs from
// the click to the first frame after its handling. Usage:
// node page/bench/big-outline.mjs [vertices] [moves]; with PROFILE=1 each step also lists
// the functions that took most of its time (self time, from a CPU profile).
import { startBrowser } from '../tests/harness/index.mjs';
import { screenOf } from '../tests/editor-steps.mjs';
import { circleOutline, outlineProject } from './outline-project.mjs';

const vertices = Number(process.argv[2] ?? 10000);
const moves = Number(process.argv[3] ?? 50);

const project = outlineProject(circleOutline(vertices));

// Clicks what `selector` names and resolves with the milliseconds until the first frame
// after `done()` holds.
const timeClick = ([selector, doneSource]) => new Promise((resolve, reject) => {
  const done = new Function(`return (${doneSource})()`);
  const start = performance.now();
  document.querySelector(selector).click();
  const check = () => {
    if (performance.now() - start > 120000) reject(new Error(`${selector}: never done`));
    else if (done()) requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - start)));
    else setTimeout(check, 5);
  };
  check();
});
let cdp = null;
// The top functions by self time of one CPU profile.
function topOf(profile, count = 25) {
  const self = new Map();
  const gaps = profile.timeDeltas;
  profile.samples.forEach((id, i) => self.set(id, (self.get(id) ?? 0) + (gaps[i] ?? 0)));
  const byName = new Map();
  for (const node of profile.nodes) {
    const f = node.callFrame;
    const name = `${f.functionName || '(anonymous)'} ${f.url.split('/').pop()}:${f.lineNumber}`;
    byName.set(name, (byName.get(name) ?? 0) + (self.get(node.id) ?? 0));
  }
  return [...byName].sort((a, b) => b[1] - a[1]).slice(0, count)
    .map(([name, us]) => `      ${(us / 1000).toFixed(0).padStart(6)} ms  ${name}`).join('\n');
}
async function step(page, selector, done) {
  if (cdp) await cdp.send('Profiler.start');
  const ms = await page.evaluate(timeClick, [selector, done.toString()]);
  if (cdp) console.log(`${selector}:\n${topOf((await cdp.send('Profiler.stop')).profile)}`);
  return ms;
}

const browser = await startBrowser();
const { page, host } = await browser.open({ files: { 'circle.tvp': project } });
if (process.env.PROFILE) {
  cdp = await page.context().newCDPSession(page);
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', { interval: 200 });
}
const results = [];
const note = (what, ms) => results.push(`${what}: ${ms.toFixed(0)} ms`);

host.answerDialog(host.path('circle.tvp'));
await page.click('#menubar .mb-menu:first-child .mb-top');
note('open', await step(page, '#menubar [data-cmd="open"]',
  () => document.getElementById('ioStatus').textContent.startsWith('Открыт проект')));
note('lay ("Все скаты")', await step(page, '#btnLayoutAll', () => window.tarvexPage.layoutScreen().sheets.length > 0));
note('preview ("Печать")', await step(page, '#btnPrintLayout', () => document.querySelector('#prBackdrop.open .pp-draw') !== null));
await page.keyboard.press('Escape');
await step(page, '#tabSkaty', () => true);
await page.click('#list .item[data-id="1"] .pickbox');
note('enter edit', await step(page, '.tool[data-act="edit"]', () => document.getElementById('modeBadge').textContent.includes('Редактирование')));

await page.evaluate(() => {
  window.__frameMs = [];
  let start = 0;
  window.addEventListener('mousemove', () => { start = performance.now(); }, true);
  document.getElementById('canvas').addEventListener('mousemove', () => {
    window.__frameMs.push(performance.now() - start);
  });
});
const centre = await screenOf(page, { x: 10, y: 10 });
if (cdp) await cdp.send('Profiler.start');
for (let i = 0; i < moves; i++) {
  const a = (2 * Math.PI * i) / moves;
  await page.mouse.move(centre.x + 150 * Math.cos(a), centre.y + 150 * Math.sin(a));
}
if (cdp) console.log(`mouse moves:\n${topOf((await cdp.send('Profiler.stop')).profile)}`);
const times = (await page.evaluate(() => window.__frameMs)).sort((a, b) => a - b);
results.push(`mouse move in the editor: median ${times[times.length >> 1].toFixed(1)} ms, worst ${times.at(-1).toFixed(1)} ms over ${times.length}`);
// The same moves to the frame that shows them, painting included: each move is sent in
// the page and timed to a task after the next animation frame.
const frames = (await page.evaluate(async ([x, y, count]) => {
  const canvas = document.getElementById('canvas');
  const out = [];
  for (let i = 0; i < count; i++) {
    const a = (2 * Math.PI * i) / count;
    const start = performance.now();
    canvas.dispatchEvent(new MouseEvent('mousemove', { clientX: x + 150 * Math.cos(a), clientY: y + 150 * Math.sin(a), bubbles: true }));
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
    out.push(performance.now() - start);
  }
  return out;
}, [centre.x, centre.y, moves])).sort((a, b) => a - b);
results.push(`mouse move to its painted frame: median ${frames[frames.length >> 1].toFixed(1)} ms, worst ${frames.at(-1).toFixed(1)} ms over ${frames.length}`);
await browser.close();
console.log(`${vertices} vertices (${project.length} characters):\n  ${results.join('\n  ')}`);
