// The real window as a person meets it: its first frames, Qt's own dialogs, and closing it.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { importSlopes, startSession, waitFor } from './program.mjs';
import { grabScreen } from './screen.mjs';

const PAPER = '#f6f2e9';
let session;

before(async () => { session = await startSession(); });
after(() => session?.stop());

// The program's top-level windows; none while the window manager is still starting.
function windowsOf(pid) {
  let list;
  try {
    list = execFileSync('wmctrl', ['-l', '-p'], { env: session.env, encoding: 'utf8', stdio: 'pipe' });
  } catch {
    return [];
  }
  const lines = list.split('\n');
  return lines.map((line) => line.match(/^(0x[0-9a-f]+)\s+\S+\s+(\d+)\s+\S+\s(.*)$/))
    .filter((m) => m && Number(m[2]) === pid)
    .map(([, id, , title]) => ({ id, title }));
}

function geometry(id) {
  const info = execFileSync('xwininfo', ['-id', id], { env: session.env, encoding: 'utf8' });
  const field = (name) => Number(info.match(new RegExp(`${name}:\\s+(-?\\d+)`))[1]);
  return { x: field('Absolute upper-left X'), y: field('Absolute upper-left Y'), width: field('Width'), height: field('Height') };
}

const press = (key) => execFileSync('xdotool', ['key', key], { env: session.env });

test('from the moment the window maps, it shows the page\'s background until the page paints', async () => {
  const program = session.launch([], session.base);
  const [window] = await waitFor(() => windowsOf(program.pid).length && windowsOf(program.pid), 'the window', 20000);
  // A point of the side panel that the page paints in its background colour: every frame
  // before the page's first paint must show that colour there too, never black or white.
  const seen = new Set();
  const until = Date.now() + 4000;
  while (Date.now() < until) {
    const box = geometry(window.id);
    const screen = grabScreen(session.env);
    // A frame taken while the window manager moved the window shows what lay beside it.
    if (JSON.stringify(geometry(window.id)) !== JSON.stringify(box)) continue;
    seen.add(screen.pixel(box.x + box.width - 150, box.y + Math.round(box.height * 0.7)));
  }
  execFileSync('wmctrl', ['-i', '-c', window.id], { env: session.env });
  assert.equal(await program.exited, 0, 'a clean project closes at once');
  assert.deepEqual([...seen], [PAPER]);
});

test('the save dialog speaks Russian and opens in the last folder chosen, not the start folder', async () => {
  const started = path.join(session.base, 'start');
  const chosen = path.join(session.base, 'Заказы');
  mkdirSync(started, { recursive: true });
  mkdirSync(chosen, { recursive: true });
  const program = session.launch([], started);
  const page = await session.connect();
  const save = (defaultPath) => page.evaluate((p) => window.tarvexHost.dialog.save({
    defaultPath: p, filters: [{ name: 'Проект Tarvex', extensions: ['tvp'] }],
  }), defaultPath);
  const dialogShown = () => waitFor(() => windowsOf(program.pid).some((w) => w.title === 'Сохранить как'),
    'the save dialog');

  const first = save(path.join(chosen, 'Дом'));
  await dialogShown();
  await new Promise((resolve) => setTimeout(resolve, 300));
  press('Return');
  assert.equal(await first, path.join(chosen, 'Дом.tvp'));

  const second = save('Баня');
  await dialogShown();
  await new Promise((resolve) => setTimeout(resolve, 300));
  press('Return');
  assert.equal(await second, path.join(chosen, 'Баня.tvp'));
  session.browser?.close();
  program.kill('SIGKILL');
  await program.exited;
});

test('unsaved work keeps the window open with the question; "Не сохранять" ends, and the next start offers nothing', async () => {
  const program = session.launch([], session.base);
  const page = await session.connect();
  await page.waitForFunction(() => window.__tarvexStarted === true);
  await importSlopes(page);
  // The recovery copy is written 1.5 s after the change.
  await waitFor(() => page.evaluate(() => localStorage.getItem('tarvex_recovery_v1') !== null), 'the recovery copy');
  const [window] = await waitFor(() => windowsOf(program.pid).length && windowsOf(program.pid), 'the window');
  execFileSync('wmctrl', ['-i', '-c', window.id], { env: session.env });
  await waitFor(() => page.evaluate(() => document.getElementById('confirmTitle').textContent === 'Закрытие программы'
    && document.getElementById('confirmBackdrop').classList.contains('open')), 'the question');
  await new Promise((resolve) => setTimeout(resolve, 300));
  assert.equal(program.exitCode, null);
  // The click ends the program, which can close the page before the evaluation answers.
  await page.evaluate(() => { setTimeout(() => document.getElementById('confirmAlt').click()); });
  assert.equal(await program.exited, 0);
  await session.browser?.close();

  const next = session.launch([], session.base);
  const again = await session.connect();
  await again.waitForFunction(() => window.__tarvexStarted === true);
  await new Promise((resolve) => setTimeout(resolve, 1500));
  assert.deepEqual(await again.evaluate(() => [...document.querySelectorAll('.backdrop.open')].map((el) => el.id)), []);
  await session.browser?.close();
  next.kill('SIGKILL');
  await next.exited;
});
