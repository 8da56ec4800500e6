// Times the crafted files of many-sided openings and outlines through the page as a person
// opens them (tests/wasm/bench/crafted-files.mjs builds them): the three projects by Open
// from the menu to the status line's report (the host's stand-in, the parse, the reader,
// the redraw and the recovery copy included), the exchange file by the import's file
// input to its report. Usage: node page/bench/crafted-files.mjs [runs]
import { startBrowser } from '../tests/harness/index.mjs';
import { craftedFiles } from '../../tests/wasm/bench/crafted-files.mjs';
import { timeCommand } from './status-report.mjs';

const runs = Number(process.argv[2] ?? 3);

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
const browser = await startBrowser();

// Milliseconds from Open of the file to the report, on one page run after run.
async function openTimes(text) {
  const { page, host } = await browser.open({ files: { 'crafted.tvp': text } });
  const times = [];
  for (let i = 0; i < runs; i += 1) {
    host.answerDialog(host.path('crafted.tvp'));
    times.push(await timeCommand(page, 'open'));
  }
  await page.close();
  return times;
}

// Milliseconds from setting the file in the import's input to the report, each run on a
// fresh page, so no set is ever full or asked about.
async function importTimes(text) {
  const times = [];
  for (let i = 0; i < runs; i += 1) {
    const { page } = await browser.open();
    const started = Date.now();
    await page.setInputFiles('#fileImport', { name: 'crafted.json', mimeType: 'application/json', buffer: Buffer.from(text) });
    await page.waitForFunction(() => document.getElementById('ioStatus').textContent.startsWith('Импортировано'), null, { timeout: 600000 });
    times.push(Date.now() - started);
    await page.close();
  }
  return times;
}

for (const file of craftedFiles) {
  const text = JSON.stringify(file.doc());
  const times = file.exchange ? await importTimes(text) : await openTimes(text);
  console.log(`${file.name} (${(text.length / 1e6).toFixed(2)} MB): ${median(times).toFixed(0)} ms, median of ${runs}`);
}
await browser.close();
