import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { freshPage } from './catalogue-steps.mjs';
import { startBrowser } from './harness/index.mjs';
import { storeRectangle } from './editor-steps.mjs';
import { pressKey } from './harness/keys.mjs';
import { chooseMaterial, hasClass, projectFileOf, sheetsOnScreen, shown, text } from './layout-steps.mjs';

let browser;
before(async () => { browser = await startBrowser(); });
after(() => browser.close());

// A factory metal tile from the wizard and a drawn 6 x 4 slope, laid by "Все скаты".
async function laidSlope() {
  const opened = await freshPage(browser, { beforeLoad: (p) => p.clock.install() });
  const { page } = opened;
  await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000));
  await chooseMaterial(page, 'metallocherepitsa');
  await storeRectangle(page, 6, 4);
  await page.click('#btnLayoutAll');
  return opened;
}

const picked = async (page) => (await page.evaluate(() => window.tarvexPage.layoutScreen())).picked;
const count = (page) => text(page, '#sheetPanelCount');
// The lowest point of a laid sheet, in metres.
async function lowestY(page, id) {
  const sheet = (await sheetsOnScreen(page)).find((s) => s.id === id);
  return Math.min(...sheet.corners.map((c) => c.y));
}

describe('the layout screen', () => {
  let page;
  let host;
  before(async () => { ({ page, host } = await laidSlope()); });

  test('opens on the slope with its panel, strip and side column', async () => {
    assert.equal(await hasClass(page, 'body', 'layout-mode'), true);
    for (const id of ['#sheetPanel', '#layoutBar', '#edgeFootnote', '#dimList']) assert.equal(await shown(page, id), true, id);
    const sheets = await sheetsOnScreen(page);
    assert.ok(sheets.length > 0);
    const foot = await text(page, '#edgeFootnote');
    assert.match(foot, /^Скат №1Длина ската: 4\.000 м \u00a0·\u00a0 самый длинный лист: \d\.\d{3} м/);
    assert.match(foot, new RegExp(`листов: ${sheets.length} `));
    assert.equal(await text(page, '#dimList'), 'Скат №1a1 = 6.000a2 = 4.000a3 = 6.000a4 = 4.000');
    assert.match(await text(page, '#spEaveVal'), /^0\.\d{3} м \(по умолч\.\)$/);
    assert.match(await text(page, '#spRowVal'), /^\d\.\d{3} м$/);
    assert.equal(await shown(page, '#spOrientBox'), false);
    assert.equal(await text(page, '#spDirLabelA'), 'слева направо');
    await page.click('.sp-tabs [data-tab="sel"]');
    assert.equal(await count(page), 'Ничего не выделено');
    for (const id of ['#spTopUp', '#spBotDown', '#spDelete', '#spSelArcLeft', '#spSelArcRight', '#spAdd']) {
      assert.equal(await hasClass(page, id, 'is-off'), true, id);
    }
    await page.screenshot({ path: '/tmp/tarvex-layout-screen.png' });
    assert.deepEqual(host.errors, []);
  });

  test('picks by click, in a lap, by a band that adds; Esc and a click beside clear', async () => {
    await page.click('.sp-tabs [data-tab="sel"]');
    const sheets = await sheetsOnScreen(page);
    const [first, second] = sheets;
    await page.mouse.click(first.centre.x, first.centre.y);
    assert.deepEqual(await picked(page), [first.id]);
    assert.equal(await count(page), 'Выделено листов: 1');
    // A wobble under 4 px stays a click: it lets the sheet go.
    await page.mouse.move(first.centre.x, first.centre.y);
    await page.mouse.down();
    await page.mouse.move(first.centre.x + 3, first.centre.y);
    await page.mouse.up();
    assert.deepEqual(await picked(page), []);
    // In the lap of the first two columns the later sheet wins.
    const lapX = (second.box.left + first.box.right) / 2;
    await page.mouse.click(lapX, first.centre.y);
    assert.deepEqual(await picked(page), [second.id]);
    // A band over the first sheet adds it and keeps the second.
    await page.mouse.move(first.box.left - 8, first.centre.y);
    await page.mouse.down();
    await page.mouse.move(first.box.left + 6, first.centre.y + 6, { steps: 3 });
    await page.mouse.up();
    assert.deepEqual((await picked(page)).sort(), [first.id, second.id].sort());
    await page.keyboard.press('Escape');
    assert.deepEqual(await picked(page), []);
    await page.mouse.click(first.centre.x, first.centre.y);
    const beside = await page.$eval('#stage', (el) => el.getBoundingClientRect().left + 40);
    await page.mouse.click(beside, first.centre.y);
    assert.deepEqual(await picked(page), []);
    await page.mouse.click(first.centre.x, first.centre.y);
    await page.click('.sp-tabs [data-tab="all"]');
    assert.deepEqual(await picked(page), []);
    // In the whole-layout tab a click picks nothing.
    await page.mouse.click(first.centre.x, first.centre.y);
    assert.deepEqual(await picked(page), []);
  });

  test('a held key acts on the press, at 650 ms, then every 50 ms until released', async () => {
    await page.click('.sp-tabs [data-tab="all"]');
    const eave = async () => Number((await text(page, '#spEaveVal')).split(' ')[0]);
    const start = await eave();
    const key = await page.$('#spEavePlus');
    const box = await key.boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    assert.equal(await eave(), Number((start + 0.01).toFixed(3)));
    await page.clock.runFor(649);
    assert.equal(await eave(), Number((start + 0.01).toFixed(3)));
    await page.clock.runFor(1);
    assert.equal(await eave(), Number((start + 0.02).toFixed(3)));
    await page.clock.runFor(50);
    assert.equal(await eave(), Number((start + 0.03).toFixed(3)));
    await page.mouse.move(box.x - 200, box.y);
    await page.mouse.up();
    await page.clock.runFor(500);
    assert.equal(await eave(), Number((start + 0.03).toFixed(3)));
    // The window losing focus ends a repeat too.
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    await page.clock.runFor(700);
    await page.evaluate(() => window.dispatchEvent(new Event('blur')));
    const atBlur = await eave();
    await page.clock.runFor(500);
    assert.equal(await eave(), atBlur);
    await page.mouse.up();
    // Held to the limit the repeat stops and the key greys; a press on it does nothing.
    await page.mouse.down();
    await page.clock.runFor(5000);
    const top = await eave();
    assert.equal(await hasClass(page, '#spEavePlus', 'is-off'), true);
    await page.mouse.up();
    await page.mouse.down();
    await page.mouse.up();
    assert.equal(await eave(), top);
  });

  test('undo and redo by the keys and the keyboard', async () => {
    const eave = () => text(page, '#spEaveVal');
    await page.click('.sp-tabs [data-tab="all"]');
    const before = await eave();
    await page.click('#spEaveMinus');
    const after = await eave();
    assert.notEqual(after, before);
    await page.keyboard.press('Control+z');
    assert.equal(await eave(), before);
    await page.keyboard.press('Control+Shift+Z');
    assert.equal(await eave(), after);
    await page.keyboard.press('Control+z');
    await page.keyboard.press('Control+y');
    assert.equal(await eave(), after);
    await page.click('.sp-tabs [data-tab="sel"]');
    await page.click('#spSelArcLeft');
    assert.equal(await eave(), before);
    await page.click('#spSelArcRight');
    assert.equal(await eave(), after);
  });

  test('undo and redo a sheet edit in the Russian and a Latin layout', async () => {
    await page.click('.sp-tabs [data-tab="sel"]');
    const [first] = await sheetsOnScreen(page);
    await page.mouse.click(first.centre.x, first.centre.y);
    const bottom = () => lowestY(page, first.id);
    const before = await bottom();
    await page.click('#spBotDown');
    const edited = await bottom();
    assert.ok(edited < before);
    const steps = [
      ['Ctrl+Я undoes', { key: 'я', code: 'KeyZ', ctrl: true }, before],
      ['Ctrl+Shift+Я redoes', { key: 'Я', code: 'KeyZ', ctrl: true, shift: true }, edited],
      ['Ctrl+Я undoes again', { key: 'я', code: 'KeyZ', ctrl: true }, before],
      ['Ctrl+Н redoes', { key: 'н', code: 'KeyY', ctrl: true }, edited],
      ['"z" on the key of Y (German layout) undoes', { key: 'z', code: 'KeyY', ctrl: true }, before],
      ['"y" on the key of Z (German layout) redoes', { key: 'y', code: 'KeyZ', ctrl: true }, edited],
    ];
    for (const [name, key, expected] of steps) {
      assert.equal((await pressKey(page, key)).cancelled, true, name);
      assert.equal(await bottom(), expected, name);
    }
    await pressKey(page, { key: 'я', code: 'KeyZ', ctrl: true });
    await page.keyboard.press('Escape');
  });

  test('the lower edge of a metal-tile sheet moves a whole wave whatever the step', async () => {
    await page.click('.sp-tabs [data-tab="sel"]');
    await page.click('.sp-steps[data-steps="sel"] [data-step="0.001"]');
    const [first] = await sheetsOnScreen(page);
    await page.mouse.click(first.centre.x, first.centre.y);
    const bottom = () => lowestY(page, first.id);
    const start = await bottom();
    await page.click('#spBotDown');
    const once = start - (await bottom());
    await page.click('#spBotDown');
    const twice = start - (await bottom());
    assert.ok(once > 0.2, `moved ${once}`);
    assert.ok(Math.abs(twice - 2 * once) < 1e-9, `${twice} is not two moves of ${once}`);
    assert.deepEqual(await picked(page), [first.id]); // an edge move keeps the pick
    await page.click('.sp-steps[data-steps="sel"] [data-step="0.1"]');
    await page.keyboard.press('Control+z');
    await page.keyboard.press('Control+z');
  });

  test('Delete removes the picked sheets, never from behind a window', async () => {
    await page.click('.sp-tabs [data-tab="sel"]');
    const [first] = await sheetsOnScreen(page);
    const total = (await sheetsOnScreen(page)).length;
    await page.mouse.click(first.centre.x, first.centre.y);
    await page.click('#btnHelp');
    await page.keyboard.press('Delete');
    assert.equal((await sheetsOnScreen(page)).length, total);
    await page.click('#helpCloseBtn');
    await page.keyboard.press('Delete');
    assert.equal((await sheetsOnScreen(page)).length, total - 1);
  });
});

describe('the calculation commands', () => {
  test('ask before dropping manual edits and leave everything on "Отмена"', async () => {
    const { page } = await laidSlope();
    await page.click('#spEaveMinus');
    await page.click('#tabSkaty');
    assert.equal(await hasClass(page, 'body', 'layout-mode'), false);
    await page.click('#btnLayoutAll');
    assert.equal(await text(page, '#confirmText'),
      'У ската №1 есть ручные правки раскладки. Пересчёт сбросит их.Пересчитать?');
    await page.click('#confirmNo');
    assert.equal(await hasClass(page, 'body', 'layout-mode'), false);
    await page.click('#tabLayout');
    assert.equal(await hasClass(page, 'body', 'layout-mode'), true);
    assert.doesNotMatch(await text(page, '#spEaveVal'), /по умолч/);
  });

  test('"Нерассчитанные" lays only new slopes, without a question', async () => {
    const { page } = await laidSlope();
    await page.click('#spEaveMinus');
    await page.click('#tabSkaty');
    await storeRectangle(page, 3, 2);
    await page.click('#btnLayoutNew');
    assert.equal(await shown(page, '#confirmBackdrop'), false);
    assert.match(await text(page, '#edgeFootnote'), /^Скат №2/);
  });

  test('a new material on the layout screen goes back to the editor uncalculated', async () => {
    const { page } = await laidSlope();
    await chooseMaterial(page, 'profnastil');
    assert.equal(await hasClass(page, 'body', 'layout-mode'), false);
    assert.equal(await shown(page, '#sheetPanel'), false);
    assert.equal(await hasClass(page, '#tabLayout', 'muted'), true);
  });
});

describe('the sheet panel', () => {
  test('shows the siding variants: orientation, lying panels, their captions', async () => {
    const { page } = await freshPage(browser);
    await chooseMaterial(page, 'siding');
    await storeRectangle(page, 6, 3);
    await page.click('#btnLayoutAll');
    assert.equal(await shown(page, '#spEaveBox'), false);
    assert.equal(await shown(page, '#spOrientBox'), true);
    assert.match(await text(page, '#edgeFootnote'), /h Фасада: 3\.000 м/);
    assert.equal(await text(page, '#spStaggerLabel'), 'Разбежка стыков');
    await page.click('#spOrientH');
    assert.equal(await hasClass(page, '#spOrientH', 'active'), true);
    assert.equal(await text(page, '#spRowLabel'), 'Длина панелей');
    assert.equal(await text(page, '#spDirLabelA'), 'снизу вверх');
    assert.equal(await text(page, '#spDirLabelB'), 'сверху вниз');
    assert.equal(await hasClass(page, '#spPad2', 'horiz'), true);
    assert.equal(await page.getAttribute('#spTopUp', 'title'), 'Правый конец панели вправо — удлинить (шаг смещения)');
    await page.click('#spOrientV');
    assert.equal(await text(page, '#spRowLabel'), 'Высоты рядов');
    assert.equal(await hasClass(page, '#spPad2', 'horiz'), false);
  });

  test('drags by its title within 4 px of the stage and parks again on re-entry', async () => {
    const { page } = await freshPage(browser);
    await chooseMaterial(page, 'profnastil');
    await storeRectangle(page, 6, 4);
    await page.click('#btnLayoutAll');
    const stage = await page.$eval('#stage', (el) => el.getBoundingClientRect().toJSON());
    const title = await (await page.$('#sheetPanelTitle')).boundingBox();
    await page.mouse.move(title.x + 20, title.y + 5);
    await page.mouse.down();
    await page.mouse.move(stage.right + 300, title.y + 5, { steps: 4 });
    await page.mouse.up();
    const dragged = await (await page.$('#sheetPanel')).boundingBox();
    assert.ok(Math.abs(dragged.x + dragged.width - (stage.right - 4)) < 1, `${dragged.x + dragged.width} vs ${stage.right}`);
    await page.click('#tabSkaty');
    await page.click('#tabLayout');
    const parked = await page.$eval('#sheetPanel', (el) => ({ left: el.style.left, top: el.style.top, right: el.style.right }));
    assert.deepEqual(parked, { left: 'auto', top: '20px', right: '20px' });
  });

  test('asks in the plural for several tuned slopes and lays the ticked ones', async () => {
    const { page } = await freshPage(browser);
    await chooseMaterial(page, 'profnastil');
    await storeRectangle(page, 6, 4);
    await storeRectangle(page, 3, 2);
    await page.click('#btnLayoutAll');
    // The list's selection, the slope stored last, is shown first.
    assert.match(await text(page, '#edgeFootnote'), /^Скат №2/);
    await page.click('#spAllUp');
    await page.click('#list .item[data-id="1"]');
    assert.match(await text(page, '#edgeFootnote'), /^Скат №1/);
    await page.click('#spAllUp');
    await page.click('#tabSkaty');
    await page.click('#btnLayoutAll');
    assert.equal(await text(page, '#confirmText'),
      'У скатов №1, №2 есть ручные правки раскладки. Пересчёт сбросит их.Пересчитать?');
    await page.click('#confirmYes');
    assert.equal(await hasClass(page, 'body', 'layout-mode'), true);
    // Only the ticked slope is laid afresh; the other keeps its layout.
    await page.click('#list .item[data-id="1"]');
    await page.click('#spAllUp');
    await page.click('#tabSkaty');
    await page.check('#list .item[data-id="2"] .pickbox');
    await page.click('#btnLayoutChecked');
    assert.equal(await shown(page, '#confirmBackdrop'), false);
    assert.match(await text(page, '#edgeFootnote'), /^Скат №2/);
  });

  // 160 uneven sides round a centre and an opening of 40: far more rows than the column
  // draws one by one, so the tail of each block is the one text of its rows.
  test('the side column lists every side of a many-sided slope and its opening, in order', async () => {
    const ring = (n, radius, wobble) => Array.from({ length: n }, (_, k) => {
      const angle = (2 * Math.PI * k) / n;
      const r = radius + wobble * Math.sin(5 * angle);
      return { x: 10 + r * Math.cos(angle), y: 10 + r * Math.sin(angle) };
    });
    const outline = ring(160, 6, 0.5);
    const opening = ring(40, 1.2, 0.2);
    const project = projectFileOf({ id: 1, color: '#d6a24c', points: outline, holes: [{ label: 'b', points: opening }] });
    const rows = (points, letter) => points.map((p, i) => {
      const q = points[(i + 1) % points.length];
      return `${letter}${i + 1} = ${Math.hypot(q.x - p.x, q.y - p.y).toFixed(3)}`;
    });
    const { page, host } = await browser.open({ files: { 'Скат.tvp': project }, startupFile: 'Скат.tvp' });
    await page.waitForFunction(() => document.getElementById('mbProject').textContent === 'Проект: Скат');
    await page.click('#btnLayoutAll');
    const lines = await page.$eval('#dimList', (el) => el.innerText.split('\n'));
    assert.deepEqual(lines, ['Скат №1', ...rows(outline, 'a'), 'Вырез №1', ...rows(opening, 'b')]);
    assert.deepEqual(host.errors, []);
    await page.close();
  });
});
