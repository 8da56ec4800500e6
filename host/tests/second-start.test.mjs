// A start that finds a socket under the running instance's name which takes its project and
// never says so (a window that hung and was killed): the project is not lost.
import assert from 'node:assert/strict';
import { copyFileSync, mkdirSync } from 'node:fs';
import { createServer } from 'node:net';
import { once } from 'node:events';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { root, startSession, waitFor } from './program.mjs';

const FIXTURE = path.join(root, 'page/tests/fixtures/two-sets.tvp');
const INSTANCE = 'ru.tarvex.Tarvex.instance';

let session;
let projects;

before(async () => {
  session = await startSession();
  projects = path.join(session.base, 'Проекты');
  mkdirSync(projects);
  for (const name of ['Дом.tvp', 'Баня.tvp']) copyFileSync(FIXTURE, path.join(projects, name));
});

after(() => session?.stop());

// Listens under the instance's name in `runtime`, takes one connection, drops it and goes
// away as a killed program does. Resolves once it listens; `dropped` once it has dropped.
async function instanceThatDies(runtime) {
  const server = createServer();
  const dropped = new Promise((resolve) => server.once('connection', (socket) => {
    socket.destroy();
    server.close();
    resolve();
  }));
  server.listen(path.join(runtime, INSTANCE));
  await once(server, 'listening');
  return { dropped };
}

test('a start whose running window drops the hand-over opens the project and runs in its place', async () => {
  const fake = await instanceThatDies(session.env.XDG_RUNTIME_DIR);
  const program = session.launch(['Дом.tvp'], projects);
  await fake.dropped;
  const page = await session.connect();
  await waitFor(() => page.evaluate(() => document.title === 'Tarvex — Дом'), 'the project to open');
  assert.equal(program.exitCode, null);

  const third = session.launch(['Баня.tvp'], projects);
  assert.equal(await third.exited, 0);
  await waitFor(() => page.evaluate(() => document.title === 'Tarvex — Баня'), 'the handed-over project');
});

test('a start that cannot open the dropped project either says which project stays closed', async () => {
  const runtime = path.join(session.base, 'runtime-no-display');
  mkdirSync(runtime, { mode: 0o700 });
  await instanceThatDies(runtime);
  const program = session.launch(['Дом.tvp'], projects, { DISPLAY: ':9999', XDG_RUNTIME_DIR: runtime });
  await program.exited;
  assert.match(program.output, /^не удалось запустить Tarvex: \S/m);
  const project = path.join(projects, 'Дом.tvp');
  assert.ok(program.output.endsWith(`\nпроект «${project}» не открыт: уже открытое окно Tarvex его не приняло\n`), program.output);
});
