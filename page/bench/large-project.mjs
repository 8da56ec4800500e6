// Opens a project file of N MiB (64 by default, the host's cap on a read) from the menu:
// one ordinary slope and, beside it, a field of padding text that no reader uses. Prints
// the time from the command to the status line's report, the report, and the page's
// JavaScript heap and the core's memory afterwards. Usage:
// node page/bench/large-project.mjs [MiB]
import { startBrowser } from '../tests/harness/index.mjs';

const mib = Number(process.argv[2] ?? 64);
const slope = { id: 1, color: '#d6a24c', points: [{ x: 0, y: 0 }, { x: 6, y: 0 }, { x: 6, y: 4 }, { x: 0, y: 4 }] };
const head = JSON.stringify({ format: 'tarvex-project', version: 2, activeSet: 0, sets: [{ polygons: [slope] }, null] }).slice(0, -1);
const project = `${head},"note":"${'x'.repeat(mib * 1024 * 1024 - head.length - 11)}"}`;

const browser = await startBrowser();
const { page, host } = await browser.open({ files: { 'large.tvp': project } });
host.answerDialog(host.path('large.tvp'));
await page.click('#menubar .mb-menu:first-child .mb-top');
const result = await page.evaluate(() => new Promise((resolve) => {
  const line = document.getElementById('ioStatus');
  line.textContent = '';
  const start = performance.now();
  const watch = new MutationObserver(() => {
    if (!line.textContent) return;
    watch.disconnect();
    const ms = performance.now() - start;
    requestAnimationFrame(() => resolve({ ms, text: line.textContent }));
  });
  watch.observe(line, { childList: true, characterData: true, subtree: true });
  document.querySelector('#menubar [data-cmd="open"]').click();
}));
const cdp = await page.context().newCDPSession(page);
await cdp.send('HeapProfiler.collectGarbage');
const heap = await page.evaluate(() => performance.memory.usedJSHeapSize);
const { metrics } = await cdp.send('Performance.getMetrics').catch(() => ({ metrics: [] }));
await browser.close();
console.log(`${project.length} characters: "${result.text}" after ${result.ms.toFixed(0)} ms; JS heap after a collection ${(heap / 2 ** 20).toFixed(0)} MiB`);
console.log(metrics.filter((m) => /Heap/.test(m.name)).map((m) => `${m.name} ${(m.value / 2 ** 20).toFixed(0)} MiB`).join(', '));
