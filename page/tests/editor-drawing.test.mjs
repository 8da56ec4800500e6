import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { WAIT_LIMIT_MS, startBrowser } from './harness/index.mjs';
import { waitForStatus } from './harness/status-lines.mjs';
import { comb as combOf, star, turned } from '../../tests/wasm/bench/crafted-files.mjs';
import { badge, clickAt, drawOutline, moveTo, screenOf, slopesOf, storeRectangle } from './editor-steps.mjs';

let browser;
before(async () => { browser = await startBrowser(); });
after(() => browser.close());

const DRAWING_LOCK = 'Сначала завершите черчение ската: «Сохранить в список» или «Отменить черчение».';

// Points rounded to the nanometre: typed lengths leave the last bits of a double.
const roundedTo = (k) => (points) => points.map((p) => ({ x: Math.round(p.x * k) / k + 0, y: Math.round(p.y * k) / k + 0 }));
const rounded = roundedTo(1e9);
// A vertex placed by a click lands on the pixel under the cursor.
const roundedToPixel = roundedTo(10);
const bodyLocks = (page) => page.evaluate(() => ['mode-lock', 'lock-contour'].filter((c) => document.body.classList.contains(c)));
const saveButton = (page) => page.$eval('#btnFinish', (b) => ({ disabled: b.disabled, title: b.title }));
const toastShown = (page) => page.$eval('#toast', (t) => (t.classList.contains('show') ? t.textContent : ''));

describe('drawing a slope', () => {
  test('a rectangle drawn by typed lengths is closed on its first vertex and stored', async () => {
    const { page, host } = await browser.open();
    assert.equal(await page.textContent('#countLabel'), '0 / 50');
    await drawOutline(page, { x: 2, y: 2 }, [['r', '6'], ['u', '4'], ['l', '6']], { close: false });
    assert.equal(await badge(page), 'Черчение нового ската');
    assert.deepEqual(await bodyLocks(page), ['mode-lock', 'lock-contour']);
    assert.deepEqual(await saveButton(page), { disabled: true, title: 'Замкните контур: щелчок по первой вершине.' });
    await clickAt(page, { x: 2, y: 2 });
    assert.equal(await badge(page), 'Черчение нового ската · контур замкнут');
    assert.deepEqual(await saveButton(page), { disabled: false, title: '' });
    await page.click('#btnFinish');
    const [stored] = await slopesOf(page);
    assert.deepEqual(rounded(stored.points), [{ x: 0, y: 0 }, { x: 6, y: 0 }, { x: 6, y: 4 }, { x: 0, y: 4 }]);
    assert.deepEqual([stored.id, stored.color, stored.holes], [1, '#d6a24c', undefined]);
    assert.equal(await page.textContent('#countLabel'), '1 / 50');
    assert.deepEqual(await bodyLocks(page), []);
    assert.equal(await page.getAttribute('#modeBadge', 'class'), 'mode-badge editor-only idle');
    const card = page.locator('#list .item');
    assert.equal(await card.locator('.item-name').textContent(), 'Скат №1');
    assert.equal(await card.getAttribute('class'), 'item selected not-computed');
    assert.equal(await card.locator('polygon').getAttribute('points'), '3.0,26.3 31.0,26.3 31.0,7.7 3.0,7.7');
    assert.deepEqual(host.errors, []);
  });

  test('a typed length takes digits and one decimal point, Backspace and a refused Enter', async () => {
    const { page } = await browser.open();
    await clickAt(page, { x: 1, y: 1 });
    await moveTo(page, { x: 2, y: 1 });
    await page.keyboard.type('12,5.');
    await page.keyboard.press('Enter');
    await moveTo(page, { x: 13.5, y: 2 });
    await page.keyboard.type('101');
    await page.keyboard.press('Enter'); // above 100 m: nothing placed, the entry stays
    for (let i = 0; i < 3; i++) await page.keyboard.press('Backspace'); // emptied: the entry ends
    await page.keyboard.type(',3'); // a first "," begins nothing
    await page.keyboard.press('Enter');
    await moveTo(page, { x: 12.5, y: 4 });
    await page.keyboard.type('98');
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Enter');
    await clickAt(page, { x: 1, y: 1 });
    await page.click('#btnFinish');
    const [stored] = await slopesOf(page);
    assert.deepEqual(rounded(stored.points), [{ x: 0, y: 0 }, { x: 12.5, y: 0 }, { x: 12.5, y: 3 }, { x: 3.5, y: 3 }]);
  });

  test('Esc ends a typed entry first, then drops the new outline', async () => {
    const { page } = await browser.open();
    await clickAt(page, { x: 3, y: 3 });
    await moveTo(page, { x: 4, y: 3 });
    await page.keyboard.type('5');
    await page.keyboard.press('Escape');
    assert.equal(await badge(page), 'Черчение нового ската');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Escape');
    assert.equal(await badge(page), 'Просмотр');
    assert.deepEqual(await bodyLocks(page), []);
    assert.deepEqual(await slopesOf(page), []);
  });

  test('an outline whose sides cross is held back with its reason', async () => {
    const { page } = await browser.open();
    for (const p of [{ x: 1, y: 1 }, { x: 5, y: 4 }, { x: 5, y: 1 }, { x: 1, y: 4 }]) await clickAt(page, p);
    assert.equal(await badge(page), 'Черчение нового ската · стороны контура пересекаются');
    assert.equal(await page.getAttribute('#modeBadge', 'class'), 'mode-badge editor-only bad');
    await clickAt(page, { x: 1, y: 1 });
    assert.equal(await badge(page), 'Черчение нового ската · контур замкнут · стороны контура пересекаются');
    assert.deepEqual(await saveButton(page), { disabled: true, title: 'Сохранить нельзя: стороны контура пересекаются.' });
    await page.click('#btnCancel');
    assert.deepEqual(await slopesOf(page), []);
  });

  test('while a contour is open the menu, list, sets and palette are refused with the toast, the help menu is free', async () => {
    const { page } = await browser.open();
    await clickAt(page, { x: 3, y: 3 });
    await page.dispatchEvent('#list', 'mousedown');
    assert.equal(await toastShown(page), '');
    for (const target of ['.mb-menu:first-child .mb-top', '#list', '#btnMat1', '#tplPalette', '#btnNew']) {
      await page.evaluate(() => document.getElementById('toast').classList.remove('show'));
      await page.click(target);
      assert.equal(await toastShown(page), DRAWING_LOCK, target);
    }
    assert.equal(await page.$$eval('.mb-menu.open', (m) => m.length), 0);
    assert.equal(await page.getAttribute('.mat-set[data-set="1"]', 'class'), 'mat-set');
    await page.click('.mb-help .mb-top');
    assert.equal(await page.$$eval('.mb-menu.mb-help.open', (m) => m.length), 1);
    await page.click('.mb-help [data-cmd="help"]');
    // Esc belongs to the help window while it is open: the outline stays.
    await page.keyboard.press('Escape');
    assert.equal(await badge(page), 'Черчение нового ската');
  });

  test('an outline is edited, reopened at a side, given a vertex, closed and stored', async () => {
    const { page } = await browser.open();
    await storeRectangle(page, 6, 4);
    await page.click('#list .pickbox');
    await page.click('.tool[data-act="edit"]');
    assert.equal(await badge(page), 'Редактирование ската №1 · замкнут');
    assert.equal(await page.textContent('#btnCancel'), 'Отменить все изменения');
    await page.keyboard.press('Escape'); // Esc never drops an edit
    assert.equal(await badge(page), 'Редактирование ската №1 · замкнут');
    await clickAt(page, { x: 6, y: 2 }, { button: 'right' });
    assert.equal(await badge(page), 'Редактирование ската №1 · разомкнут');
    await clickAt(page, { x: 8, y: 2 });
    await clickAt(page, { x: 6, y: 4 });
    await page.click('#btnFinish');
    const [stored] = await slopesOf(page);
    assert.deepEqual(roundedToPixel(stored.points), [{ x: 6, y: 4 }, { x: 0, y: 4 }, { x: 0, y: 0 }, { x: 6, y: 0 }, { x: 8, y: 2 }]);
    assert.equal(await badge(page), 'Просмотр');
  });

  test('an edited outline emptied by right clicks stays in editing', async () => {
    const { page } = await browser.open();
    await storeRectangle(page, 4, 4);
    await page.click('#list .pickbox');
    await page.click('.tool[data-act="edit"]');
    await clickAt(page, { x: 4, y: 2 }, { button: 'right' });
    for (let i = 0; i < 4; i++) await clickAt(page, { x: 9, y: 9 }, { button: 'right' });
    assert.equal(await badge(page), 'Редактирование ската №1 · разомкнут');
    await page.click('#btnCancel');
    assert.deepEqual(rounded((await slopesOf(page))[0].points), [{ x: 0, y: 0 }, { x: 4, y: 0 }, { x: 4, y: 4 }, { x: 0, y: 4 }]);
  });
});

describe('a full set', () => {
  test('at 50 slopes "Новый скат" is disabled and a click on the canvas starts nothing', async () => {
    const { page, host } = await browser.open();
    for (let i = 0; i < 50; i++) {
      for (const p of [{ x: 1, y: 1 }, { x: 4, y: 1 }, { x: 1, y: 3 }, { x: 1, y: 1 }]) await clickAt(page, p);
      await page.click('#btnFinish');
    }
    assert.equal(await page.textContent('#countLabel'), '50 / 50');
    assert.equal(await page.$eval('#btnNew', (b) => b.disabled), true);
    await clickAt(page, { x: 8, y: 8 });
    assert.equal(await badge(page), 'Просмотр');
    assert.equal(await toastShown(page), '');
    const stored = await slopesOf(page);
    assert.deepEqual([stored.length, stored[49].id, stored[49].color], [50, 50, '#5b9bd5']);
    assert.deepEqual(host.errors, []);
  });
});

describe('a many-sided outline', () => {
  // A comb of 10,000 teeth turned on its side, 200 m tall: every tooth spans the same
  // stretch along x, so the crossing check tried each side against every tooth, 18 s to
  // enter the edit and seconds a move.
  const comb = turned(combOf(0, 0, 10000, 10, 10, 100));

  test('enters its edit, and a dragged vertex follows the cursor and is stored', { timeout: WAIT_LIMIT_MS }, async () => {
    const { page } = await browser.open();
    await page.setInputFiles('#fileImport', { name: 'comb.json', mimeType: 'application/json', buffer: Buffer.from(JSON.stringify([{ points: comb }])) });
    await waitForStatus(page, 'Импортировано: 1 скат(ов).');
    await page.click('#list .pickbox');
    await page.click('.tool[data-act="edit"]');
    assert.equal(await badge(page), 'Редактирование ската №1 · замкнут');
    // The last vertex, the first tooth's tip at (0.2, 0), drawn out along the axis to 2 m.
    const from = await screenOf(page, { x: 0.2, y: 0 });
    const to = await screenOf(page, { x: 2, y: 0 });
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    for (let step = 1; step <= 4; step += 1) await page.mouse.move(from.x + ((to.x - from.x) * step) / 4, from.y);
    await page.mouse.up();
    const nearTheDrop = (p) => Math.abs(p.x - 2) < 0.1 && Math.abs(p.y) < 0.1;
    const moved = (await page.evaluate(() => window.tarvexPage.contour())).at(-1);
    assert.ok(nearTheDrop(moved), `${moved.x} ${moved.y}`);
    assert.equal(await badge(page), 'Редактирование ската №1 · замкнут');
    await page.click('#btnFinish');
    assert.equal(await badge(page), 'Просмотр');
    // Stored with the vertex where it was dropped (its neighbour, now within a millimetre
    // of the long side, is cleaned away).
    const [stored] = await slopesOf(page);
    assert.ok(stored.points.some(nearTheDrop));
    assert.equal(stored.points.length, comb.length - 1);
  });

  // A star of 5,000 spikes 90 m long: the engine took seconds to fill its path and to draw
  // its sides two pixels wide. It is filled from the core's mask, in its place.
  test('a star whose sides crowd the rows is filled where it stands, the notches\' circle solid', async () => {
    const { page } = await browser.open();
    await page.setInputFiles('#fileImport', { name: 'star.json', mimeType: 'application/json', buffer: Buffer.from(JSON.stringify([{ points: star(5000) }])) });
    await waitForStatus(page, 'Импортировано: 1 скат(ов).');
    await page.click('#list .pickbox');
    const pixelAt = async (p) => {
      const s = await screenOf(page, p);
      const box = await page.locator('#canvas').boundingBox();
      return page.evaluate(({ x, y }) => {
        const canvas = document.getElementById('canvas');
        const scale = canvas.width / canvas.getBoundingClientRect().width;
        return [...canvas.getContext('2d').getImageData(Math.round(x * scale), Math.round(y * scale), 1, 1).data];
      }, { x: s.x - box.x, y: s.y - box.y });
    };
    // Between the grid's lines, clear of the slope's number at the centre.
    const background = await pixelAt({ x: 250.4, y: 250.6 });
    const nearCentre = await pixelAt({ x: 112.4, y: 107.6 });
    const inNotches = await pixelAt({ x: 107.6, y: 112.4 });
    assert.notDeepEqual(nearCentre, background);
    assert.deepEqual(inNotches, nearCentre);
  });
});

describe('an outline opened from a file', () => {
  // A C whose arms lie a centimetre apart: the upper arm's lower side rises 0.8 mm at x = 5,
  // and a spike of the lower arm reaches 0.4 mm into that notch. Without the notch's vertex,
  // which lies within a millimetre of the straight line, the side runs through the spike.
  const C = [[-1, 0], [0, 0], [5, 0.0008], [10, 0], [10, 5], [-2, 5], [-2, -3], [11, -3], [11, -0.01],
    [5.1, -0.01], [5, 0.0004], [4.9, -0.01], [-1, -0.01]].map(([x, y]) => ({ x, y }));
  const opening = [{ x: 0, y: 1 }, { x: 1, y: 1 }, { x: 1, y: 2 }, { x: 0, y: 2 }];
  const file = JSON.stringify({
    format: 'tarvex-project',
    version: 2,
    sets: [{ polygons: [{ id: 1, color: '#d6a24c', points: C, holes: [{ label: 'b', points: opening }] }] }],
  });

  test('stored without a change, saved and opened again, keeps its slope and opening', async () => {
    const { page, host } = await browser.open({ files: { 'c.tvp': file }, startupFile: 'c.tvp' });
    assert.deepEqual(await waitForStatus(page, 'Открыт'), ['Открыт проект: c (скатов: 1)', false]);
    await page.click('#list .pickbox');
    await page.click('.tool[data-act="edit"]');
    await page.click('#btnFinish');
    assert.equal(await badge(page), 'Просмотр');
    await page.keyboard.press('Control+s');
    await waitForStatus(page, 'Проект сохранён');
    host.answerDialog(host.path('c.tvp'));
    await page.keyboard.press('Control+o');
    assert.deepEqual(await waitForStatus(page, 'Открыт'), ['Открыт проект: c (скатов: 1)', false]);
    // Stored moved onto the axes, by (2, 3).
    const [slope] = await slopesOf(page);
    assert.ok(slope.points.some((p) => Math.abs(p.x - 7) < 1e-9 && Math.abs(p.y - 3.0008) < 1e-9), 'the notch is kept');
    assert.deepEqual(slope.holes.map((h) => h.label), ['b']);
  });
});

describe('an outline that the move onto the axes would break', () => {
  // R1: two vertices 1.3e-19 m apart, and the slope 0.1 m off both axes. Any shift of 0.1 m
  // makes them one point, so the edit is not stored and the slope keeps its numbers. R2: the
  // plain shift carries a vertex 1e-13 m across a side; an exact one keeps it.
  const R1 = [[0, 0], [0.023915614464765169, 0.00020000000000000001], [0.047831228929530338, -0.00080000000000000004],
    [0.071746843394295504, 0], [0.071746843394295504, 0.10000000000000001], [-0.10000000000000001, 0.10000000000000001],
    [-0.10000000000000001, -0.10100000000000001], [0.078921527733725058, -0.10100000000000001],
    [0.078921527733725058, -0.001], [0.047831228929530338, -0.001], [0.023915614464765169, 0.00019999999999999987],
    [0, -0.001]].map(([x, y]) => ({ x, y }));
  const R2 = [[2000.0999999999999, 1000.1], [2000.0999999999999, 2000.0999999999999],
    [3000.0999999999999, 2000.0999999999999], [4000.0999999999999, 3000.0999999999999]].map(([x, y]) => ({ x, y }));
  const fileOf = (points) => JSON.stringify({
    format: 'tarvex-project',
    version: 2,
    sets: [{ polygons: [{ id: 1, color: '#d6a24c', points }] }],
  });
  const status = (page) => page.textContent('#ioStatus');
  const waitStatus = (page, start) => page.waitForFunction(
    (text) => document.getElementById('ioStatus').textContent.startsWith(text), start);

  for (const { name, points, afterStore, stored } of [
    {
      name: 'R1',
      points: R1,
      afterStore: (text) => assert.equal(text,
        'Изменения формы ската №1 не сохранены: после переноса к осям стороны контура пересекаются.'),
      stored: (slope) => assert.deepEqual(slope.points, R1),
    },
    {
      name: 'R2',
      points: R2,
      afterStore: (text) => assert.doesNotMatch(text, /не сохранены/),
      stored: (slope) => {
        assert.equal(slope.points.length, 4);
        assert.ok(slope.points.every((p) => p.x >= 0 && p.y >= 0 && p.x < 2000.001 && p.y < 2000.001), 'moved onto the axes');
      },
    },
  ]) {
    test(`${name} stored without a change, saved and opened again, is still there`, async () => {
      const { page, host } = await browser.open({ files: { 'S.tvp': fileOf(points) }, startupFile: 'S.tvp' });
      await waitStatus(page, 'Открыт');
      assert.equal(await status(page), 'Открыт проект: S (скатов: 1)');
      await page.click('#list .pickbox');
      await page.click('.tool[data-act="edit"]');
      await page.click('#btnFinish');
      assert.equal(await badge(page), 'Просмотр');
      afterStore(await status(page));
      await page.keyboard.press('Control+s');
      await waitStatus(page, 'Проект сохранён');
      host.answerDialog(host.path('S.tvp'));
      await page.keyboard.press('Control+o');
      await waitStatus(page, 'Открыт');
      assert.equal(await status(page), 'Открыт проект: S (скатов: 1)');
      const [slope] = await slopesOf(page);
      stored(slope);
    });
  }

  test('R1 mirrored or turned stays as it was, and the status line says why', async () => {
    const { page } = await browser.open({ files: { 'S.tvp': fileOf(R1) }, startupFile: 'S.tvp' });
    await waitStatus(page, 'Открыт');
    await page.click('#list .pickbox'); // the tick stays for the next tool
    for (const [act, done] of [['flipH', 'не отражён'], ['rot', 'не повёрнут']]) {
      await page.click(`.tool[data-act="${act}"]`);
      assert.equal(await status(page), `Скат №1 ${done}: после переноса к осям стороны контура пересекаются.`);
      const [slope] = await slopesOf(page);
      assert.deepEqual(slope.points, R1);
    }
  });
});
