// Measures printing in the test harness's Chromium: building the printed pages of 50
// calculated slopes (laying, drawing, sections) in the page, a tick in the print window, and
// saving 50 pictures through the harness's host stand-in.
// Usage: node page/bench/print-pages.mjs [runs]
import { pageWithEntry, openEntryPage } from '../tests/harness/entry-page.mjs';
import { startBrowser } from '../tests/harness/index.mjs';

const runs = Number(process.argv[2] ?? 5);

const ENTRY = `
import '../src/main.js';
import { slopes } from '../src/layout/slopes.js';
import { layout } from '../src/layout/state.js';
import { prBuildItems, prChecked, prPageSections } from '../src/print/pages.js';
const set = window.__benchSet;
slopes.polygons = set.polygons;
Object.assign(layout, { layoutMaterial: set.material, layoutGroupKey: set.groupKey, layoutState: {}, computedSkaty: new Set(set.computed) });
window.__buildPages = () => {
  const started = performance.now();
  const pages = prChecked(prBuildItems()).filter((item) => item.key === 'skat');
  const html = pages.flatMap((item, i) => prPageSections(item, 'Лист ' + (i + 1) + ' из ' + pages.length)).join('');
  return { ms: performance.now() - started, pages: pages.length, length: html.length };
};
`;

// Fifty slopes of an ordinary house: trapezoids and triangles of 6 to 12 m with an opening
// on every third, laid with profiled sheet.
const material = { id: 'm', name: 'Профнастил', usefulWidth: 1.1, fullWidth: 1.18, lmax: 8, lmin: 0.5, overlap: 0.15, eaveOverhang: 0.05, rounding: 0.05, direction: 'left_to_right' };
const slope = (id) => {
  const w = 6 + (id % 7);
  const h = 4 + (id % 5);
  const points = id % 2 ? [{ x: 0, y: 0 }, { x: w, y: 0 }, { x: w - 2, y: h }, { x: 2, y: h }] : [{ x: 0, y: 0 }, { x: w, y: 0 }, { x: w / 2, y: h }];
  const holes = id % 3 ? undefined : [{ label: 'b', points: [{ x: 2.5, y: 1 }, { x: 3.5, y: 1 }, { x: 3.5, y: 2 }, { x: 2.5, y: 2 }] }];
  return { id, color: '#d6a24c', points, ...(holes ? { holes } : {}) };
};
const ids = Array.from({ length: 50 }, (_, i) => i + 1);
const set = { polygons: ids.map(slope), material, groupKey: 'profnastil', computed: ids };

const median = (list) => [...list].sort((a, b) => a - b)[list.length >> 1];
const browser = await startBrowser();
const html = await pageWithEntry(ENTRY);
const build = [];
const tick = [];
const save = [];
for (let i = 0; i < runs; i += 1) {
  const { page, host } = await openEntryPage(browser, html, 'print-bench.html', (s) => { window.__benchSet = s; }, set);
  build.push((await page.evaluate(() => window.__buildPages())).ms);
  await page.evaluate(() => document.getElementById('btnResPrint').click());
  // Unticking a slope: the sheets are counted again (the bill of materials of 50 slopes built
  // and measured), the list and the slope's preview drawn, up to the frame that shows them.
  tick.push(await page.evaluate(async () => {
    const started = performance.now();
    document.querySelector('#prList .pr-row:nth-child(2) input').click();
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
    return performance.now() - started;
  }));
  await page.click('#prList .pr-row:nth-child(2) input');
  await page.click('#prList .pr-row:nth-child(1) input'); // the slopes alone
  host.answerDialog(host.folder);
  const started = Date.now();
  await page.click('#prImages');
  await page.waitForFunction(() => document.getElementById('prStatus').textContent.startsWith('Сохранено'), null, { timeout: 120000 });
  save.push(Date.now() - started);
  await page.close();
}
await browser.close();
console.log(`50 printed slope pages built: median ${median(build).toFixed(0)} ms over ${runs} runs (best ${Math.min(...build).toFixed(0)} ms)`);
console.log(`a tick in the print window of 50 slopes: median ${median(tick).toFixed(1)} ms over ${runs} runs (best ${Math.min(...tick).toFixed(1)} ms)`);
console.log(`50 pictures saved: median ${(median(save) / 1000).toFixed(1)} s over ${runs} runs (best ${(Math.min(...save) / 1000).toFixed(1)} s)`);
