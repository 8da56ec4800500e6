// Times the project files in the page on a full project (two sets of 50 slopes with
// openings, layout states and manual edits): Open and Save from the menu command to the
// status line's report (the host's stand-in included), and the title check's snapshot
// and comparison. Usage: node page/bench/project-files.mjs [runs]
import { readFile } from 'node:fs/promises';
import { startBrowser } from '../tests/harness/index.mjs';
import { timeCommand } from './status-report.mjs';

const runs = Number(process.argv[2] ?? 10);
const project = await readFile(new URL('../../tests/fixtures/project/two_full_sets.tvp', import.meta.url), 'utf8');

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
const browser = await startBrowser();
const { page, host } = await browser.open({ files: { 'full.tvp': project } });
const opens = [];
const saves = [];
for (let i = 0; i < runs; i += 1) {
  host.answerDialog(host.path('full.tvp'));
  opens.push(await timeCommand(page, 'open'));
  saves.push(await timeCommand(page, 'save'));
}
// The host stand-in's share: the file's text through the test binding alone.
const reads = [];
for (let i = 0; i < runs; i += 1) {
  reads.push(await page.evaluate(async (path) => {
    const start = performance.now();
    await window.tarvexHost.core.invoke('read_text_file', { path });
    return performance.now() - start;
  }, host.path('full.tvp')));
}
const check = await page.evaluate(() => {
  const times = [];
  for (let i = 0; i < 50; i += 1) {
    const start = performance.now();
    window.tarvexPage.projectIsDirty();
    times.push(performance.now() - start);
  }
  return times.sort((a, b) => a - b)[25];
});
await browser.close();
console.log(`open, median of ${runs}: ${median(opens).toFixed(1)} ms (target: under 100 ms)`);
console.log(`of which reading the file through the host stand-in: ${median(reads).toFixed(1)} ms`);
console.log(`save, median of ${runs}: ${median(saves).toFixed(1)} ms (target: under 100 ms)`);
console.log(`title check (snapshot and comparison), median of 50: ${check.toFixed(2)} ms (target: under 5 ms)`);
