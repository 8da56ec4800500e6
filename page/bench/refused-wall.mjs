// Times a project whose stored edits take a slope past the sheets the layout lays: a wall of
// horizontal siding 1,000 m long (19,539 panels) with every panel split. From the tab
// "Раскладка" to the end of the painting of the frame that shows the layout screen with
// its status line, and from the key "Спецификация" to the frame after the bill is shown;
// medians over the runs, with the status line's text.
// Usage, after scripts/build.sh: node page/bench/refused-wall.mjs [runs]
import { core } from '../src/base/core.js';
import { startBrowser } from '../tests/harness/index.mjs';
import { installFrameTimer } from './frame-timer.mjs';

const runs = Number(process.argv[2] ?? 7);
const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];

const siding = {
  id: 'm_siding', name: 'Сайдинг', fullWidth: 0.2, usefulWidth: 0.176, lmax: 6, lmin: 0.5, overlap: 0, eaveOverhang: 0,
  rounding: 0.05, direction: 'bottom_to_top', orientation: 'horizontal', staggerOffset: 0,
};
const wall = { id: 1, color: '#d6a24c', points: [{ x: 0, y: 0 }, { x: 1000, y: 0 }, { x: 1000, y: 20.5 }, { x: 0, y: 20.5 }] };
const panels = core.buildSheets(wall, siding, 'siding', null, 0).sheets;
const mods = Object.fromEntries(panels.map((sheet) => [sheet.id, { split: true }]));
const project = JSON.stringify({
  format: 'tarvex-project',
  version: 2,
  meta: { orderNo: 1, orderDate: '2026-12-17', customer: '', company: '', responsible: '' },
  activeSet: 0,
  sets: [
    {
      material: { params: siding, groupKey: 'siding', groupLabel: 'Сайдинг' },
      nextId: 2,
      polygons: [wall],
      computed: [1],
      layoutState: { 1: { mods } },
    },
    { material: null, nextId: 1, polygons: [], computed: [], layoutState: {} },
  ],
});

const browser = await startBrowser();
const { page } = await browser.open({ files: { 'Стена.tvp': project }, startupFile: 'Стена.tvp' });
await page.waitForFunction(() => document.getElementById('mbProject').textContent === 'Проект: Стена');
await installFrameTimer(page);

const timed = (id) => page.evaluate((key) => window.__timeFrame(() => document.getElementById(key).click()), id);
const screens = [];
const bills = [];
let status = '';
for (let run = 0; run < runs; run += 1) {
  if (run > 0) await page.click('#tabSkaty');
  screens.push(await timed('tabLayout'));
  status = await page.textContent('#ioStatus');
  bills.push(await timed('btnResSpec'));
  await page.click('#specClose');
}
await browser.close();

console.log(`${panels.length} panels, each split (${(project.length / 2 ** 20).toFixed(1)} MiB of project text)`);
console.log(`layout screen, tab to its frame painted: median ${median(screens).toFixed(0)} ms over ${runs} (the first ${screens[0].toFixed(0)} ms)`);
console.log(`status line: "${status}"`);
console.log(`bill of materials, key to the frame after: median ${median(bills).toFixed(0)} ms over ${runs}`);
