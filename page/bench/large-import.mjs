// Imports a slope exchange file of about N MiB (156 by default) through the import's file
// input: a bare list of as many small slopes as fill it, of which a set takes the first
// 50. Prints the time from the pick to the status line's report, the report, and the
// page's JavaScript heap right after it and after a collection.
// Usage: node page/bench/large-import.mjs [MiB]
import { startBrowser } from '../tests/harness/index.mjs';
import { statusReport, watchStatus } from './status-report.mjs';

const mib = Number(process.argv[2] ?? 156);
const slope = JSON.stringify({ points: [{ x: 0, y: 0 }, { x: 6, y: 0 }, { x: 6, y: 4 }, { x: 0, y: 4 }] });
const count = Math.floor((mib * 1024 * 1024) / (slope.length + 1));
const text = `[${Array(count).fill(slope).join(',')}]`;

const browser = await startBrowser();
const { page, host } = await browser.open({ files: { 'large.json': text } });
await watchStatus(page);
await page.evaluate(() => {
  document.getElementById('fileImport').addEventListener('change', () => { window.__statusStart = performance.now(); }, true);
});
await page.setInputFiles('#fileImport', host.path('large.json'));
const result = await statusReport(page);
const cdp = await page.context().newCDPSession(page);
const heap = async () => ((await cdp.send('Runtime.getHeapUsage')).usedSize / 2 ** 20).toFixed(0);
const right = await heap();
await cdp.send('HeapProfiler.collectGarbage');
const collected = await heap();
await browser.close();
console.log(`${text.length} characters, ${count} slopes: "${result.text}" after ${result.ms.toFixed(0)} ms; JS heap ${right} MiB right after, ${collected} MiB after a collection`);
