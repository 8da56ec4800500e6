// Starts the real program in a sandboxed home on its own X display and reaches its page
// over the web engine's remote debugging port.
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const programPath = path.join(root, 'build/host/tarvex');
const playwright = path.join(root, 'page/node_modules/playwright-core');
const { chromium } = await import(path.join(playwright, 'index.mjs'));
const { ws: WebSocket } = (await import(path.join(playwright, 'lib/utilsBundle.js'))).default;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export async function waitFor(check, what, timeoutMs = 15000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await sleep(20);
  }
}

export function freePort() {
  return new Promise((resolve) => {
    const server = createServer().listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// An X server of its own, the display number chosen by the server.
function startDisplay() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1920x1080x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  return new Promise((resolve, reject) => {
    xvfb.stdio[3].once('data', (data) => resolve({ xvfb, display: `:${String(data).trim()}` }));
    xvfb.once('exit', (code) => reject(new Error(`Xvfb ended with ${code}`)));
  });
}

// Its own home, configuration, data, runtime and temporary folders: the user's profile and
// a running copy of the program stay out of reach.
function isolatedEnvironment(base, display, port) {
  const folder = (name) => {
    const dir = path.join(base, name);
    mkdirSync(dir, { recursive: true, mode: 0o700 });
    return dir;
  };
  const env = {
    PATH: process.env.PATH,
    LANG: 'C.UTF-8',
    DISPLAY: display,
    HOME: folder('home'),
    XDG_CONFIG_HOME: folder('config'),
    XDG_DATA_HOME: folder('data'),
    XDG_CACHE_HOME: folder('cache'),
    XDG_RUNTIME_DIR: folder('runtime'),
    TMPDIR: folder('tmp'),
    QTWEBENGINE_REMOTE_DEBUGGING: `127.0.0.1:${port}`,
  };
  // The web engine's sandbox refuses to run as root.
  if (process.getuid?.() === 0) env.QTWEBENGINE_DISABLE_SANDBOX = '1';
  return env;
}

// A change of the project, as a person makes one: slopes imported from a file.
export async function importSlopes(page) {
  // A person acts on a started page; connect() gives it once its document has loaded.
  await waitFor(() => page.evaluate(() => window.__tarvexStarted === true), 'the page to start');
  const slope = { id: 1, points: [{ x: 0, y: 0 }, { x: 4, y: 0 }, { x: 4, y: 3 }], color: '#d6a24c' };
  await page.setInputFiles('#fileImport', { name: 'skaty.json', mimeType: 'application/json', buffer: Buffer.from(JSON.stringify([slope])) });
  await waitFor(() => page.evaluate(() => window.tarvexPage.projectIsDirty()), 'the import');
}

// `program` is the program to start, the one built here unless another is named.
export async function startSession({ program = programPath } = {}) {
  const base = mkdtempSync(path.join(tmpdir(), 'tarvex-host-'));
  const { xvfb, display } = await startDisplay();
  const windowManager = spawn('openbox', ['--sm-disable'], { env: { ...process.env, DISPLAY: display }, stdio: 'ignore' });
  const port = await freePort();
  const env = isolatedEnvironment(base, display, port);
  const children = [];
  // Connections to programs started with a debugging port of their own.
  const otherBrowsers = [];
  // Nothing of the session outlives a test run that ends early.
  process.once('exit', () => {
    for (const child of [...children, windowManager, xvfb]) if (child.exitCode === null) child.kill('SIGKILL');
  });
  const session = {
    base,
    env,
    // Starts the program with these arguments in this folder, with `changes` to the
    // session's environment; resolves with the child.
    launch(args = [], cwd = base, changes = {}) {
      const child = spawn(program, args, { cwd, env: { ...env, ...changes }, stdio: ['ignore', 'pipe', 'pipe'] });
      child.output = '';
      child.stdout.on('data', (d) => { child.output += d; });
      child.stderr.on('data', (d) => { child.output += d; });
      child.exited = new Promise((resolve) => child.once('exit', (code) => resolve(code)));
      children.push(child);
      return child;
    },
    // The program's main page, once its document has loaded; `at` is the debugging port of
    // a program started with a port of its own (QTWEBENGINE_REMOTE_DEBUGGING).
    async connect(at = port) {
      const endpoint = `http://127.0.0.1:${at}`;
      await waitFor(() => fetch(`${endpoint}/json/version`).then((r) => r.ok, () => false),
        'the debugging port');
      const browser = await chromium.connectOverCDP(endpoint, { noDefaults: true });
      const page = await waitFor(
        () => browser.contexts().flatMap((c) => c.pages()).find((p) => p.url().startsWith('tarvex://localhost/')),
        'the main page');
      await waitFor(() => page.evaluate(() => document.readyState === 'complete'), 'the page to load');
      if (at === port) session.browser = browser;
      else otherBrowsers.push(browser);
      return page;
    },
    // Evaluates in the main page over a connection of its own. Playwright holds every new
    // window until it has attached to it, which a refused window never lets it do.
    async evaluateDirectly(expression) {
      await session.browser?.close();
      session.browser = undefined;
      const targets = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
      const target = targets.find((t) => t.url.startsWith('tarvex://localhost/'));
      const socket = new WebSocket(target.webSocketDebuggerUrl);
      await new Promise((resolve, reject) => socket.once('open', resolve).once('error', reject));
      const answer = new Promise((resolve) => socket.once('message', (m) => resolve(JSON.parse(m))));
      socket.send(JSON.stringify({ id: 1, method: 'Runtime.evaluate',
        params: { expression, awaitPromise: true, returnByValue: true } }));
      const { result } = await answer;
      socket.close();
      return result.result.value;
    },
    async stop() {
      for (const browser of [session.browser, ...otherBrowsers]) await browser?.close().catch(() => {});
      for (const child of children) if (child.exitCode === null) child.kill('SIGKILL');
      await Promise.all(children.map((c) => c.exited));
      windowManager.kill();
      xvfb.kill();
      rmSync(base, { recursive: true, force: true });
    },
  };
  return session;
}
