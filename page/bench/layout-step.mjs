// Times the layout screen in the test harness's Chromium on the 60 x 9 facade of horizontal
// siding "gl-s-01" (about 380 sheets): the first draw from the command to the end of the
// first frame's painting, and one step of a held shift key (recompute, panel, redraw and
// the painting of the canvas, forced by reading a pixel), median over the steps.
// With --profile the steps' CPU profile is summed by function.
// Usage, after scripts/build.sh: node page/bench/layout-step.mjs [steps] [--profile]
import { startBrowser } from '../tests/harness/index.mjs';
import { installFrameTimer, summary } from './frame-timer.mjs';
import { startProfile } from './profile.mjs';
import { buildFacade } from './scenes.mjs';

const steps = Number(process.argv.find((a) => /^\d+$/.test(a)) ?? 300);
const profiling = process.argv.includes('--profile');
const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];

const browser = await startBrowser();
const page = await buildFacade(browser);
await installFrameTimer(page);

// The command's own script, then everything up to the end of the painting of the frame
// that shows the screen.
const firstDraws = [];
for (let run = 0; run < 7; run += 1) {
  if (run > 0) await page.click('#tabSkaty');
  firstDraws.push(await page.evaluate(() => {
    const key = document.getElementById(document.body.classList.contains('layout-mode') ? 'tabLayout' : 'btnLayoutAll');
    const start = performance.now();
    let script = 0;
    return window.__timeFrame(() => {
      key.click();
      script = performance.now() - start;
    }).then((frame) => [frame, script]);
  }));
}
await page.click('#spOrientH');

const stop = profiling ? await startProfile(page) : null;
const stepTimes = [];
for (let i = 0; i < steps; i += 1) {
  stepTimes.push(await page.evaluate(() => window.__timeFrame(() => {
    document.getElementById('spAllRight').dispatchEvent(new MouseEvent('mousedown', { bubbles: true }));
    window.dispatchEvent(new MouseEvent('mouseup'));
  })));
}
const profile = stop ? await stop() : null;
const sheets = (await page.evaluate(() => window.tarvexPage.layoutScreen())).sheets.length;
const [facade] = await page.evaluate(() => window.tarvexPage.slopes());
await browser.close();

console.log(`facade ${JSON.stringify(facade.points)}, gl-s-01 lying panels: ${sheets} sheets`);
const frames = firstDraws.map(([frame]) => frame);
const scripts = firstDraws.map(([, script]) => script);
console.log(`first draw, command to its frame painted: median ${median(frames).toFixed(1)} ms over ${frames.length} (the first one ${frames[0].toFixed(1)} ms); the command's own script ${median(scripts).toFixed(1)} ms`);
console.log(`held shift step, painted: ${summary(stepTimes)} steps`);
if (profile) console.log(profile);
