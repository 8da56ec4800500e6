// The page as the program's window: what its start leaves behind, where each menu entry
// leads, and what closing the window does.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import createTarvexCore from '../../build/wasm/tarvex-core.mjs';
import { readCoreTables } from '../src/base/core-tables-read.js';
import { startBrowser } from './harness/index.mjs';
import { pressKey, RU } from './harness/keys.mjs';
import { shownStatus, waitForStatus } from './harness/status-lines.mjs';

const FIXTURE = readFileSync(new URL('./fixtures/two-sets.tvp', import.meta.url), 'utf8');
const FIXTURE_SLOPES = JSON.parse(FIXTURE).sets.flatMap((set) => set.polygons).length;
const PROJECT_FILTER = [{ name: 'Проект Tarvex', extensions: ['tvp'] }];
const slope = (id) => ({ id, points: [{ x: 0, y: 0 }, { x: 4, y: 0 }, { x: 4, y: 3 }], color: '#d6a24c' });

let browser;
before(async () => { browser = await startBrowser(); });
after(() => browser.close());

const openOverlays = (page) => page.$$eval('.backdrop.open', (all) => all.map((el) => el.id));

// Waits for something the host stand-in records outside the page.
async function until(check) {
  for (let i = 0; i < 200 && !check(); i += 1) await new Promise((resolve) => setTimeout(resolve, 10));
  assert.ok(check());
}

// A change of the project, as a person makes one: slopes imported from a file.
async function importSlopes(page) {
  await page.setInputFiles('#fileImport', { name: 'skaty.json', mimeType: 'application/json', buffer: Buffer.from(JSON.stringify([slope(1)])) });
  await waitForStatus(page, 'Импортировано');
}

// The entry as a person picks it: its menu, then the entry.
async function pick(page, command) {
  const menu = page.locator('#menubar .mb-menu', { has: page.locator(`[data-cmd="${command}"]`) });
  await menu.locator('.mb-top').click();
  await page.click(`#menubar [data-cmd="${command}"]`);
}

describe('the start', () => {
  test('removes the obsolete session store and installs the catalogue', async () => {
    const { page, host } = await browser.open({
      beforeLoad: (p) => p.addInitScript(() => localStorage.setItem('polygon_editor_v1_default', '{"polygons":[]}')),
    });
    const left = await page.evaluate(() => ({
      obsolete: localStorage.getItem('polygon_editor_v1_default'),
      wizard: typeof window.openMaterialWizard,
    }));
    assert.deepEqual(left, { obsolete: null, wizard: 'function' });
    assert.deepEqual(host.errors, []);
  });

  test('installs every declared seam between the areas of the page', async () => {
    const { page, host } = await browser.open();
    assert.deepEqual(await page.evaluate(() => window.tarvexPage.missingSeams()), []);
    assert.deepEqual(host.errors, []);
    await page.close();
  });

  test('carries in its bundle the tables the core gives', async () => {
    const { page } = await browser.open();
    const expected = readCoreTables(await createTarvexCore());
    assert.deepStrictEqual(await page.evaluate(() => window.tarvexPage.coreTables), expected);
    await page.close();
  });

  test('opens a start-up project without a question', async () => {
    const { page } = await browser.open({ files: { 'Дом.tvp': FIXTURE }, startupFile: 'Дом.tvp' });
    assert.deepEqual(await waitForStatus(page, 'Открыт'), ['Открыт проект: Дом (скатов: 1)', false]);
    assert.deepEqual(await openOverlays(page), []);
    await page.close();
  });

  test('says when handed-over projects cannot reach the window and the start-up project cannot be taken', async () => {
    const { page } = await browser.open({ beforeLoad: (p) => p.addInitScript(() => {
      const { core, event } = window.tarvexHost;
      const [invoke, listen] = [core.invoke, event.listen];
      event.listen = (name, handler) => (name === 'open-project-file'
        ? Promise.reject(new Error('нет связи с окном')) : listen(name, handler));
      core.invoke = (command, args) => (command === 'take_startup_file'
        ? Promise.reject('нет ответа') : invoke(command, args));
    }) });
    await waitForStatus(page, 'Не удалось открыть');
    assert.deepEqual(await shownStatus(page), [
      ['Проекты, открытые из файлового менеджера, будут открываться каждый в отдельном окне, а не в этом: нет связи с окном', true],
      ['Не удалось открыть проект, с которым запущена программа: нет ответа', true],
    ]);
    await page.close();
  });

  test('the start-up project\'s report leaves the warning about the close question readable', async () => {
    const { page } = await browser.open({ files: { 'Дом.tvp': FIXTURE }, startupFile: 'Дом.tvp', beforeLoad: (p) => p.addInitScript(() => {
      window.tarvexHost.window.getCurrentWindow().onCloseRequested = async () => { throw new Error('нет связи с окном'); };
    }) });
    await waitForStatus(page, 'Открыт');
    assert.deepEqual(await shownStatus(page), [
      ['Окно будет закрываться без вопроса о несохранённых изменениях: нет связи с окном', true],
      ['Открыт проект: Дом (скатов: 1)', false],
    ]);
    await page.close();
  });

  test('reports a start-up file that is not a project', async () => {
    const { page } = await browser.open({ files: { 'Список.tvp': '{"polygons": []}' }, startupFile: 'Список.tvp' });
    assert.deepEqual(await waitForStatus(page, 'Это не'), ['Это не файл проекта Tarvex: Список.tvp', true]);
    await page.close();
  });
});

describe('the canvas toolbar', () => {
  // The readout with two-digit coordinates is as wide as it gets on a roof.
  const sizes = [{ width: 1200, height: 650 }, { width: 1280, height: 800 }, { width: 1440, height: 900 }];
  for (const viewport of sizes) {
    test(`keeps one row at ${viewport.width} × ${viewport.height}`, async () => {
      const { page } = await browser.open({ viewport });
      const rows = await page.evaluate(() => {
        document.getElementById('hud').textContent = 'x=12.345\u00a0\u00a0y=16.789';
        const items = [...document.getElementById('toolbar').children];
        const firstBottom = items[0].getBoundingClientRect().bottom;
        return items.filter((el) => el.getBoundingClientRect().top >= firstBottom).map((el) => el.id);
      });
      assert.deepEqual(rows, []);
      await page.close();
    });
  }
});

describe('the menu entries', () => {
  let page;
  let host;
  before(async () => { ({ page, host } = await browser.open()); });

  const windows = [
    ['requisites', 'reqBackdrop'],
    ['spec', 'specBackdrop'],
    ['material', 'mwBackdrop'],
    ['help', 'helpBackdrop'],
    ['about', 'aboutBackdrop'],
  ];
  for (const [command, overlay] of windows) {
    test(`"${command}" opens its window`, async () => {
      await pick(page, command);
      assert.deepEqual(await openOverlays(page), [overlay]);
      assert.equal(await page.$$eval('.mb-menu.open', (all) => all.length), 0);
      await page.evaluate((id) => document.getElementById(id).classList.remove('open'), overlay);
    });
  }

  const fileDialogs = [
    ['open', 'open', PROJECT_FILTER],
    ['save', 'save', PROJECT_FILTER],
    ['saveAs', 'save', PROJECT_FILTER],
    ['exportSkaty', 'save', [{ name: 'Скаты (JSON)', extensions: ['json'] }]],
  ];
  for (const [command, kind, filters] of fileDialogs) {
    test(`"${command}" asks with the ${kind} dialog`, async () => {
      const before = host.dialogs.length;
      await pick(page, command);
      await until(() => host.dialogs.length > before);
      assert.equal(host.dialogs.length, before + 1);
      assert.deepEqual([host.dialogs.at(-1).kind, host.dialogs.at(-1).options.filters], [kind, filters]);
    });
  }

  for (const [command, input] of [['importSkaty', 'fileImport'], ['importSketchup', 'fileImportSketchup']]) {
    test(`"${command}" opens the file chooser of ${input}`, async () => {
      const [chooser] = await Promise.all([page.waitForEvent('filechooser'), pick(page, command)]);
      assert.equal(await chooser.element().getAttribute('id'), input);
    });
  }

  test('the workbook refuses without a material and asks for no file', async () => {
    const before = host.dialogs.length;
    await pick(page, 'xlsx');
    assert.deepEqual(await waitForStatus(page, 'Сначала'), ['Сначала выберите материал и рассчитайте раскладку.', true]);
    assert.equal(host.dialogs.length, before);
  });
});

describe('the file shortcuts', () => {
  test('Ctrl+S saves to the open file without a dialog, Ctrl+Shift+S always asks, Ctrl+O opens', async () => {
    const { page, host } = await browser.open({ files: { 'Дом.tvp': FIXTURE }, startupFile: 'Дом.tvp' });
    await waitForStatus(page, 'Открыт');
    await importSlopes(page);
    assert.deepEqual(await pressKey(page, { ...RU.S, ctrl: true }), { cancelled: true, reached: false });
    await waitForStatus(page, 'Проект сохранён');
    assert.equal(host.dialogs.length, 0);
    assert.equal(JSON.parse(await host.readFile('Дом.tvp')).sets.flatMap((set) => set.polygons).length, FIXTURE_SLOPES + 1);

    await pressKey(page, { ...RU.S, meta: true, shift: true });
    await until(() => host.dialogs.length === 1);
    assert.deepEqual([host.dialogs[0].kind, host.dialogs[0].options.defaultPath], ['save', host.path('Дом.tvp')]);

    await pressKey(page, { ...RU.O, ctrl: true });
    await until(() => host.dialogs.length === 2);
    assert.deepEqual([host.dialogs[1].kind, host.dialogs[1].options.filters], ['open', PROJECT_FILTER]);
    await page.close();
  });
});

describe('the requisites under the shell\'s keys', () => {
  const typed = (page) => page.inputValue('#reqCustomer');

  test('Esc under a question closes only the question; the typed requisites stay', async () => {
    const { page } = await browser.open();
    await pick(page, 'requisites');
    await page.fill('#reqCustomer', 'Петров');
    await page.evaluate(() => window.tarvexPage.askConfirm('Вопрос', () => {}));
    await page.keyboard.press('Escape');
    assert.deepEqual([await openOverlays(page), await typed(page)], [['reqBackdrop'], 'Петров']);
    await page.close();
  });

  test('Esc with the drop-down open closes only the drop-down, Enter in a field confirms', async () => {
    const { page } = await browser.open();
    await pick(page, 'requisites');
    await page.fill('#reqCustomer', 'Петров');
    await page.keyboard.press('ArrowDown');
    assert.equal(await page.$eval('#rcDrop', (el) => el.hidden), false);
    await page.keyboard.press('Escape');
    assert.deepEqual([await page.$eval('#rcDrop', (el) => el.hidden), await openOverlays(page)], [true, ['reqBackdrop']]);
    await page.keyboard.press('Enter');
    assert.deepEqual(await openOverlays(page), []);
    await pick(page, 'requisites');
    assert.equal(await typed(page), 'Петров');
    await page.close();
  });
});

describe('closing the window', () => {
  test('a clean project closes at once', async () => {
    const { page, host } = await browser.open();
    assert.equal(await host.requestClose(), false);
    assert.equal(host.destroyed, true);
    assert.deepEqual(await openOverlays(page), []);
  });

  // A page with unsaved slopes whose recovery copy has been written.
  async function unsaved(files = {}, startupFile = undefined) {
    // No recovery copy of an earlier page may be offered at this start.
    const opened = await browser.open({ files, startupFile, beforeLoad: async (p) => {
      await p.addInitScript(() => localStorage.removeItem('tarvex_recovery_v1'));
      await p.clock.install();
    } });
    if (startupFile) await waitForStatus(opened.page, 'Открыт');
    await importSlopes(opened.page);
    await opened.page.clock.runFor(2000);
    // The copy is written once the start has gone through the data folder's slots, which
    // the host answers in its own time: a loaded machine may still be at it.
    for (let tries = 0; tries < 600 && await recoveryCopy(opened.page) === null; tries += 1) {
      await opened.page.clock.runFor(100);
    }
    return opened;
  }
  const recoveryCopy = (page) => page.evaluate(() => localStorage.getItem('tarvex_recovery_v1'));
  const question = (page) => page.evaluate(() => {
    const text = (id) => document.getElementById(id).textContent;
    return { title: text('confirmTitle'), text: text('confirmText'), buttons: [text('confirmYes'), text('confirmAlt'), text('confirmNo')] };
  });

  test('unsaved work asks first, and Esc keeps everything', async () => {
    const { page, host } = await unsaved();
    assert.notEqual(await recoveryCopy(page), null);
    assert.equal(await host.requestClose(), true);
    const asked = await question(page);
    assert.match(asked.text, /^Сохранить изменения в проекте «Заказ №\d+ от \d\d\.\d\d\.\d{4}» перед выходом из программы\?$/);
    assert.deepEqual([asked.title, asked.buttons], ['Закрытие программы', ['Сохранить', 'Не сохранять', 'Отмена']]);
    await page.keyboard.press('Escape');
    assert.deepEqual([await openOverlays(page), host.destroyed], [[], false]);
    assert.equal(await page.evaluate(() => window.tarvexPage.projectIsDirty()), true);
    assert.notEqual(await recoveryCopy(page), null);
    await page.close();
  });

  test('"Не сохранять" closes and removes the recovery copy', async () => {
    const { page, host } = await unsaved();
    await host.requestClose();
    await page.click('#confirmAlt');
    await until(() => host.destroyed);
    assert.equal(await recoveryCopy(page), null);
    await page.close();
  });

  test('"Сохранить" with a cancelled save dialog stays open', async () => {
    const { page, host } = await unsaved();
    await host.requestClose();
    await page.click('#confirmYes');
    await until(() => host.dialogs.length === 1);
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
    assert.deepEqual([await openOverlays(page), host.destroyed], [[], false]);
    await page.close();
  });

  test('"Сохранить" writes the open file, then closes', async () => {
    const { page, host } = await unsaved({ 'Дом.tvp': FIXTURE }, 'Дом.tvp');
    await host.requestClose();
    await page.click('#confirmYes');
    await until(() => host.destroyed);
    assert.equal(JSON.parse(await host.readFile('Дом.tvp')).sets.flatMap((set) => set.polygons).length, FIXTURE_SLOPES + 1);
    await page.close();
  });

  test('a window that does not close keeps the recovery copy and says why', async () => {
    const { page, host } = await unsaved();
    await page.evaluate(() => {
      window.tarvexHost.window.getCurrentWindow().destroy = () => Promise.reject(new Error('окно не отвечает'));
    });
    await host.requestClose();
    await page.click('#confirmAlt');
    assert.deepEqual(await waitForStatus(page, 'Не удалось закрыть окно'), ['Не удалось закрыть окно: окно не отвечает', true]);
    assert.notEqual(await recoveryCopy(page), null);
    await page.close();
  });

  test('a close question that cannot be set up is said at the start', async () => {
    const { page } = await browser.open({ beforeLoad: (p) => p.addInitScript(() => {
      window.tarvexHost.window.getCurrentWindow().onCloseRequested = async () => { throw new Error('нет связи с окном'); };
    }) });
    assert.deepEqual(await waitForStatus(page, 'Окно будет закрываться'),
      ['Окно будет закрываться без вопроса о несохранённых изменениях: нет связи с окном', true]);
    await page.close();
  });

  test('a file name with markup shows as text in the question', async () => {
    const name = '<img src=x onerror="window.injected=1">.tvp';
    const { page, host } = await unsaved({ [name]: FIXTURE }, name);
    await host.requestClose();
    const shown = await page.evaluate(() => ({
      text: document.getElementById('confirmText').textContent,
      elements: document.getElementById('confirmText').children.length,
      injected: window.injected ?? null,
    }));
    assert.deepEqual(shown, {
      text: 'Сохранить изменения в проекте «<img src=x onerror="window.injected=1">» перед выходом из программы?',
      elements: 0,
      injected: null,
    });
    await page.close();
  });
});
