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
  await waitFor(() => page.evaluate(() => window.__tarvexStarted === true), 'the page to start', 20000);
  const browser = page.context().browser();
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

// Playwright's own click needs a newer engine than the program's; the page's click serves.
const click = (page, selector) => page.evaluate((s) => document.querySelector(s).click(), selector);

// Once the data folder's `file` holds no copy any more: a record without a project.
const removed = (file) => waitFor(() => JSON.parse(readFileSync(path.join(dataFolder(), file), 'utf8')).data === null,
  `the copy in ${file} removed`, 20000);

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
  await click(third.page, '#confirmNo');
  await removed('recovery-copy-2.json');
  await killAll();
  const fourth = await openWindow();
  assert.match(await question(fourth.page), /не сохранив проект «Дом»/);
  await click(fourth.page, '#confirmNo');
  await removed('recovery-copy.json');
  await killAll();
});

// The dialog opens with the cursor in the customer field.
async function rememberCustomer(page, name) {
  await click(page, '#menubar [data-cmd="requisites"]');
  await waitFor(() => page.evaluate(() => document.activeElement?.id === 'reqCustomer'), 'the requisites dialog');
  await page.keyboard.type(name);
  await click(page, '#reqOk');
}

const storedName = (name) => waitFor(() => {
  try {
    return readFileSync(path.join(dataFolder(), 'settings.json'), 'utf8').includes(name);
  } catch {
    return false;
  }
}, `«${name}» in the stored settings`);

test('names remembered in two windows are all remembered after both end', async () => {
  const first = await openWindow();
  const second = await openWindow();
  await rememberCustomer(first.page, 'Иванов');
  await storedName('Иванов');
  await rememberCustomer(second.page, 'Петров');
  await storedName('Петров');
  await killAll();
  const third = await openWindow();
  // The stored settings come in through the host just after the start: a dialog opened
  // sooner shows the lists it found (local storage, which may hold one window's names), so
  // the dialog is opened again until it offers both, or the wait fails.
  const offered = await waitFor(async () => {
    await click(third.page, '#menubar [data-cmd="requisites"]');
    await waitFor(() => third.page.evaluate(() => document.activeElement?.id === 'reqCustomer'), 'the requisites dialog');
    await third.page.keyboard.press('ArrowDown');
    const rows = await third.page.$$eval('#rcDrop .rc-item', (all) => all.map((row) => row.textContent));
    await click(third.page, '#reqCancel');
    return rows.length > 1 && rows;
  }, 'the customers offered');
  assert.deepEqual(offered.sort(), ['Иванов', 'Петров']);
  await killAll();
});
