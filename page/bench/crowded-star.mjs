// Times the layout of crowded slopes in the test harness's Chromium: a star of 20,000
// spikes 10 m long whose notches lie on a circle of 1 mm (about 1.9 MB as a project), and a
// 40 × 40 m slope with 50 openings, each a star of 1,000 spikes 1.5 m long with 1 mm
// notches; profiled sheet. From the key «Все скаты» to the end of the painting of the frame
// that shows the layout screen, median over the runs, with the sheets laid.
// Usage, after scripts/build.sh: node page/bench/crowded-star.mjs [runs]
import { startBrowser } from '../tests/harness/index.mjs';
import { installFrameTimer } from './frame-timer.mjs';

const runs = Number(process.argv[2] ?? 5);
const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];

const profiled = {
  id: 'm_prof', name: 'Профнастил', fullWidth: 1.18, usefulWidth: 1.1, lmax: 8, lmin: 0.5, overlap: 0.15,
  eaveOverhang: 0.05, rounding: 0.05, direction: 'left_to_right',
};

function star(spikes, outer, inner, cx, cy) {
  const points = [];
  for (let k = 0; k < 2 * spikes; k += 1) {
    const angle = (Math.PI * k) / spikes;
    const r = k % 2 === 0 ? outer : inner;
    points.push({ x: cx + r * Math.cos(angle), y: cy + r * Math.sin(angle) });
  }
  return points;
}

const starOpenings = Array.from({ length: 50 }, (_, k) => ({
  label: (k >= 25 ? 'a' : '') + 'bcdefghijklmnopqrstuvwxyz'[k % 25],
  points: star(1000, 1.5, 0.001, 2 + 4 * (k % 10), 4 + 8 * Math.floor(k / 10)),
}));

const projectOf = (slope) => JSON.stringify({
  format: 'tarvex-project',
  version: 2,
  meta: { orderNo: 1, orderDate: '2026-12-18', customer: '', company: '', responsible: '' },
  activeSet: 0,
  sets: [
    { material: { params: profiled, groupKey: 'profnastil', groupLabel: 'Профнастил' }, nextId: 2, polygons: [slope], computed: [], layoutState: {} },
    { material: null, nextId: 1, polygons: [], computed: [], layoutState: {} },
  ],
});

const cases = [
  ['star of 20,000 spikes', { id: 1, color: '#d6a24c', points: star(20000, 10, 0.001, 10, 10) }],
  ['40 x 40 m with 50 star openings', {
    id: 1, color: '#d6a24c', points: [{ x: 0, y: 0 }, { x: 40, y: 0 }, { x: 40, y: 40 }, { x: 0, y: 40 }], holes: starOpenings,
  }],
];

const browser = await startBrowser();
for (const [name, slope] of cases) {
  const text = projectOf(slope);
  const { page } = await browser.open({ files: { 'Звезда.tvp': text }, startupFile: 'Звезда.tvp' });
  await page.waitForFunction(() => document.getElementById('mbProject').textContent === 'Проект: Звезда');
  await installFrameTimer(page);
  const times = [];
  for (let run = 0; run < runs; run += 1) {
    if (run > 0) await page.click('#tabSkaty');
    times.push(await page.evaluate(() => window.__timeFrame(() => document.getElementById('btnLayoutAll').click())));
  }
  const laid = await page.textContent('#edgeFootnote');
  const status = await page.textContent('#ioStatus');
  console.log(`${name} (${(text.length / 1e6).toFixed(2)} MB): «Все скаты» to its frame painted, median ${median(times).toFixed(0)} ms over ${runs} (first ${times[0].toFixed(0)} ms); ${laid.match(/листов: \d+/)?.[0]}; status «${status}»`);
  await page.close();
}
await browser.close();
