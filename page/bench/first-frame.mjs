// Measures the built page: its size and the time from navigation to the first frame
// painted after the page has started, in the test harness's Chromium.
// Usage: node page/bench/first-frame.mjs [runs]
import { stat } from 'node:fs/promises';
import { join } from 'node:path';
import { DIST, startBrowser } from '../tests/harness/index.mjs';

const runs = Number(process.argv[2] ?? 10);

// Records the time of the first animation frame after the page's start-up has finished.
const recordFirstFrame = () => {
  const tick = () => {
    if (window.__tarvexStarted) window.__firstFrameMs = performance.now();
    else requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
};

const browser = await startBrowser();
const times = [];
for (let i = 0; i < runs; i += 1) {
  const { page } = await browser.open({ beforeLoad: (p) => p.addInitScript(recordFirstFrame) });
  await page.waitForFunction(() => window.__firstFrameMs !== undefined);
  times.push(await page.evaluate(() => window.__firstFrameMs));
  await page.close();
}
await browser.close();

times.sort((a, b) => a - b);
const size = async (name) => (await stat(join(DIST, name))).size;
console.log(`index.html: ${await size('index.html')} bytes`);
console.log(`third-party-licenses.html: ${await size('third-party-licenses.html')} bytes`);
console.log(`first frame over ${runs} runs: median ${times[runs >> 1].toFixed(0)} ms, best ${times[0].toFixed(0)} ms, worst ${times.at(-1).toFixed(0)} ms`);
