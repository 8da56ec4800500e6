// The real program's print job, answered as a person answers the print dialog (its default
// under Xvfb is printing to a PDF file): a job of mixed orientations, as the print window
// makes one, puts each page's drawing on its own sheet; closing the window while a job runs
// ends the program cleanly and writes nothing. The page says how each job ended.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { waitForStatus } from '../../page/tests/harness/status-lines.mjs';
import { startSession, waitFor } from './program.mjs';

let session;
let program;
let page;
let pdf;

before(async () => {
  session = await startSession();
  // No print server: the dialog offers printing to a file only, never a real printer.
  session.env.CUPS_SERVER = path.join(session.base, 'no-print-server');
  program = session.launch();
  page = await session.connect();
  pdf = path.join(session.env.HOME, 'print.pdf');
});

after(() => session?.stop());

const xdotool = (...args) => spawnSync('xdotool', args, { env: session.env, encoding: 'utf8' });

// Fills the print sheet and prints it, then answers the print dialog with its default.
async function print(sections) {
  rmSync(pdf, { force: true });
  // Printed from a timer, so the evaluation returns whatever the print request does.
  await page.evaluate((html) => {
    document.getElementById('printSheet').innerHTML = html;
    setTimeout(() => window.print());
  }, sections);
  const dialog = await waitFor(() => xdotool('search', '--name', '^(Print|Печать)$').stdout.trim().split('\n')[0], 'the print dialog');
  await new Promise((resolve) => setTimeout(resolve, 500));
  xdotool('windowactivate', '--sync', dialog);
  xdotool('key', 'Return');
}

// Where a greyscale PGM picture has ink: its box as fractions of the picture's width and height.
function inkBox(file) {
  const data = readFileSync(file);
  const header = data.toString('latin1', 0, 64).match(/^P5\s+(\d+)\s+(\d+)\s+\d+\s/);
  const [width, height] = [Number(header[1]), Number(header[2])];
  const pixels = data.subarray(header[0].length);
  let [left, top, right, bottom] = [width, height, 0, 0];
  for (let y = 0; y < height; y += 1) {
    for (let x = 0; x < width; x += 1) {
      if (pixels[y * width + x] > 128) continue;
      [left, top, right, bottom] = [Math.min(left, x), Math.min(top, y), Math.max(right, x + 1), Math.max(bottom, y + 1)];
    }
  }
  return { left: left / width, top: top / height, right: right / width, bottom: bottom / height };
}

test('a portrait bill and seven landscape slopes each fill their own sheet', async () => {
  // Each page is framed edge to edge, so the ink shows where the page's drawing lies.
  // Each names its sheet, so the text shows that every sheet kept its words and fonts.
  const frame = (n) => `<div style="box-sizing:border-box;border:2mm solid #000;width:100%;height:100%">Лист ${n}</div>`;
  const bill = `<section class="pg pg-port"><div style="height:271mm">${frame(1)}</div></section>`;
  const slopes = [2, 3, 4, 5, 6, 7, 8].map((n) => `<section class="pg pp pg-land">${frame(n)}</section>`);
  await print(bill + slopes.join(''));
  await waitFor(() => existsSync(pdf) && statSync(pdf).size > 0, 'the printed file', 30000);
  assert.deepEqual(await waitForStatus(page, 'PDF сохранён'), [`PDF сохранён: ${pdf}`, false]);
  const info = execFileSync('pdfinfo', ['-f', '1', '-l', '8', pdf], { encoding: 'utf8' });
  const sizes = [...info.matchAll(/^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+)/gm)].map(([, w, h]) => [Math.round(w), Math.round(h)]);
  assert.deepEqual(sizes, [[595, 842], ...Array(7).fill([842, 595])]);
  const texts = execFileSync('pdftotext', [pdf, '-'], { encoding: 'utf8' }).split('\f').map((t) => t.trim());
  assert.deepEqual(texts.slice(0, 8), [1, 2, 3, 4, 5, 6, 7, 8].map((n) => `Лист ${n}`));
  const prefix = path.join(session.base, 'sheet');
  execFileSync('pdftoppm', ['-gray', '-r', '40', pdf, prefix]);
  // The printable part of A4: 12 mm margins on the portrait sheet, 10 mm on a landscape one.
  const portrait = { left: 12 / 210, top: 12 / 297, right: 198 / 210, bottom: 285 / 297 };
  const landscape = { left: 10 / 297, top: 10 / 210, right: 287 / 297, bottom: 200 / 210 };
  for (let i = 1; i <= 8; i += 1) {
    const box = inkBox(`${prefix}-${i}.pgm`);
    const expected = i === 1 ? portrait : landscape;
    for (const side of Object.keys(expected)) {
      assert.ok(Math.abs(box[side] - expected[side]) < 0.02, `page ${i}: the drawing's ${side} edge at ${box[side].toFixed(3)} of the sheet, not ${expected[side].toFixed(3)}`);
    }
  }
});

// Enough pages that the job is still running for a while after the dialog has closed.
const lines = Array.from({ length: 200 }, (_, i) => `<line x1="${i}" y1="0" x2="${200 - i}" y2="100" stroke="#000"/>`).join('');
const longJob = `<section class="pg pp pg-land"><svg viewBox="0 0 200 100">${lines}</svg></section>`.repeat(300);

test('a job whose file cannot be written says why', async () => {
  await print(longJob);
  await waitFor(() => !xdotool('search', '--name', '^(Print|Печать)$').stdout.trim(), 'the dialog to close');
  // The file's place taken by a folder while the job runs: the system's reason depends on
  // the step of the write it meets.
  mkdirSync(pdf);
  const [said, isError] = await waitForStatus(page, 'Не удалось напечатать');
  assert.match(said, /^Не удалось напечатать: (not a regular file|Is a directory \(os error 21\))$/);
  assert.equal(isError, true);
  rmSync(pdf, { recursive: true });
});

// Last: it ends the program.
test('closing the window while a job runs ends the program and writes nothing', async () => {
  await print(longJob);
  await new Promise((resolve) => setTimeout(resolve, 300));
  const windows = execFileSync('wmctrl', ['-l', '-p'], { env: session.env, encoding: 'utf8' });
  const main = windows.split('\n').find((line) => line.split(/\s+/)[2] === String(program.pid)).split(/\s+/)[0];
  execFileSync('wmctrl', ['-i', '-c', main], { env: session.env });
  assert.equal(await program.exited, 0, program.output.slice(-2000));
  assert.equal(existsSync(pdf), false);
});
