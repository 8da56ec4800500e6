// Two windows of the program on one profile, as after a hand-over that failed: two pages on
// one data folder. Neither loses the other's remembered names or recovery copy. A page
// closed without its close guard stands for a window killed.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { startBrowser } from './harness/index.mjs';
import { recordStatusLines, statusLines } from './harness/status-lines.mjs';

const FIXTURE = readFileSync(new URL('./fixtures/two-sets.tvp', import.meta.url), 'utf8');
const T0 = Date.parse('2026-12-17T06:00:00.000Z');

let browser;
before(async () => { browser = await startBrowser(); });
after(() => browser.close());

// A window on the data folder `data` (a fresh one without it), its clock paused at `time`.
// `storage: false` starts it without the settings of local storage, as a second process
// of the web engine reads none that another one wrote since it started.
async function openWindow({ data, time = T0, storage = true, files } = {}) {
  const opened = await browser.open({
    files,
    dataFolder: data ? { shared: data } : undefined,
    beforeLoad: async (p) => {
      if (!storage) await p.addInitScript(() => localStorage.removeItem('tarvex_settings_v1'));
      await p.clock.install({ time: time - 60000 });
    },
  });
  await opened.page.clock.pauseAt(time);
  return opened;
}

async function pick(page, command) {
  const menu = page.locator('#menubar .mb-menu', { has: page.locator(`[data-cmd="${command}"]`) });
  await menu.locator('.mb-top').click();
  await page.click(`#menubar [data-cmd="${command}"]`);
}

// Opens the project file `name` and changes it, so that its recovery copy is written.
async function changeProject({ page, host }, name) {
  await host.writeFile(`${name}.tvp`, FIXTURE);
  host.answerDialog(host.path(`${name}.tvp`));
  await pick(page, 'open');
  await page.waitForFunction((n) => document.getElementById('mbProject').textContent === `Проект: ${n}`, name);
  await page.click('.mat-set:not(.on) input');
  await page.clock.runFor(1500);
}

// The copy in the data folder's file `file` once the host has written it: its project's
// name, or null for a removed one (a record without a project).
async function copyIn(data, file, expected) {
  let name;
  for (let tries = 0; tries < 400; tries += 1) {
    try {
      const text = readFileSync(`${data}/${file}`, 'utf8');
      name = JSON.parse(text).fileName;
      if (name === expected) return name;
    } catch {
      // not yet written
    }
    await new Promise((resolve) => setTimeout(resolve, 25));
  }
  return name;
}

const questionText = (page) => page.textContent('#confirmText');

describe('the recovery copies of two windows', () => {
  test('a second window keeps its own, and after a crash of both each is offered at a start', async () => {
    const first = await openWindow();
    const data = first.host.dataFolder;
    await changeProject(first, 'Дом');
    assert.equal(await copyIn(data, 'recovery-copy.json', 'Дом'), 'Дом');
    // The first window runs: its copy is no crash's, and the second does not offer it.
    const second = await openWindow({ data, time: T0 + 60000 });
    await changeProject(second, 'Баня');
    assert.equal(await copyIn(data, 'recovery-copy-2.json', 'Баня'), 'Баня');
    assert.equal(await copyIn(data, 'recovery-copy.json', 'Дом'), 'Дом');
    await first.page.close();
    await second.page.close();

    // The newest first, the other kept for a later start.
    const third = await openWindow({ data, time: T0 + 120000 });
    await third.page.waitForSelector('#confirmBackdrop.open');
    assert.match(await questionText(third.page), /не сохранив проект «Баня»/);
    assert.match(await questionText(third.page), /Ещё несохранённых проектов после сбоя: 1\. Они будут предложены при следующих запусках программы\./);
    await third.page.click('#confirmNo');
    assert.equal(await copyIn(data, 'recovery-copy-2.json', null), null);
    await third.page.close();

    const fourth = await openWindow({ data, time: T0 + 180000 });
    await fourth.page.waitForSelector('#confirmBackdrop.open');
    assert.match(await questionText(fourth.page), /не сохранив проект «Дом»/);
    assert.doesNotMatch(await questionText(fourth.page), /Ещё/);
    await fourth.page.click('#confirmYes');
    assert.equal(await fourth.page.textContent('#ioStatus'), 'Проект восстановлен: Дом. Не забудьте его сохранить.');
    await fourth.page.close();
  });

  test('a window closed as usual removes its own copy and leaves the other window\'s', async () => {
    const first = await openWindow();
    const data = first.host.dataFolder;
    await changeProject(first, 'Дом');
    const second = await openWindow({ data });
    await changeProject(second, 'Баня');
    assert.equal(await copyIn(data, 'recovery-copy-2.json', 'Баня'), 'Баня');
    assert.equal(await second.host.requestClose(), true);
    await second.page.click('#confirmAlt');
    assert.equal(second.host.destroyed, true);
    assert.equal(await copyIn(data, 'recovery-copy-2.json', null), null);
    assert.equal(await copyIn(data, 'recovery-copy.json', 'Дом'), 'Дом');
    await second.page.close();
    await first.page.close();
  });

  test('a copy that cannot be read or put aside stays as it is, and the window keeps its own in the next slot', async () => {
    const opened = await browser.open({
      dataFolder: { files: { 'recovery-copy.json': '{' } },
      beforeLoad: async (p) => {
        await recordStatusLines(p);
        await p.addInitScript(() => {
          const { core } = window.tarvexHost;
          const invoke = core.invoke;
          core.invoke = (command, args) => (command === 'rename_file'
            ? Promise.reject(new Error('Permission denied (os error 13)')) : invoke(command, args));
        });
        await p.clock.install({ time: T0 - 60000 });
      },
    });
    await opened.page.clock.pauseAt(T0);
    const data = opened.host.dataFolder;
    await changeProject(opened, 'Дом');
    assert.equal(await copyIn(data, 'recovery-copy-2.json', 'Дом'), 'Дом');
    assert.equal(readFileSync(`${data}/recovery-copy.json`, 'utf8'), '{');
    assert.deepEqual((await statusLines(opened.page))[0],
      ['Резервная копия проекта не читается, и отложить её не удалось: Permission denied (os error 13).', true]);
    await opened.page.close();
  });
});

// Types a customer's name into the requisites dialog and confirms it.
async function rememberCustomer(page, name) {
  await pick(page, 'requisites');
  await page.waitForSelector('#reqBackdrop.open');
  await page.click('#reqCustomer');
  await page.keyboard.type(name);
  await page.click('#reqOk');
  await page.waitForFunction(() => !document.getElementById('reqBackdrop').classList.contains('open'));
}

async function customersOffered(page) {
  await pick(page, 'requisites');
  await page.click('.req-combo:has(#reqCustomer) .rc-arrow');
  await page.waitForSelector('#rcDrop:not([hidden])');
  return page.$$eval('#rcDrop .rc-item', (rows) => rows.map((row) => row.textContent));
}

// The data folder's settings once they hold the customer `name`.
async function settingsWith(data, name) {
  for (let tries = 0; tries < 400; tries += 1) {
    try {
      const settings = JSON.parse(readFileSync(`${data}/settings.json`, 'utf8'));
      if (settings.customers.includes(name)) return settings;
    } catch {
      // not yet written
    }
    await new Promise((resolve) => setTimeout(resolve, 25));
  }
  throw new Error(`no settings with ${name}`);
}

describe('the settings of two windows', () => {
  test('names remembered in either window are all remembered after both end', async () => {
    const first = await openWindow({ storage: false });
    const data = first.host.dataFolder;
    const second = await openWindow({ data, storage: false });
    await rememberCustomer(first.page, 'Иванов');
    await settingsWith(data, 'Иванов');
    await rememberCustomer(second.page, 'Петров');
    await settingsWith(data, 'Петров');
    await first.page.close();
    await second.page.close();
    const third = await openWindow({ data, storage: false });
    assert.deepEqual(await customersOffered(third.page), ['Петров', 'Иванов']);
    await third.page.close();
  });

  test('names read in while the requisites dialog is open stay on its OK', async () => {
    const first = await openWindow({ storage: false });
    const data = first.host.dataFolder;
    await rememberCustomer(first.page, 'Иванов');
    await settingsWith(data, 'Иванов');
    await first.page.close();
    // The host holds the stored settings back until the dialog is open.
    const second = await browser.open({
      dataFolder: { shared: data },
      beforeLoad: (p) => p.addInitScript(() => {
        localStorage.removeItem('tarvex_settings_v1');
        const { core } = window.tarvexHost;
        const invoke = core.invoke;
        let release;
        window.__release = new Promise((resolve) => { release = resolve; });
        window.__releaseSettings = release;
        core.invoke = (command, args) => (command === 'file_exists' && args.path.endsWith('settings.json')
          ? window.__release.then(() => invoke(command, args)) : invoke(command, args));
      }),
    });
    await pick(second.page, 'requisites');
    await second.page.waitForSelector('#reqBackdrop.open');
    await second.page.evaluate(() => window.__releaseSettings());
    await second.page.click('#reqCustomer');
    await second.page.keyboard.type('Петров');
    await second.page.click('#reqOk');
    assert.deepEqual((await settingsWith(data, 'Петров')).customers, ['Петров', 'Иванов']);
    await second.page.close();
  });
});
