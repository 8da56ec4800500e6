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
  session.launch();
  page = await session.connect();
});

after(() => session?.stop());

const xdotool = (...args) => spawnSync('xdotool', args, { env: session.env, encoding: 'utf8' });

test('one print job keeps a portrait and a landscape page in their order', async () => {
  const pdf = path.join(session.env.HOME, 'print.pdf');
  // Printed from a timer, so the evaluation returns whatever the print request does.
  await page.evaluate(() => {
    document.getElementById('printSheet').innerHTML = '<section class="pg pg-port"><p>Книжный лист</p></section>'
      + '<section class="pg pp pg-land"><p>Альбомный лист</p></section>';
    setTimeout(() => window.print());
  });
  const dialog = await waitFor(() => xdotool('search', '--name', '^Print$').stdout.trim().split('\n')[0], 'the print dialog');
  await new Promise((resolve) => setTimeout(resolve, 500));
  xdotool('windowactivate', '--sync', dialog);
  xdotool('key', 'Return');
  await waitFor(() => existsSync(pdf) && statSync(pdf).size > 0, 'the printed file', 30000);
  const info = execFileSync('pdfinfo', ['-f', '1', '-l', '10', pdf], { encoding: 'utf8' });
  const sizes = [...info.matchAll(/^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+)/gm)].map(([, w, h]) => [Math.round(w), Math.round(h)]);
  assert.deepEqual(sizes, [[595, 842], [842, 595]]);
  // The page went on running while the job was made.
  assert.equal(await page.evaluate(() => 1 + 1), 2);
});
