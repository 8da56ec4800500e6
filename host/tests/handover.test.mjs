// A project handed over by a later start opens in exactly one window, whatever the running
// window does meanwhile: its page busy, the window stopped and continued, stopped and killed.
import assert from 'node:assert/strict';
import { copyFileSync, mkdirSync } from 'node:fs';
import { connect as connectSocket } from 'node:net';
import path from 'node:path';
import { after, afterEach, before, test } from 'node:test';
import { freePort, root, startSession, waitFor } from './program.mjs';

const FIXTURE = path.join(root, 'page/tests/fixtures/two-sets.tvp');
const INSTANCE = 'ru.tarvex.Tarvex.instance';
// Longer than a later start waits for the running window's question.
const ANSWER_MS = 5000;

let session;
let projects;
let programs = [];

before(async () => {
  session = await startSession();
  projects = path.join(session.base, 'Проекты');
  mkdirSync(projects);
  for (const name of ['Дом.tvp', 'Баня.tvp', 'Другой.tvp']) copyFileSync(FIXTURE, path.join(projects, name));
});

after(() => session?.stop());

// Every test starts with no program running; a stopped one is killed as it is.
afterEach(async () => {
  for (const program of programs) if (program.exitCode === null) program.kill('SIGKILL');
  await Promise.all(programs.map((p) => p.exited));
  programs = [];
});

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const title = (page) => page.evaluate(() => document.title);

async function start(project, changes = {}) {
  const program = session.launch([project], projects, changes);
  programs.push(program);
  return program;
}

// The running window, with Баня open.
async function startFirst() {
  const program = await start('Баня.tvp');
  const page = await session.connect();
  await waitFor(async () => await title(page) === 'Tarvex — Баня', 'the first window\'s project');
  return { program, page };
}

// A later start with Дом, reachable over a debugging port of its own should it open a window.
async function startSecond() {
  const port = await freePort();
  const program = await start('Дом.tvp', { QTWEBENGINE_REMOTE_DEBUGGING: `127.0.0.1:${port}` });
  return { program, port };
}

async function opensItsOwnWindow(second) {
  const page = await session.connect(second.port);
  await waitFor(async () => await title(page) === 'Tarvex — Дом', 'the second window\'s project', 20000);
  assert.equal(second.program.exitCode, null);
  return page;
}

// True once a program listens under the instance's name in the session's runtime folder.
function listens() {
  return new Promise((resolve) => {
    const socket = connectSocket(path.join(session.env.XDG_RUNTIME_DIR, INSTANCE));
    socket.once('connect', () => { socket.destroy(); resolve(true); });
    socket.once('error', () => resolve(false));
  });
}

test('a page busy longer than a later start waits leaves the project to that start alone', async () => {
  const first = await startFirst();
  const busy = first.page.evaluate((ms) => { const end = Date.now() + ms; while (Date.now() < end); }, ANSWER_MS + 4000);
  await sleep(200);
  const second = await startSecond();
  await busy;
  await opensItsOwnWindow(second);
  // The hand-over reached the page when it was free again: time for its refused claim.
  await first.page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 500)));
  assert.equal(await title(first.page), 'Tarvex — Баня');
});

test('a window stopped and continued leaves the project to the start that opened it', async () => {
  const first = await startFirst();
  first.program.kill('SIGSTOP');
  const second = await startSecond();
  await opensItsOwnWindow(second);
  first.program.kill('SIGCONT');
  await first.page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 1000)));
  assert.equal(await title(first.page), 'Tarvex — Баня');
});

test('the window that opened the project after a stopped one was killed takes the next start', async () => {
  const first = await startFirst();
  first.program.kill('SIGSTOP');
  const second = await startSecond();
  const page = await opensItsOwnWindow(second);
  first.program.kill('SIGKILL');
  await first.program.exited;
  await waitFor(listens, 'the second window to take later starts');
  const third = await start('Другой.tvp');
  assert.equal(await third.exited, 0);
  await waitFor(async () => await title(page) === 'Tarvex — Другой', 'the third start\'s project');
});

test('a window that cannot take later starts says so and what it costs', async () => {
  const runtime = path.join(session.base, 'r'.repeat(120));
  mkdirSync(runtime, { mode: 0o700 });
  await start('Баня.tvp', { XDG_RUNTIME_DIR: runtime });
  const page = await session.connect();
  const said = await waitFor(() => page.evaluate(() => [...document.querySelectorAll('#ioEarlier > div, #ioStatus')]
    .map((line) => line.textContent).find((text) => text.startsWith('Проекты, открытые из файлового менеджера'))),
  'the warning');
  assert.match(said, /будут открываться каждый в отдельном окне, а не в этом: путь сокета «.*» длиннее 107 байт/);
});
