// Measures the built page: its size with what it loads, and the time from navigation to the
// end of the first frame after the page has started, its painting included, in the test
// harness's Chromium. In the same run, alternating with it, the same index.html stripped of
// its scripts, to the end of its first frame after the document is parsed: what the scripts
// cost over the page itself. Each load in a new tab. Further pages put beside it (an earlier
// build's index.html copied into build/dist under another name; they load the same
// tarvex-core.wasm, so only builds of the same core compare) are loaded in the same
// alternation, for before and after in one run.
// Usage: node page/bench/first-frame.mjs [runs] [other.html ...]
import { readFile, stat } from 'node:fs/promises';
import { loadavg } from 'node:os';
import { join } from 'node:path';
import { DIST, startBrowser } from '../tests/harness/index.mjs';

const runs = Number(process.argv[2] ?? 20);
const others = process.argv.slice(3);

// Records when the first frame once `ready()` holds is done: the task after its animation
// frame callbacks, so the frame's style, layout, resize observers and painting are counted.
function recordFirstFrame(stripped) {
  const ready = () => (stripped ? document.readyState !== 'loading' : window.__tarvexStarted);
  const painted = new MessageChannel();
  painted.port1.onmessage = () => { window.__firstFrameMs = performance.now(); };
  const tick = () => {
    if (ready()) painted.port2.postMessage(null);
    else requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}

async function firstFrame(browser, stripped, html, path = 'index.html') {
  const { page } = await browser.open({
    path: stripped ? 'stripped.html' : path,
    waitForStart: false,
    beforeLoad: async (p) => {
      if (stripped) await p.route('**/stripped.html', (route) => route.fulfill({ body: html, contentType: 'text/html; charset=utf-8' }));
      await p.addInitScript(recordFirstFrame, stripped);
    },
  });
  await page.waitForFunction(() => window.__firstFrameMs !== undefined);
  const ms = await page.evaluate(() => window.__firstFrameMs);
  await page.close();
  return ms;
}

const index = await readFile(join(DIST, 'index.html'), 'utf8');
const stripped = index.replace(/<script\b[^>]*>[\s\S]*?<\/script>/g, '');
const load = loadavg()[0];
const browser = await startBrowser();
const times = { page: [], stripped: [], ...Object.fromEntries(others.map((name) => [name, []])) };
for (let i = 0; i < runs; i += 1) {
  times.page.push(await firstFrame(browser, false));
  times.stripped.push(await firstFrame(browser, true, stripped));
  for (const name of others) times[name].push(await firstFrame(browser, false, null, name));
}
await browser.close();

const size = async (name) => (await stat(join(DIST, name))).size;
const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
const describe = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return `median ${median(values).toFixed(0)} ms, best ${sorted[0].toFixed(0)} ms, worst ${sorted.at(-1).toFixed(0)} ms`;
};
const [html, wasm] = [await size('index.html'), await size('tarvex-core.wasm')];
console.log(`index.html: ${html} bytes, tarvex-core.wasm: ${wasm} bytes, together ${html + wasm} bytes`);
console.log(`third-party-licenses.html: ${await size('third-party-licenses.html')} bytes`);
console.log(`load average at the start: ${load.toFixed(1)}, at the end: ${loadavg()[0].toFixed(1)}`);
console.log(`first frame over ${runs} runs: ${describe(times.page)}`);
console.log(`stripped of its scripts: ${describe(times.stripped)}`);
console.log(`ratio of the medians: ${(median(times.page) / median(times.stripped)).toFixed(2)}`);
for (const name of others) console.log(`${name}, same run: ${describe(times[name])}`);
