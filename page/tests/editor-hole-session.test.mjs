import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './harness/index.mjs';
import { clickAt, drawOutline, screenOf, slopesOf } from './editor-steps.mjs';
import {
  badgeState, cancel, contourNow, drawRing, pageWithSlope, readout, rightClickAt, runTool, save, saveButton, statusLine,
  toast,
} from './editor-session-steps.mjs';

let browser;
let page;
before(async () => {
  browser = await startBrowser();
  page = await pageWithSlope(browser);
});
after(() => browser.close());

const square = (x, y, side = 1) => [{ x, y }, { x: x + side, y }, { x: x + side, y: y + side }, { x, y: y + side }];
const labels = async (id = 1) => ((await slopesOf(page)).find((s) => s.id === id).holes ?? []).map((h) => h.label);
const SESSION = 'Вырезы ската №1: добавление и редактирование';
const confirmText = () => page.$eval('#confirmText', (el) => el.innerText);
const answer = (yes) => page.click(yes ? '#confirmYes' : '#confirmNo');

describe('the openings session', () => {
  test('opens on the slope tool with its badge and lock; the palette stays free', async () => {
    await runTool(page, 1, 'hole');
    assert.deepEqual(await badgeState(page), { text: SESSION, bad: false });
    const body = await page.$eval('body', (el) => [el.classList.contains('mode-lock'), el.classList.contains('lock-contour')]);
    assert.deepEqual(body, [true, false]);
    assert.equal(await page.$eval('#btnCancel', (el) => el.textContent), 'Отменить все изменения');
    await page.click('#list .item[data-id="1"]');
    assert.equal(await toast(page), 'Сначала завершите работу с вырезами: «Сохранить в список» или «Отменить все изменения».');
  });

  test('an unfinished opening contour holds the save; Esc drops only the contour', async () => {
    await clickAt(page, { x: 1, y: 1 });
    await clickAt(page, { x: 2, y: 1 });
    assert.deepEqual(await saveButton(page), {
      disabled: true, title: 'Замкните контур выреза или уберите его вершины правой кнопкой мыши.',
    });
    await page.keyboard.press('Escape');
    assert.deepEqual(await contourNow(page), []);
    assert.deepEqual(await badgeState(page), { text: SESSION, bad: false });
    assert.equal((await saveButton(page)).disabled, false);
  });

  test('a closed opening joins at once and the save stores it with its letter', async () => {
    await drawRing(page, square(1, 2, 2));
    assert.deepEqual(await contourNow(page), [], 'the contour is emptied for the next opening');
    await drawRing(page, square(5, 2, 2));
    assert.deepEqual(await labels(), [], 'nothing reaches the slope before the save');
    await save(page);
    assert.equal(await statusLine(page), 'Вырезы ската №1 сохранены.');
    assert.deepEqual(await labels(), ['b', 'c']);
    assert.equal(await page.$eval('body', (el) => el.classList.contains('mode-lock')), false);
  });

  test('a session saved without a change, or with a vertex dragged away and back, reports no change', async () => {
    const before = await slopesOf(page);
    await runTool(page, 1, 'hole');
    await save(page);
    assert.equal(await statusLine(page), 'Вырезы ската №1 без изменений.');
    await runTool(page, 1, 'hole');
    // The corner snaps back onto the x and y of its neighbours.
    const from = await screenOf(page, { x: 3, y: 4 });
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(from.x + 40, from.y + 30);
    assert.equal(await readout(page) !== null, true, 'the readout follows the dragged vertex');
    await page.mouse.move(from.x + 2, from.y - 2);
    await page.mouse.up();
    await save(page);
    assert.equal(await statusLine(page), 'Вырезы ската №1 без изменений.');
    assert.deepEqual(await slopesOf(page), before);
  });

  test('the vertex move panel moves a vertex of a working opening, saved with the session', async () => {
    const before = (await slopesOf(page))[0].holes[0].points[2];
    await runTool(page, 1, 'hole');
    await rightClickAt(page, { x: 3, y: 4 });
    assert.equal(await readout(page), `X = ${before.x.toFixed(3)}   Y = ${before.y.toFixed(3)}`);
    await page.click('#vmpRight');
    await page.click('#vmpOk');
    await save(page);
    assert.equal(await statusLine(page), 'Вырезы ската №1 сохранены.');
    const after = (await slopesOf(page))[0].holes[0].points[2];
    assert.ok(Math.abs(after.x - before.x - 0.01) < 1e-12 && after.y === before.y);
  });

  test('an opening outside the slope and two crossing openings are reported with their texts', async () => {
    await runTool(page, 1, 'hole');
    await drawRing(page, [{ x: 9, y: 4 }, { x: 11, y: 4 }, { x: 11, y: 5 }, { x: 9, y: 5 }]);
    const outside = 'Вырез №3 выходит за пределы ската';
    assert.deepEqual(await badgeState(page), { text: `${SESSION} · ${outside}`, bad: true });
    assert.deepEqual(await saveButton(page), { disabled: true, title: `${outside}. Исправьте вершины или отмените изменения.` });
    await drawRing(page, square(6, 3, 2));
    assert.deepEqual(await badgeState(page), {
      text: `${SESSION} · Вырез №2 пересекается с другим вырезом; №3 выходит за пределы ската; №4 пересекается с другим вырезом`,
      bad: true,
    });
  });

  test('a right click inside an opening asks before deleting it', async () => {
    await rightClickAt(page, { x: 7.5, y: 4.5 });
    assert.equal(await page.$eval('#confirmTitle', (el) => el.textContent), 'Удаление выреза');
    assert.equal(await page.$eval('#confirmYes', (el) => el.textContent), 'Удалить');
    assert.equal(await confirmText(),
      'Удалить вырез №4?\n\nУдаление вступит в силу после «Сохранить в список»; «Отменить все изменения» вернёт вырез.');
    await answer(false);
    assert.match((await badgeState(page)).text, /№4 пересекается/);
    await rightClickAt(page, { x: 7.5, y: 4.5 });
    await answer(true);
    assert.deepEqual(await badgeState(page), { text: `${SESSION} · Вырез №3 выходит за пределы ската`, bad: true });
  });

  test('cancel leaves the slope exactly as it was', async () => {
    const before = await slopesOf(page);
    await cancel(page);
    assert.equal(await statusLine(page), 'Изменения вырезов ската №1 отменены.');
    assert.deepEqual(await slopesOf(page), before);
    assert.deepEqual(await badgeState(page), { text: 'Просмотр', bad: false });
  });

  test('a deleted letter is not handed out again in its session, but in the next one', async () => {
    await runTool(page, 1, 'hole');
    await rightClickAt(page, { x: 6, y: 3 });
    await answer(true);
    await drawRing(page, square(6, 2.5, 1));
    await save(page);
    assert.deepEqual(await labels(), ['b', 'd']);
    await runTool(page, 1, 'hole');
    await drawRing(page, square(1, 4.5, 1));
    await save(page);
    assert.deepEqual(await labels(), ['b', 'd', 'c']);
  });

  test('saving a session that deleted every opening removes the holes field', async () => {
    await runTool(page, 1, 'hole');
    for (const inside of [{ x: 2, y: 3 }, { x: 6.5, y: 3 }, { x: 1.5, y: 5 }]) {
      await rightClickAt(page, inside);
      await answer(true);
    }
    await save(page);
    assert.equal(await statusLine(page), 'Вырезы ската №1 сохранены.');
    assert.equal('holes' in (await slopesOf(page))[0], false);
  });
});

const bbox = (ring) => ({
  x0: Math.min(...ring.map((p) => p.x)), x1: Math.max(...ring.map((p) => p.x)),
  y0: Math.min(...ring.map((p) => p.y)), y1: Math.max(...ring.map((p) => p.y)),
});
const near = (a, b) => Object.keys(a).every((k) => Math.abs(a[k] - b[k]) < 1e-9);
const slope1 = async () => (await slopesOf(page)).find((s) => s.id === 1);

describe('the outline rules that carry openings', () => {
  before(async () => {
    await runTool(page, 1, 'hole');
    await drawRing(page, square(2, 2, 2));
    await drawRing(page, [{ x: 6, y: 2 }, { x: 8, y: 2 }, { x: 8, y: 3 }, { x: 6, y: 3 }]);
    await save(page);
  });

  test('mirroring and turning keep the openings inside with their letters', async () => {
    const start = await slope1();
    await page.click('#list .item[data-id="1"] .pickbox');
    for (const act of ['flipH', 'flipV', 'rot']) {
      await page.click(`#skatTools .tool[data-act="${act}"]`);
      const now = await slope1();
      assert.deepEqual(now.holes.map((h) => h.label), ['b', 'c'], act);
      const outline = bbox(now.points);
      for (const hole of now.holes) {
        const b = bbox(hole.points);
        assert.ok(b.x0 > outline.x0 && b.x1 < outline.x1 && b.y0 > outline.y0 && b.y1 < outline.y1, `${act}: ${hole.label} inside`);
      }
    }
    // Three more turns and the two mirrors again bring everything back.
    for (const act of ['rot', 'rot', 'rot', 'flipV', 'flipH']) await page.click(`#skatTools .tool[data-act="${act}"]`);
    await page.click('#list .item[data-id="1"] .pickbox');
    const back = await slope1();
    start.holes.forEach((hole, i) => assert.ok(near(bbox(hole.points), bbox(back.holes[i].points)), hole.label));
  });

  test('an edited outline closed again is moved onto the axes with its openings', async () => {
    const start = await slope1();
    await runTool(page, 1, 'edit');
    await rightClickAt(page, { x: 10, y: 3 }); // opens side a2: C first, B last
    await rightClickAt(page, { x: 5, y: 0.6 }); // removes B
    await rightClickAt(page, { x: 5, y: 0.6 }); // removes A
    await clickAt(page, { x: 0, y: 1 });
    await clickAt(page, { x: 10, y: 1 });
    await clickAt(page, { x: 10, y: 6 });
    await save(page);
    const now = await slope1();
    const lift = bbox(start.points).y1 - bbox(now.points).y1;
    assert.ok(Math.abs(lift - 1) < 0.05, `the outline moved down by ${lift}`);
    assert.equal(bbox(now.points).y0, 0);
    assert.deepEqual(now.holes.map((h) => h.label), ['b', 'c']);
    start.holes.forEach((hole, i) => {
      const was = bbox(hole.points);
      assert.ok(near(bbox(now.holes[i].points), { ...was, y0: was.y0 - lift, y1: was.y1 - lift }), hole.label);
    });
  });

  test('an edit that would leave an opening outside is held with its text and cancelled back', async () => {
    const start = await slopesOf(page);
    await runTool(page, 1, 'edit');
    const corner = await screenOf(page, { x: 10, y: 5 });
    const to = await screenOf(page, { x: 3, y: 5 });
    await page.mouse.move(corner.x, corner.y);
    await page.mouse.down();
    await page.mouse.move(to.x, to.y, { steps: 4 });
    await page.mouse.up();
    assert.deepEqual(await badgeState(page), { text: 'Редактирование ската №1 · замкнут · вырез №2 за пределами ската', bad: true });
    assert.deepEqual(await saveButton(page), { disabled: true, title: 'Сохранить нельзя: вырез №2 за пределами ската.' });
    await cancel(page);
    assert.deepEqual(await slopesOf(page), start);
  });
});

describe('the fifty letters of a slope', () => {
  test('the 51st opening is refused; deleted letters come free after the save', async () => {
    await page.click('#btnNew');
    await drawOutline(page, { x: 1, y: 1 }, [['r', '10'], ['u', '5'], ['l', '10']]);
    await save(page);
    await runTool(page, 2, 'hole');
    for (let j = 0; j < 5; j += 1) {
      for (let i = 0; i < 10; i += 1) await drawRing(page, square(0.5 + i, 0.3 + 0.9 * j, 0.4));
    }
    assert.deepEqual(await badgeState(page), { text: 'Вырезы ската №2: добавление и редактирование', bad: false });
    const refused = 'Новый вырез не добавлен: на скате может быть не больше 50 вырезов.';
    await drawRing(page, square(11, 1, 1));
    assert.equal(await toast(page), refused);
    assert.deepEqual(await contourNow(page), []);
    await rightClickAt(page, { x: 0.7, y: 0.5 });
    await answer(true);
    await drawRing(page, square(11, 1, 1));
    assert.equal(await toast(page), `${refused} Номера удалённых вырезов освободятся после «Сохранить в список».`);
    await save(page);
    assert.equal((await labels(2)).length, 49);
    await runTool(page, 2, 'hole');
    await drawRing(page, square(0.5, 0.3, 0.4));
    await save(page);
    const taken = await labels(2);
    assert.equal(new Set(taken).size, 50);
    assert.equal(taken.at(-1), 'b');
  });

  test('a set of 50 slopes still takes openings', async () => {
    for (let id = 3; id <= 50; id += 1) {
      await drawRing(page, [{ x: 1, y: 1 }, { x: 4, y: 1 }, { x: 1, y: 4 }]);
      await save(page);
    }
    assert.equal(await page.$eval('#countLabel', (el) => el.textContent), '50 / 50');
    assert.equal(await page.$eval('#btnNew', (el) => el.disabled), true);
    await runTool(page, 1, 'hole');
    await clickAt(page, { x: 5, y: 3.5 });
    assert.equal((await contourNow(page)).length, 1, 'the click began an opening');
    await page.keyboard.press('Escape');
    await cancel(page);
  });
});
