// Opens a project file of N MiB (64 by default, the host's cap on a read) from the menu:
// one ordinary slope and, beside it, a field of padding text that no reader uses. Prints
// the time from the command to the status line's report, the report, and the page's
// JavaScript heap and the core's memory afterwards. Usage:
// node page/bench/large-project.mjs [MiB]
import { startBrowser } from '../tests/harness/index.mjs';
import { statusReport, watchStatus } from './status-report.mjs';

const mib = Number(process.argv[2] ?? 64);
const slope = { id: 1, color: '#d6a24c', points: [{ x: 0, y: 0 }, { x: 6, y: 0 }, { x: 6, y: 4 }, { x: 0, y: 4 }] };
const head = JSON.stringify({ format: 'tarvex-project', version: 2, activeSet: 0, sets: [{ polygons: [slope] }, null] }).slice(0, -1);
const project = `${head},"note":"${'x'.repeat(mib * 1024 * 1024 - head.length - 11)}"}`;

const browser = await startBrowser();
const { page, host } = await browser.open({ files: { 'large.tvp': project } });
host.answerDialog(host.path('large.tvp'));
await page.click('#menubar .mb-menu:first-child .mb-top');
await watchStatus(page);
await page.evaluate(() => {
  window.__statusStart = performance.now();
  document.querySelector('#menubar [data-cmd="open"]').click();
});
const result = await statusReport(page);
const cdp = await page.context().newCDPSession(page);
await cdp.send('HeapProfiler.collectGarbage');
const heap = await page.evaluate(() => performance.memory.usedJSHeapSize);
const { metrics } = await cdp.send('Performance.getMetrics').catch(() => ({ metrics: [] }));
await browser.close();
console.log(`${project.length} characters: "${result.text}" after ${result.ms.toFixed(0)} ms; JS heap after a collection ${(heap / 2 ** 20).toFixed(0)} MiB`);
console.log(metrics.filter((m) => /Heap/.test(m.name)).map((m) => `${m.name} ${(m.value / 2 ** 20).toFixed(0)} MiB`).join(', '));
