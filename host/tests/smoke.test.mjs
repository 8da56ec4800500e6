// The real program under its own X display: start-up file, second launch, title and close.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync, statSync, utimesSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { importSlopes, programPath, root, startSession, waitFor } from './program.mjs';

let session;
let first;
let page;
let projects;
let running; // the program started last

// The program's top-level windows as the window manager lists them: id, pid and title.
function windowsOf(pid) {
  let lines;
  try {
    lines = execFileSync('wmctrl', ['-l', '-p'], { env: session.env, encoding: 'utf8', stdio: 'pipe' }).split('\n');
  } catch {
    return []; // a window closed while wmctrl listed it: BadWindow; the callers wait and ask again
  }
  return lines.map((line) => line.match(/^(0x[0-9a-f]+)\s+\S+\s+(\d+)\s+\S+\s(.*)$/))
    .filter((m) => m && Number(m[2]) === pid)
    .map(([, id, , title]) => ({ id, title }));
}

function windowState(id) {
  return execFileSync('xprop', ['-id', id, '_NET_WM_STATE'], { env: session.env, encoding: 'utf8' });
}

before(async () => {
  session = await startSession();
  projects = path.join(session.base, 'Проекты');
  mkdirSync(projects);
  writeFileSync(path.join(projects, 'Дом.TVP'), '{}');
  // Read since its last change: any read from now on moves its access time.
  utimesSync(path.join(projects, 'Дом.TVP'), new Date('2001-01-01'), new Date('2002-01-01'));
  first = session.launch(['Дом.TVP'], projects);
  page = await session.connect();
});

after(() => session?.stop());

test('the page takes the start-up project once, as an absolute path', async () => {
  const project = path.join(projects, 'Дом.TVP');
  const taken = await page.evaluate(async () => {
    const { invoke } = window.tarvexHost.core;
    return [await invoke('take_startup_file'), await invoke('take_startup_file')];
  });
  assert.equal(taken[1], null);
  if (taken[0] !== null) {
    assert.deepEqual(taken[0], { path: project });
    return;
  }
  // The page's own start-up took it first, and then read that very file.
  await waitFor(() => statSync(project).atimeMs > Date.parse('2002-01-01'), 'the page to read the project');
});

test('the window opens maximized on a first start', async () => {
  const [window] = await waitFor(() => windowsOf(first.pid).length && windowsOf(first.pid), 'the window');
  await waitFor(() => windowState(window.id).includes('_NET_WM_STATE_MAXIMIZED_HORZ'), 'maximized');
});

test('a start without a display ends at once with the program\'s own message', () => {
  // A runtime folder of its own, so that the running instance does not take the launch.
  const runtime = path.join(session.base, 'runtime-no-display');
  mkdirSync(runtime, { mode: 0o700 });
  const result = spawnSync(programPath, [], {
    env: { ...session.env, DISPLAY: ':9999', XDG_RUNTIME_DIR: runtime }, encoding: 'utf8', timeout: 10000,
  });
  assert.equal(result.signal, 'SIGABRT');
  assert.match(result.stderr, /^не удалось запустить Tarvex: \S/m);
});

test('the window title follows setTitle', async () => {
  // The page's own title, 300 ms after its start, lands first, so it cannot overwrite the
  // test's however slow the machine is.
  await waitFor(() => windowsOf(first.pid).some((w) => w.title.startsWith('Tarvex — Заказ №')), 'the page\'s title');
  await page.evaluate(() => window.tarvexHost.window.getCurrentWindow().setTitle('Tarvex — Дом Петрова'));
  await waitFor(() => windowsOf(first.pid).some((w) => w.title === 'Tarvex — Дом Петрова'), 'the title');
});

test('a second launch hands its project to the running page and ends at once', async () => {
  await page.evaluate(() => {
    window.handedOver = [];
    return window.tarvexHost.event.listen('open-project-file', ({ payload }) => window.handedOver.push(payload));
  });
  const started = Date.now();
  const second = session.launch(['Второй.tvp'], projects);
  assert.equal(await second.exited, 0);
  // Well short of the five seconds it would wait for a window that never asks for the project;
  // a tighter bound only measures how loaded the machine is.
  assert.ok(Date.now() - started < 4000, `the second launch took ${Date.now() - started} ms`);
  const bare = session.launch([], projects);
  assert.equal(await bare.exited, 0);
  const received = await waitFor(() => page.evaluate(() => window.handedOver.length && window.handedOver),
    'the hand-over');
  assert.deepEqual(received, [path.join(projects, 'Второй.tvp')]);
  assert.equal(windowsOf(first.pid).length, 1);
});

test('closing with unsaved work keeps the window open and asks', async () => {
  await importSlopes(page);
  const [window] = windowsOf(first.pid);
  execFileSync('wmctrl', ['-i', '-c', window.id], { env: session.env });
  await waitFor(() => page.evaluate(() => document.getElementById('confirmBackdrop').classList.contains('open')
    && document.getElementById('confirmTitle').textContent === 'Закрытие программы'), 'the question');
  assert.equal(first.exitCode, null);
  await page.evaluate(() => document.getElementById('confirmNo').click());
  await new Promise((resolve) => setTimeout(resolve, 300));
  assert.equal(first.exitCode, null);
  assert.equal(windowsOf(first.pid).length, 1);
});

// Keys typed into whichever window has the focus, as a person would.
const press = (key) => execFileSync('xdotool', ['key', key], { env: session.env });

// Keys typed into the window of that title, brought to the front first, as a person would.
// On a busy machine a new dialog may not yet hold the focus when the key comes, and the key
// is lost: it is typed again until `done` holds, as a person presses a key that did nothing.
async function pressIn(title, key, done) {
  const has = (name) => windowsOf(first.pid).some((w) => w.title === name);
  for (let tries = 1; ; tries++) {
    const window = await waitFor(() => windowsOf(first.pid).find((w) => w.title === title), `the window "${title}"`);
    try {
      execFileSync('xdotool', ['windowactivate', '--sync', window.id], { env: session.env, timeout: 5000 });
    } catch {
      // the window manager did not confirm: the dialog usually has the focus anyway
    }
    press(key);
    try {
      return await waitFor(() => done(has), `${key} in "${title}" to take effect`, 3000);
    } catch (error) {
      if (tries === 5 || !has(title)) throw error;
    }
  }
}

test('the save dialog asks about the very file that will be written', { timeout: 120000 }, async () => {
  writeFileSync(path.join(session.env.HOME, 'Дом.tvp'), 'old');
  const save = () => page.evaluate((home) => window.tarvexHost.dialog.save({
    defaultPath: `${home}/Дом`, filters: [{ name: 'Проект Tarvex', extensions: ['tvp'] }],
  }), session.env.HOME);

  const kept = save();
  await pressIn('Сохранить как', 'Return', (has) => has('Подтверждение'));
  await pressIn('Подтверждение', 'Escape', (has) => !has('Подтверждение')); // "Нет", the default
  await pressIn('Сохранить как', 'Escape', (has) => !has('Сохранить как'));
  assert.equal(await kept, null);

  const replaced = save();
  await pressIn('Сохранить как', 'Return', (has) => has('Подтверждение'));
  await pressIn('Подтверждение', 'Cyrillic_de', (has) => !has('Подтверждение')); // "&Да"
  assert.equal(await replaced, path.join(session.env.HOME, 'Дом.tvp'));
});

test('the page stays on the program\'s own pages and opens no other window', async () => {
  const outcome = await session.evaluateDirectly(`(async () => {
    window.stillHere = true;
    const opened = window.open('https://example.com/');
    for (const address of ['https://example.com/', 'file:///etc/passwd']) {
      window.location.href = address;
      await new Promise((resolve) => setTimeout(resolve, 300));
    }
    return { openedClosed: opened === null || opened.closed, href: window.location.href, stillHere };
  })()`);
  assert.deepEqual(outcome, { openedClosed: true, href: 'tarvex://localhost/index.html', stillHere: true });
  page = await session.connect();
  assert.equal(windowsOf(first.pid).length, 1);
});

test('the main frame never stays on about:blank, from where the program could not get back', async () => {
  await session.evaluateDirectly(`(() => { window.location.href = 'about:blank'; return true; })()`);
  page = await session.connect();
  await waitFor(() => page.evaluate(() => window.location.href), 'the page to answer');
  assert.equal(await page.evaluate(() => window.location.href), 'tarvex://localhost/index.html');
  assert.equal(windowsOf(first.pid).length, 1);
});

test('the embedded pages are found by name, and an unknown path gives the main page', async () => {
  const addresses = ['third-party-licenses', 'no/such/page', '..%2Fhost%2Fhost_object.js'];
  const served = await page.evaluate((list) => Promise.all(list.map(
    (address) => new Promise((resolve) => {
      const request = new XMLHttpRequest();
      request.open('GET', address);
      request.onload = () => resolve(request.responseText);
      request.send();
    }))), addresses);
  const [credits, ...fallbacks] = served;
  assert.equal(credits, readFileSync(path.join(root, 'build/dist/third-party-licenses.html'), 'utf8'));
  // A path out of the pages' folder names no page either.
  const main = readFileSync(path.join(root, 'build/dist/index.html'), 'utf8');
  fallbacks.forEach((fallback, i) => assert.equal(fallback, main, addresses[i + 1]));
});

// Real input through the X server: the web view itself zooms on an uncancelled Ctrl+wheel,
// so it is turned over the credits frame, which has no wheel handling of its own.
test('Ctrl with the wheel does not zoom the page', async () => {
  const zoom = () => page.evaluate(() => [window.innerWidth, window.devicePixelRatio]);
  const before = await zoom();
  await page.evaluate(() => new Promise((resolve) => {
    const frame = document.createElement('iframe');
    frame.id = 'smoke-frame';
    frame.src = 'third-party-licenses.html';
    frame.style.cssText = 'position:fixed;inset:0;width:100vw;height:100vh;z-index:2147483647';
    frame.onload = resolve;
    document.body.append(frame);
  }));
  const [window] = windowsOf(first.pid);
  execFileSync('xdotool', ['windowactivate', '--sync', window.id, 'mousemove', '900', '600'], { env: session.env });
  for (const args of [['keydown', 'ctrl'], ['click', '4'], ['click', '4'], ['click', '5'], ['keyup', 'ctrl']])
    execFileSync('xdotool', args, { env: session.env });
  press('ctrl+plus');
  await new Promise((resolve) => setTimeout(resolve, 500));
  assert.deepEqual(await zoom(), before);
  await page.evaluate(() => document.getElementById('smoke-frame').remove());
});

test('destroy ends the program; the next start restores the window and the local storage, once', async () => {
  await page.evaluate(() => localStorage.setItem('tarvex_smoke', 'Дом Петрова'));
  const [window] = windowsOf(first.pid);
  execFileSync('wmctrl', ['-i', '-r', window.id, '-b', 'remove,maximized_vert,maximized_horz'], { env: session.env });
  await waitFor(() => !windowState(window.id).includes('MAXIMIZED'), 'the window to be restored');
  page.evaluate(() => window.tarvexHost.window.getCurrentWindow().destroy()).catch(() => {});
  assert.equal(await first.exited, 0);
  const stateFile = path.join(session.env.XDG_CONFIG_HOME, 'ru.tarvex.Tarvex', '.window-state.json');
  const saved = JSON.parse(readFileSync(stateFile, 'utf8')).main;
  assert.equal(saved.maximized, false);
  assert.deepEqual([saved.width, saved.height], [1440, 900]);

  // Two launches at the same moment, as when two files are opened at once: one window.
  const pair = [session.launch([], projects), session.launch([], projects)];
  const ended = await Promise.race([
    ...pair.map((child) => child.exited.then((code) => ({ child, code }))),
    new Promise((resolve) => setTimeout(() => resolve({ code: 'none ended' }), 10000)),
  ]);
  assert.equal(ended.code, 0);
  const next = pair.find((child) => child !== ended.child);
  running = next;
  const [reopened] = await waitFor(() => windowsOf(next.pid).length && windowsOf(next.pid), 'the window');
  await new Promise((resolve) => setTimeout(resolve, 500));
  assert.ok(!windowState(reopened.id).includes('MAXIMIZED'));
  page = await session.connect();
  assert.equal(await page.evaluate(() => localStorage.getItem('tarvex_smoke')), 'Дом Петрова');
});

// The web engine's renderer processes of the program: the children of its zygotes (a forked
// renderer keeps its zygote's command line).
function renderersOf(pid) {
  const table = execFileSync('ps', ['-eo', 'pid=,ppid=,args='], { encoding: 'utf8' }).trim().split('\n')
    .map((line) => line.trim().match(/^(\d+)\s+(\d+)\s+(.*)$/)).filter(Boolean)
    .map(([, child, parent, args]) => ({ pid: Number(child), parent: Number(parent), args }));
  const zygotes = new Set(table.filter((row) => row.parent === pid && row.args.includes('--type=zygote'))
    .map((row) => row.pid));
  return table.filter((row) => zygotes.has(row.parent)).map((row) => row.pid);
}

async function killRenderers() {
  const renderers = await waitFor(() => renderersOf(running.pid).length && renderersOf(running.pid), 'a renderer');
  await session.browser?.close().catch(() => {});
  session.browser = undefined;
  for (const pid of renderers) process.kill(pid, 'SIGKILL');
}

// Asks the main page over a connection of its own; nothing while it is gone or loading.
async function askPage(expression) {
  const answer = session.evaluateDirectly(expression).catch(() => null);
  return Promise.race([answer, new Promise((resolve) => setTimeout(() => resolve(null), 1000))]);
}

test('a renderer that dies brings the page back, with the local storage, within 5 s', async () => {
  await killRenderers();
  const killed = Date.now();
  const stored = await waitFor(
    () => askPage(`document.readyState === 'complete' && localStorage.getItem('tarvex_smoke')`),
    'the page to come back', 5000);
  assert.equal(stored, 'Дом Петрова');
  assert.ok(Date.now() - killed < 5000, `back after ${Date.now() - killed} ms`);
});

test('a second death within a minute leaves the window open with a message, and it closes', async () => {
  await killRenderers();
  const windows = await waitFor(() => windowsOf(running.pid).length === 2 && windowsOf(running.pid), 'the message');
  assert.ok(windows.some((w) => w.title === 'Tarvex'), JSON.stringify(windows));
  assert.equal(renderersOf(running.pid).length, 0, 'no reload');
  for (const w of windows.reverse()) execFileSync('wmctrl', ['-i', '-c', w.id], { env: session.env });
  assert.equal(await running.exited, 0);
});
