// The real program: a held key of the sheet panel stops repeating when another window takes
// the focus, as the page's window then loses it.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { after, before, test } from 'node:test';
import { storeRectangle } from '../../page/tests/editor-steps.mjs';
import { chooseMaterial } from '../../page/tests/layout-steps.mjs';
import { startSession, waitFor } from './program.mjs';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

let session;
let page;

before(async () => {
  session = await startSession();
  session.launch();
  page = await session.connect();
  await waitFor(() => page.evaluate(() => window.__tarvexStarted === true), 'the page to start');
});

after(() => session?.stop());

test('a held key stops when the window loses the focus to another window', async () => {
  await chooseMaterial(page, 'profnastil');
  await storeRectangle(page, 6, 4);
  await page.click('#btnLayoutAll');
  // The shift never reaches a limit: only the loss of focus can end its repeat.
  const shift = () => page.evaluate(() => window.tarvexPage.layoutScreen().sheets[0].corners[0].x);
  const key = await (await page.$('#spAllRight')).boundingBox();
  await page.mouse.move(key.x + key.width / 2, key.y + key.height / 2);
  await page.mouse.down();
  await sleep(800); // the repeat has started
  const other = spawn('xmessage', ['-center', 'другое окно'], { env: session.env, stdio: 'ignore' });
  try {
    await waitFor(async () => {
      const id = await new Promise((resolve) => {
        const find = spawn('xdotool', ['search', '--sync', '--name', 'xmessage'], { env: session.env });
        let out = '';
        find.stdout.on('data', (d) => { out += d; });
        find.on('exit', () => resolve(out.trim().split('\n')[0]));
      });
      if (!id) return false;
      spawn('xdotool', ['windowactivate', id], { env: session.env, stdio: 'ignore' });
      return true;
    }, 'the other window');
    await sleep(500);
    const stopped = await shift();
    await sleep(700);
    assert.equal(await shift(), stopped);
  } finally {
    other.kill();
    await page.mouse.up();
  }
});
