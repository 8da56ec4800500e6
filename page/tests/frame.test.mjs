import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './harness/index.mjs';
import { waitForStatus } from './harness/status-lines.mjs';

let browser;
before(async () => { browser = await startBrowser(); });
after(() => browser.close());

describe('the frame', () => {
  test('starts without errors and stacks the dialogs so a question lies above every window', async () => {
    const { page, host } = await browser.open();
    const order = await page.$$eval('.backdrop', (all) => all.map((el) => el.id));
    const at = (id) => order.indexOf(id);
    assert.ok(at('reqBackdrop') > at('specBackdrop') && at('reqBackdrop') > at('prBackdrop'));
    assert.equal(order.at(-1), 'confirmBackdrop');
    assert.deepEqual(host.errors, []);
  });

  // The drawing font only changes how labels look: a font that fails to load is no fault,
  // but a redraw that fails once it is ready is one, and is not hidden.
  const fontCases = [
    { name: 'a font that fails to load is passed over', fails: true, errors: [] },
    { name: 'a redraw that fails once the font is ready is not hidden', fails: false, errors: ['canvas not ready'] },
  ];
  for (const c of fontCases) {
    test(`drawing font: ${c.name}`, async () => {
      // The font's readiness is held back until the test settles it with a broken canvas.
      const holdFont = (page) => page.addInitScript(() => {
        document.fonts.load = () => new Promise((resolve, reject) => { window.settleFont = (ok) => (ok ? resolve() : reject(new Error('no font'))); });
      });
      const { page, host } = await browser.open({ beforeLoad: holdFont });
      await page.evaluate((fails) => {
        CanvasRenderingContext2D.prototype.setTransform = () => {
          window.redrawTried = true;
          throw new Error('canvas not ready');
        };
        window.fontSettled = true;
        window.settleFont(!fails);
      }, c.fails);
      await page.waitForFunction(() => window.fontSettled === true);
      // A failure left unhandled is reported before a later task.
      await page.evaluate(() => new Promise((resolve) => { setTimeout(resolve); }));
      await page.evaluate(() => new Promise((resolve) => { setTimeout(resolve); }));
      assert.equal(await page.evaluate(() => window.redrawTried === true), !c.fails);
      assert.deepEqual(host.errors, c.errors);
    });
  }

  // The header repeats the page grid's columns, so the set boxes stay centred over the
  // stage and the mode switch over the side panel whatever width the palette has.
  const paletteCases = [
    { name: 'palette shown', body: [], app: [], palette: 142 },
    { name: 'palette collapsed', body: [], app: ['pal-collapsed'], palette: 30 },
    { name: 'layout screen', body: ['layout-mode'], app: [], palette: 0 },
    { name: 'layout screen with the palette collapsed', body: ['layout-mode'], app: ['pal-collapsed'], palette: 0 },
  ];
  let shared;
  for (const c of paletteCases) {
    test(`header lines up with the columns: ${c.name}`, async () => {
      shared ??= (await browser.open()).page;
      const placed = await shared.evaluate(([body, app]) => {
        document.body.classList.add(...body);
        document.getElementById('app').classList.add(...app);
        const box = (selector) => document.querySelector(selector).getBoundingClientRect();
        const centre = (r) => Math.round(r.left + r.width / 2);
        const measured = {
          palette: Math.round(box('#stage').left),
          sets: centre(box('#matSets')) - centre(box('#stage')),
          mode: centre(box('#modeSwitch')) - centre(box('#side')),
        };
        document.body.classList.remove(...body);
        document.getElementById('app').classList.remove(...app);
        return measured;
      }, [c.body, c.app]);
      assert.deepEqual(placed, { palette: c.palette, sets: 0, mode: 0 });
    });
  }
});

describe('the header', () => {
  const shown = (page) => page.evaluate(() => {
    const el = (id) => document.getElementById(id);
    const button = (i) => ({ name: el(`btnMatName${i}`).textContent, empty: el(`btnMat${i}`).classList.contains('empty'), title: el(`btnMat${i}`).title });
    return {
      sets: [button(0), button(1)],
      layoutTab: { title: el('tabLayout').title, muted: el('tabLayout').classList.contains('muted'), ariaDisabled: el('tabLayout').getAttribute('aria-disabled') },
    };
  });
  const noMaterial = (i, active) => ({
    name: 'материал не выбран', empty: true,
    title: `Набор ${i} — материал не выбран. ${active ? 'Нажмите, чтобы выбрать материал' : 'Нажмите, чтобы перейти к этому набору и выбрать материал'}`,
  });

  test('shows both sets without material, then the chosen material on the active set only', async () => {
    const { page, host } = await browser.open();
    assert.deepEqual(await shown(page), {
      sets: [noMaterial(1, true), noMaterial(2, false)],
      layoutTab: { title: 'Сначала выберите материал', muted: true, ariaDisabled: 'true' },
    });
    await page.evaluate(() => window.setRoofMaterial({ name: '' }, 'Профнастил', 'prof'));
    assert.deepEqual(await shown(page), {
      sets: [{ name: 'без названия', empty: false, title: 'Набор 1 — материал: без названия. Нажмите, чтобы выбрать материал' }, noMaterial(2, false)],
      layoutTab: { title: 'Нет рассчитанных скатов — рассчитайте раскладку в правой панели', muted: true, ariaDisabled: 'true' },
    });
    await page.click('#tabLayout', { force: true }); // marked disabled, yet a person can still click it
    assert.equal(await page.$eval('#tabSkaty', (el) => el.className), 'active');
    assert.deepEqual(host.errors, []);
  });
});

describe('the host stand-in', () => {
  test('answers the file commands from its folder and hands the start-up file over once', async () => {
    const { page, host } = await browser.open({ files: { 'a.tvp': 'проект' }, startupFile: 'a.tvp' });
    // The page takes the start-up file itself and tries to open it as a project.
    await waitForStatus(page, 'Не удалось открыть проект');
    // The stored settings are read from the data folder first; the start-up file is read next.
    const taken = host.invocations.findIndex(({ command }) => command === 'take_startup_file');
    assert.ok(taken >= 0, 'the start-up file is taken');
    assert.deepEqual(host.invocations.slice(taken).find(({ command }) => command === 'read_text_file'),
      { command: 'read_text_file', args: { path: host.path('a.tvp') } });
    const answers = await page.evaluate(async () => {
      const invoke = (command, args) => window.tarvexHost.core.invoke(command, args).catch((error) => `error: ${error}`);
      return [
        await invoke('take_startup_file'),
        await invoke('take_startup_file'),
        await invoke('read_text_file', { path: 'a.tvp' }),
        await invoke('write_text_file', { path: 'b.txt', contents: 'да' }),
        await invoke('write_base64_file', { path: 'c.bin', data: 'AQI=' }),
        await invoke('file_exists', { path: 'c.bin' }),
        await invoke('read_text_file', { path: 'missing.tvp' }),
      ];
    });
    assert.deepEqual(answers, [
      null, null, 'проект', null, null, true,
      'error: No such file or directory (os error 2)',
    ]);
    assert.equal(await host.readFile('b.txt'), 'да');
    assert.deepEqual([...(await host.readFile('c.bin', null))], [1, 2]);
  });

  test('passes dialogs to the test, events to the page and records the window calls', async () => {
    // The page's own title update, 300 ms after its start, is run to its end first, so it
    // cannot land on the test's title however slow the machine is.
    const { page, host } = await browser.open({ beforeLoad: (p) => p.clock.install() });
    await page.clock.runFor(1000);
    host.answerDialog('/tmp/x.tvp');
    const chosen = await page.evaluate(async () => {
      const { dialog, event, window: win } = window.tarvexHost;
      await event.listen('open-project-file', (e) => { window.lastOpened = e.payload; });
      win.getCurrentWindow().setTitle('Tarvex — x');
      return [await dialog.save({ defaultPath: 'x.tvp' }), await dialog.open({})];
    });
    assert.deepEqual(chosen, ['/tmp/x.tvp', null]);
    assert.deepEqual(host.dialogs.map((d) => d.kind), ['save', 'open']);
    await host.emit('open-project-file', '/tmp/y.tvp');
    assert.equal(await page.evaluate(() => window.lastOpened), '/tmp/y.tvp');
    assert.equal(host.title(), 'Tarvex — x');
  });
});
