// The browser harness for the page's end-to-end tests: Debian's Chromium driven by
// playwright-core against the built page, with a stand-in for the host backed by a
// temporary folder. One browser (fresh profile) per test file, one host per page.
//
//   const browser = await startBrowser();          // in before()
//   const { page, host } = await browser.open();   // the page has finished starting
//   ...
//   await browser.close();                         // in after()
import { chromium } from 'playwright-core';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { fileCommands, releaseLocks } from './commands.mjs';
import { startServer } from './server.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const DIST = join(here, '..', '..', '..', 'build', 'dist');
const CHROMIUM = '/usr/bin/chromium';
const FLAGS = [
  '--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--disable-quic',
];
export const VIEWPORT = { width: 1440, height: 900 };
export const WAIT_LIMIT_MS = 120_000;

// What the test sees of the host: its folder, its data folder (kept apart, so that the
// folder holds only what the page writes there), the calls it recorded, and its controls.
function makeHost(folder, startupFile, dataFolder) {
  const owner = {};
  const commands = fileCommands(folder, startupFile, dataFolder, owner);
  const dialogAnswers = [];
  const host = {
    folder,
    dataFolder,
    path: (name) => join(folder, name),
    titles: [],
    destroyed: false,
    dialogs: [],
    invocations: [],
    errors: [],
    // Queues the answer of the next native dialog: a path, a list of paths, or null (cancel).
    answerDialog: (answer) => dialogAnswers.push(answer),
    title: () => host.titles.at(-1),
    readFile: (name, encoding = 'utf8') => readFile(join(folder, name), encoding),
    writeFile: (name, contents) => writeFile(join(folder, name), contents),
    // Lets go of the lock files, as the program does when it ends.
    end: () => releaseLocks(owner),
  };
  const handlers = {
    async invoke(command, args) {
      host.invocations.push({ command, args });
      const run = commands[command];
      if (!run) return { ok: false, error: `command ${command} not found` };
      try {
        return { ok: true, value: await run(args) };
      } catch (error) {
        return { ok: false, error: error.message };
      }
    },
    dialog(kind, options) {
      host.dialogs.push({ kind, options });
      return dialogAnswers.length ? dialogAnswers.shift() : null;
    },
    setTitle(title) {
      host.titles.push(title);
    },
    destroy() {
      host.destroyed = true;
    },
  };
  return { host, handlers };
}

// The data folder of a page: a fresh one, with `files` put in it; another page's (`shared`),
// as for two windows of the program on one profile; or, with `options` false, one that
// cannot be made, as the host words it.
async function dataFolderOf(options) {
  if (options === false) return new Error('/nonexistent/Tarvex: Permission denied (os error 13)');
  if (options?.shared) return options.shared;
  const folder = await mkdtemp(join(tmpdir(), 'tarvex-data-'));
  for (const [name, contents] of Object.entries(options?.files ?? {})) await writeFile(join(folder, name), contents);
  return folder;
}

async function openPage(context, baseUrl, options) {
  const folder = await mkdtemp(join(tmpdir(), 'tarvex-host-'));
  for (const [name, contents] of Object.entries(options.files ?? {})) await writeFile(join(folder, name), contents);
  const startup = options.startupFile ? join(folder, options.startupFile) : null;
  const { host, handlers } = makeHost(folder, startup, await dataFolderOf(options.dataFolder));
  const page = await context.newPage();
  await page.setViewportSize(options.viewport ?? VIEWPORT);
  page.on('pageerror', (error) => host.errors.push(error.message));
  page.on('close', host.end);
  page.on('console', (message) => message.type() === 'error' && host.errors.push(message.text()));
  await page.exposeBinding('__hostCall', (_source, name, ...args) => handlers[name](...args));
  await page.addInitScript({ path: join(here, 'host-script.js') });
  // The browser's pages share one storage, and an earlier page with unsaved work goes on
  // writing its recovery copy while this one starts: its offer would then cover this page
  // at a random moment. The start-up's one read of the copy finds none.
  // Every window's copy (the first one's key and the numbered ones) counts.
  if (!options.keepRecoveryCopy) await page.addInitScript(() => {
    const isCopy = (key) => /^tarvex_recovery_v1(-\d+)?$/.test(key);
    for (const key of Object.keys(localStorage)) if (isCopy(key)) localStorage.removeItem(key);
    const getItem = Storage.prototype.getItem;
    const read = new Set();
    Storage.prototype.getItem = function firstReadFindsNone(key) {
      if (!isCopy(key) || read.has(key)) return getItem.call(this, key);
      read.add(key);
      return null;
    };
  });
  if (options.beforeLoad) await options.beforeLoad(page);
  host.emit = (name, payload) => page.evaluate(([n, p]) => window.__hostTest.emit(n, p), [name, payload]);
  host.requestClose = () => page.evaluate(() => window.__hostTest.requestClose());
  await page.goto(baseUrl + (options.path ?? 'index.html'));
  if (options.waitForStart !== false) await page.waitForFunction(() => window.__tarvexStarted === true);
  return { page, host };
}

export async function startBrowser() {
  const profile = await mkdtemp(join(tmpdir(), 'tarvex-profile-'));
  const server = await startServer(DIST);
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM,
    headless: true,
    args: FLAGS,
    viewport: VIEWPORT,
  });
  // Playwright's own 30 s wait is a limit for an idle machine: a test run shares two cores
  // with builds and other browsers, and a page that answers in 9 s alone may need 40 there.
  context.setDefaultTimeout(WAIT_LIMIT_MS);
  const folders = [profile];
  return {
    context,
    url: server.url,
    // Options: files ({name: contents} put in the host's folder), startupFile (a name among
    // them handed over at start-up), dataFolder ({files} put in the program's data folder,
    // {shared: folder} for another page's, or false for a data folder that cannot be made), viewport, path, beforeLoad(page)
    // (e.g. to install the clock), waitForStart (false to return right after navigation),
    // keepRecoveryCopy (true to let the page find a recovery copy left in the browser's
    // storage).
    async open(options = {}) {
      const opened = await openPage(context, server.url, options);
      folders.push(opened.host.folder);
      if (typeof opened.host.dataFolder === 'string') folders.push(opened.host.dataFolder);
      return opened;
    },
    async close() {
      await context.close();
      await server.close();
      await Promise.all(folders.map((folder) => rm(folder, { recursive: true, force: true })));
    },
  };
}
