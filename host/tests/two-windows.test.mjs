// Two windows of the real program on one profile, as after a hand-over that failed: the
// second start, with a runtime folder of its own, finds no running window and opens its own.
// Neither loses the other's recovery copy or remembered names, though the web engine shares
// local storage between the two processes only through the disk.
import assert from 'node:assert/strict';
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { freePort, importSlopes, startSession, waitFor } from './program.mjs';

const slope = { id: 1, points: [{ x: 0, y: 0 }, { x: 4, y: 0 }, { x: 4, y: 3 }], color: '#d6a24c' };
const PROJECT = JSON.stringify({ format: 'tarvex-project', version: 2, activeSet: 0, sets: [{ polygons: [slope] }, { polygons: [] }] });

let session;
before(async () => { session = await startSession(); });
after(() => session?.stop());

let windows = [];
let runtimes = 0;

// Starts a window of its own on the session's profile; resolves with its process and page.
async function openWindow(args = []) {
  const port = await freePort();
  runtimes += 1;
  const runtime = path.join(session.base, `runtime-${runtimes}`);
  mkdirSync(runtime, { mode: 0o700 });
  const program = session.launch(args, session.base, {
    XDG_RUNTIME_DIR: runtime,
    QTWEBENGINE_REMOTE_DEBUGGING: `127.0.0.1:${port}`,
  });
  const page = await session.connect(port);
  const browser = session.browser;
  session.browser = undefined;
  const window = { program, page, browser };
  windows.push(window);
  return window;
}

async function killAll() {
  for (const { program, browser } of windows) {
    await browser.close().catch(() => {});
    program.kill('SIGKILL');
    await program.exited;
  }
  windows = [];
}

const dataFolder = () => path.join(session.env.XDG_DATA_HOME, readdirSync(session.env.XDG_DATA_HOME, { recursive: true })
  .find((name) => name.endsWith('recovery-copy.json')), '..');

// The name of the project whose copy the data folder's `file` holds, once it holds `name`.
const copyOf = (file, name) => waitFor(() => {
  try {
    return JSON.parse(readFileSync(path.join(dataFolder(), file), 'utf8')).fileName === name;
  } catch {
    return false;
  }
}, `the copy of «${name}» in ${file}`, 20000);

const question = (page) => waitFor(() => page.evaluate(() => document.getElementById('confirmBackdrop').classList.contains('open')
  && document.getElementById('confirmText').textContent), 'the recovery offer', 20000);

test('both windows\' recovery copies outlive a kill of both, and each is offered', async () => {
  for (const name of ['Дом', 'Баня']) writeFileSync(path.join(session.base, `${name}.tvp`), PROJECT);
  const first = await openWindow(['Дом.tvp']);
  await waitFor(() => first.page.evaluate(() => document.title === 'Tarvex — Дом'), 'the first project');
  await importSlopes(first.page);
  await copyOf('recovery-copy.json', 'Дом');
  const second = await openWindow(['Баня.tvp']);
  await waitFor(() => second.page.evaluate(() => document.title === 'Tarvex — Баня'), 'the second project');
  await importSlopes(second.page);
  await copyOf('recovery-copy-2.json', 'Баня');
  assert.equal(await second.page.evaluate(() => document.getElementById('confirmBackdrop').classList.contains('open')), false);
  await killAll();

  const third = await openWindow();
  assert.match(await question(third.page), /не сохранив проект «Баня».*Ещё несохранённых проектов после сбоя: 1\./);
  await third.page.click('#confirmNo');
  await killAll();
  const fourth = await openWindow();
  assert.match(await question(fourth.page), /не сохранив проект «Дом»/);
  await fourth.page.click('#confirmNo');
  await killAll();
});

async function rememberCustomer(page, name) {
  await page.locator('#menubar .mb-top', { hasText: 'Настройки' }).click();
  await page.click('#menubar [data-cmd="requisites"]');
  await page.click('#reqCustomer');
  await page.keyboard.type(name);
  await page.click('#reqOk');
}

test('names remembered in two windows are all remembered after both end', async () => {
  const first = await openWindow();
  const second = await openWindow();
  await rememberCustomer(first.page, 'Иванов');
  await waitFor(() => readFileSync(path.join(dataFolder(), 'settings.json'), 'utf8').includes('Иванов'), 'the first name stored');
  await rememberCustomer(second.page, 'Петров');
  await waitFor(() => readFileSync(path.join(dataFolder(), 'settings.json'), 'utf8').includes('Петров'), 'the second name stored');
  await killAll();
  const third = await openWindow();
  await third.page.locator('#menubar .mb-top', { hasText: 'Настройки' }).click();
  await third.page.click('#menubar [data-cmd="requisites"]');
  await third.page.click('.req-combo:has(#reqCustomer) .rc-arrow');
  const offered = await waitFor(async () => {
    const rows = await third.page.$$eval('#rcDrop .rc-item', (all) => all.map((row) => row.textContent));
    return rows.length > 0 && rows;
  }, 'the customers offered');
  assert.deepEqual(offered.sort(), ['Иванов', 'Петров']);
  await killAll();
});
