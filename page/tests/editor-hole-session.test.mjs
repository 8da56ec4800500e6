import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './harness/index.mjs';
import {
  badge, cancel, canvasAt, clickWorld, contourNow, drawByLengths, drawRing, readout, rightClickWorld, runTool, save,
  saveButton, slopesNow, statusLine, toast,
} from './editor-session-steps.mjs';

let browser;
let page;
before(async () => {
  browser = await startBrowser();
  ({ page } = await browser.open());
  // Slope 1: 10 × 6 m, on the axes.
  await drawByLengths(page, { x: 1, y: 1 }, [['right', 10], ['up', 6], ['left', 10]]);
  await save(page);
});
after(() => browser.close());

const square = (x, y, side = 1) => [{ x, y }, { x: x + side, y }, { x: x + side, y: y + side }, { x, y: y + side }];
const labels = async (id = 1) => ((await slopesNow(page)).find((s) => s.id === id).holes ?? []).map((h) => h.label);
const SESSION = 'Вырезы ската №1: добавление и редактирование';
const confirmText = () => page.$eval('#confirmText', (el) => el.innerText);
const answer = (yes) => page.click(yes ? '#confirmYes' : '#confirmNo');

describe('the openings session', () => {
  test('opens on the slope tool with its badge and lock; the palette stays free', async () => {
    await runTool(page, 1, 'hole');
    assert.deepEqual(await badge(page), { text: SESSION, bad: false });
    const body = await page.$eval('body', (el) => [el.classList.contains('mode-lock'), el.classList.contains('lock-contour')]);
    assert.deepEqual(body, [true, false]);
    assert.equal(await page.$eval('#btnCancel', (el) => el.textContent), 'Отменить все изменения');
    await page.click('#list .item[data-id="1"]');
    assert.equal(await toast(page), 'Сначала завершите работу с вырезами: «Сохранить в список» или «Отменить все изменения».');
  });

  test('an unfinished opening contour holds the save; Esc drops only the contour', async () => {
    await clickWorld(page, { x: 1, y: 1 });
    await clickWorld(page, { x: 2, y: 1 });
    assert.deepEqual(await saveButton(page), {
      disabled: true, title: 'Замкните контур выреза или уберите его вершины правой кнопкой мыши.',
    });
    await page.keyboard.press('Escape');
    assert.deepEqual(await contourNow(page), []);
    assert.deepEqual(await badge(page), { text: SESSION, bad: false });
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
    const before = await slopesNow(page);
    await runTool(page, 1, 'hole');
    await save(page);
    assert.equal(await statusLine(page), 'Вырезы ската №1 без изменений.');
    await runTool(page, 1, 'hole');
    // The corner snaps back onto the x and y of its neighbours.
    const from = await canvasAt(page, { x: 3, y: 4 });
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(from.x + 40, from.y + 30);
    assert.equal(await readout(page) !== null, true, 'the readout follows the dragged vertex');
    await page.mouse.move(from.x + 2, from.y - 2);
    await page.mouse.up();
    await save(page);
    assert.equal(await statusLine(page), 'Вырезы ската №1 без изменений.');
    assert.deepEqual(await slopesNow(page), before);
  });

  test('an opening outside the slope and two crossing openings are reported with their texts', async () => {
    await runTool(page, 1, 'hole');
    await drawRing(page, [{ x: 9, y: 4 }, { x: 11, y: 4 }, { x: 11, y: 5 }, { x: 9, y: 5 }]);
    const outside = 'Вырез №3 выходит за пределы ската';
    assert.deepEqual(await badge(page), { text: `${SESSION} · ${outside}`, bad: true });
    assert.deepEqual(await saveButton(page), { disabled: true, title: `${outside}. Исправьте вершины или отмените изменения.` });
    await drawRing(page, square(6, 3, 2));
    assert.deepEqual(await badge(page), {
      text: `${SESSION} · Вырез №2 пересекается с другим вырезом; №3 выходит за пределы ската; №4 пересекается с другим вырезом`,
      bad: true,
    });
  });

  test('a right click inside an opening asks before deleting it', async () => {
    await rightClickWorld(page, { x: 7.5, y: 4.5 });
    assert.equal(await page.$eval('#confirmTitle', (el) => el.textContent), 'Удаление выреза');
    assert.equal(await page.$eval('#confirmYes', (el) => el.textContent), 'Удалить');
    assert.equal(await confirmText(),
      'Удалить вырез №4?\n\nУдаление вступит в силу после «Сохранить в список»; «Отменить все изменения» вернёт вырез.');
    await answer(false);
    assert.match((await badge(page)).text, /№4 пересекается/);
    await rightClickWorld(page, { x: 7.5, y: 4.5 });
    await answer(true);
    assert.deepEqual(await badge(page), { text: `${SESSION} · Вырез №3 выходит за пределы ската`, bad: true });
  });

  test('cancel leaves the slope exactly as it was', async () => {
    const before = await slopesNow(page);
    await cancel(page);
    assert.equal(await statusLine(page), 'Изменения вырезов ската №1 отменены.');
    assert.deepEqual(await slopesNow(page), before);
    assert.deepEqual(await badge(page), { text: 'Просмотр', bad: false });
  });

  test('a deleted letter is not handed out again in its session, but in the next one', async () => {
    await runTool(page, 1, 'hole');
    await rightClickWorld(page, { x: 6, y: 3 });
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
      await rightClickWorld(page, inside);
      await answer(true);
    }
    await save(page);
    assert.equal(await statusLine(page), 'Вырезы ската №1 сохранены.');
    assert.equal('holes' in (await slopesNow(page))[0], false);
  });
});
