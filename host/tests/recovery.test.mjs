// The recovery copy survives a crash of the real program: a project opened from the
// command line (which the start says) and changed, the program killed, the next start offers
// the project back. A copy that cannot be read is put aside, and work without a copy in the
// data folder is said to be unprotected.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { waitForStatus } from '../../page/tests/harness/status-lines.mjs';
import { importSlopes, startSession, waitFor } from './program.mjs';

const slope = (id) => ({ id, points: [{ x: 0, y: 0 }, { x: 4, y: 0 }, { x: 4, y: 3 }], color: '#d6a24c' });
const PROJECT = JSON.stringify({
  format: 'tarvex-project',
  version: 2,
  activeSet: 0,
  sets: [{ polygons: [slope(1)] }, { polygons: [slope(1), slope(2)] }],
});

let session;
before(async () => { session = await startSession(); });
after(() => session?.stop());

// The program a test leaves running; the next start would only hand its arguments to it.
let running = null;
async function stopRunning() {
  await session.browser?.close().catch(() => {});
  session.browser = undefined;
  running?.kill('SIGKILL');
  await running?.exited;
  running = null;
}

// The shown status line that begins with `start`, once there is one; it is in the error look.
async function errorLine(page, start) {
  const [text, isError] = await waitForStatus(page, start);
  assert.equal(isError, true, text);
  return text;
}

test('a project changed 10 s before a kill is offered at the next start', async () => {
  const file = path.join(session.base, 'Склад.tvp');
  writeFileSync(file, PROJECT);
  const first = session.launch([file]);
  let page = await session.connect();
  await waitFor(() => page.evaluate(() => document.getElementById('mbProject').textContent === 'Проект: Склад'),
    'the project to open');
  // The start says it opened the project, as every other open does.
  assert.deepEqual(await waitForStatus(page, 'Открыт проект'), ['Открыт проект: Склад (скатов: 1)', false]);
  await page.evaluate(() => document.querySelector('.mat-set[data-set="1"] input').click());
  // The copy is written 1.5 s after the change; the web engine keeps local storage in
  // memory for seconds more, so a kill soon after loses whatever only it holds.
  await new Promise((resolve) => setTimeout(resolve, 10000));
  first.kill('SIGKILL');
  await first.exited;
  // The host's copy in the program's data folder, which does not wait for the web engine.
  const data = session.env.XDG_DATA_HOME;
  const copy = readdirSync(data, { recursive: true }).find((name) => name.endsWith('recovery-copy.json'));
  assert.ok(copy, 'a recovery copy in the data folder');
  assert.equal(JSON.parse(readFileSync(path.join(data, copy), 'utf8')).fileName, 'Склад');
  await session.browser?.close().catch(() => {});
  session.browser = undefined;

  running = session.launch([]);
  page = await session.connect();
  await waitFor(() => page.evaluate(() => document.getElementById('confirmBackdrop').classList.contains('open')),
    'the recovery offer', 20000);
  assert.match(await page.textContent('#confirmText'), /не сохранив проект «Склад»/);
  await page.evaluate(() => document.getElementById('confirmYes').click());
  await waitFor(() => page.evaluate(() => document.getElementById('setTag').textContent === '· Набор 2'),
    'the restored set on screen');
});

test('a copy in the data folder that cannot be read is put aside and named, never erased', async () => {
  await stopRunning();
  const data = session.env.XDG_DATA_HOME;
  const copy = path.join(data, readdirSync(data, { recursive: true }).find((name) => name.endsWith('recovery-copy.json')));
  const bytes = Buffer.from('{"savedAt":"\xff', 'latin1');
  writeFileSync(copy, bytes);
  running = session.launch([]);
  const page = await session.connect();
  const said = await errorLine(page, 'Резервная копия проекта не читается');
  const aside = readdirSync(path.dirname(copy)).filter((name) => name.startsWith('recovery-copy.json.unreadable-'));
  assert.equal(aside.length, 1);
  assert.equal(said, `Резервная копия проекта не читается и отложена в файл ${path.join(path.dirname(copy), aside[0])}.`);
  assert.deepEqual(readFileSync(path.join(path.dirname(copy), aside[0])), bytes);
});

test('a data folder that cannot be made is said at the first unsaved change', async () => {
  await stopRunning();
  const data = session.env.XDG_DATA_HOME;
  const blocked = path.join(session.base, 'blocked');
  writeFileSync(blocked, '');
  session.env.XDG_DATA_HOME = path.join(blocked, 'data');
  try {
    running = session.launch([]);
    const page = await session.connect();
    await importSlopes(page);
    const said = await errorLine(page, 'Несохранённые изменения не защищены от сбоя');
    assert.match(said, /: резервная копия проекта не записывается в файл — не удалось создать папку данных программы: .*\/blocked\/data\/.*: Not a directory \(os error 20\)\.$/);
  } finally {
    session.env.XDG_DATA_HOME = data;
  }
});
