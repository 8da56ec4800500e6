// The real program prints the page's print sheet in one job: the print dialog, answered by
// the test as a person would (the dialog's default under Xvfb is printing to a PDF file),
// gives a PDF whose pages keep the orientation of their sections, in their order.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, statSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { startSession, waitFor } from './program.mjs';

let session;
let page;

before(async () => {
  session = await startSession();
  // No print server: the dialog offers printing to a file only, never a real printer.
  session.env.CUPS_SERVER = path.join(session.base, 'no-print-server');
  session.launch();
  page = await session.connect();
});

after(() => session?.stop());

const xdotool = (...args) => spawnSync('xdotool', args, { env: session.env, encoding: 'utf8' });

// A page held by the dialog for good never answers the wait for its tick: the test's limit ends it.
test('one print job keeps a portrait and a landscape page in their order', { timeout: 120000 }, async () => {
  const pdf = path.join(session.env.HOME, 'print.pdf');
  // Printed from a timer, so the evaluation returns whatever the print request does. The
  // page's own timer ticks meanwhile: a page kept waiting by the dialog or the job misses them.
  await page.evaluate(() => {
    document.getElementById('printSheet').innerHTML = '<section class="pg pg-port"><p>Книжный лист</p></section>'
      + '<section class="pg pp pg-land"><p>Альбомный лист</p></section>';
    window.ticks = [];
    setInterval(() => window.ticks.push(Date.now()), 5);
    setTimeout(() => window.print());
  });
  const findDialog = () => xdotool('search', '--name', '^(Print|Печать)$').stdout.trim().split('\n')[0];
  const dialog = await waitFor(findDialog, 'the print dialog');
  const dialogShown = Date.now();
  // Half a second for the dialog to settle, as before every answer to it.
  await new Promise((resolve) => setTimeout(resolve, 500));
  // The page answers the test and its timer ticks while the dialog stands. The print
  // request's own work may hold the page for a moment and a loaded machine slows its timer,
  // so the test waits up to half a minute for a tick rather than counting the ticks of a set time.
  const limit = 30000;
  const tick = await waitFor(() => page.evaluate((since) => window.ticks.find((t) => t > since), dialogShown),
    'a tick of the page behind the print dialog', limit);
  assert.ok(tick < dialogShown + limit, `the page behind the dialog first ticked after ${tick - dialogShown} ms`);
  assert.equal(findDialog(), dialog);
  xdotool('windowactivate', '--sync', dialog);
  const accepted = Date.now();
  xdotool('key', 'Return');
  await waitFor(() => existsSync(pdf) && statSync(pdf).size > 0, 'the printed file', 30000);
  const written = statSync(pdf).mtimeMs;
  const info = execFileSync('pdfinfo', ['-f', '1', '-l', '10', pdf], { encoding: 'utf8' });
  const sizes = [...info.matchAll(/^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+)/gm)].map(([, w, h]) => [Math.round(w), Math.round(h)]);
  assert.deepEqual(sizes, [[595, 842], [842, 595]]);
  // The page went on running while the PDF was made.
  const ticks = await page.evaluate(() => window.ticks);
  assert.ok(ticks.some((t) => t > accepted && t < written), 'a tick while the job ran');
});
