// Slope exchange files: the export, the one-list import and the two-set import with its
// question, as a person picks the files.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './harness/index.mjs';
import { waitForStatus } from './harness/status-lines.mjs';

const ring = (w, h, x0 = 0) => [{ x: x0, y: 0 }, { x: x0 + w, y: 0 }, { x: x0 + w, y: h }, { x: x0, y: h }];
const slopes = (n) => Array.from({ length: n }, (_, i) => ({ points: ring(3 + i, 2) }));
const zeroSize = { points: [{ x: 0, y: 0 }, { x: 0, y: 0 }, { x: 0, y: 0 }] };

let browser;
before(async () => { browser = await startBrowser(); });
after(() => browser.close());

// One page at a time: a page left open would keep writing its recovery copy into the
// storage that the next one starts from.
let current = null;
async function openPage() {
  await current?.close();
  const opened = await browser.open({ beforeLoad: (p) => p.addInitScript(() => localStorage.clear()) });
  current = opened.page;
  return opened;
}

// Picks a file in one of the page's file inputs and waits for its report or question.
async function pick(page, input, value, name = 'skaty.json') {
  await page.evaluate(() => { document.getElementById('ioStatus').textContent = ''; });
  const text = typeof value === 'string' ? value : JSON.stringify(value);
  await page.setInputFiles(`#${input}`, { name, mimeType: 'application/json', buffer: Buffer.from(text) });
  await page.waitForFunction(() => document.getElementById('ioStatus').textContent !== ''
    || document.getElementById('confirmBackdrop').classList.contains('open'));
}

const status = (page) => page.textContent('#ioStatus');
const isError = (page) => page.$eval('#ioStatus', (el) => el.classList.contains('error'));
const header = (page) => page.evaluate(() => document.getElementById('setTag').textContent);

describe('the one-list import', () => {
  const cases = [
    { name: 'a bare array', file: slopes(3), message: 'Импортировано: 3 скат(ов).', error: false },
    { name: 'an exchange file', file: { exportedAt: 'x', nextId: 3, polygons: slopes(2) }, message: 'Импортировано: 2 скат(ов).', error: false },
    { name: 'only zero-size slopes', file: [zeroSize], message: 'Импортировано: 0 скат(ов). Пропущено скатов нулевого размера: 1 — проверьте выгрузку.', error: true },
    { name: 'zero-size beside good ones', file: [zeroSize, ...slopes(1)], message: 'Импортировано: 1 скат(ов). Пропущено скатов нулевого размера: 1 — проверьте выгрузку.', error: true },
    { name: 'more than the set holds', file: slopes(53), message: 'Импортировано: 50 скат(ов). Лимит в 50 достигнут — 3 пропущено.', error: true },
    { name: 'an empty list', file: [], message: 'Импортировано: 0 скат(ов).', error: true },
    { name: 'text that is not JSON', file: '[{', message: 'Не удалось прочитать файл — проверьте, что это корректный JSON-экспорт.', error: true },
    { name: 'a shape of no kind', file: { polygons: 'x' }, message: 'Не удалось прочитать файл — проверьте, что это корректный JSON-экспорт.', error: true },
    // Without the text vertex the quad would come in as a triangle.
    { name: 'an outline with a vertex that is no number', file: [{ points: [{ x: 0, y: 0 }, { x: '4', y: 0 }, { x: 4, y: 3 }, { x: 0, y: 3 }] }], message: 'Импортировано: 0 скат(ов). Пропущено скатов с неверными координатами: 1.', error: true },
    // A project file reads true as 1 and says so; an import takes numbers only.
    { name: 'an outline with a vertex true beside a good one', file: [{ points: [{ x: 0, y: 0 }, { x: true, y: 0 }, { x: 4, y: 3 }] }, ...slopes(1)], message: 'Импортировано: 1 скат(ов). Пропущено скатов с неверными координатами: 1.', error: true },
    { name: 'openings outside their slope or over another', file: [{ points: ring(5, 5), holes: [ring(10, 10, -2), ring(1, 1, 1), ring(1, 1, 1.5)] }], message: 'Импортировано: 1 скат(ов). Пропущено вырезов, которые выходят за пределы ската, пересекаются с другими или сами с собой: 2.', error: true },
    { name: 'openings beyond the letters of a slope', file: [{ points: ring(20, 20), holes: Array.from({ length: 53 }, (_, i) => ring(0.5, 0.5, 1 + (i % 17)).map((p) => ({ x: p.x, y: p.y + 1 + Math.floor(i / 17) }))) }], message: 'Импортировано: 1 скат(ов). Пропущено вырезов сверх 50 на скат: 3.', error: true },
    // Gone round twice, the outline gave 24 m² for a 4 × 3 m slope and no sheets.
    { name: 'only an outline gone round twice', file: [{ points: [...ring(4, 3), ...ring(4, 3)] }], message: 'Импортировано: 0 скат(ов). Пропущено скатов, у которых стороны контура пересекаются: 1.', error: true },
    { name: 'an opening gone round four times', file: [{ points: ring(5, 5), holes: [[...ring(1, 1, 1), ...ring(1, 1, 1), ...ring(1, 1, 1), ...ring(1, 1, 1)]] }], message: 'Импортировано: 1 скат(ов). Пропущено вырезов, которые выходят за пределы ската, пересекаются с другими или сами с собой: 1.', error: true },
    { name: 'nesting beyond 64 levels', file: `[${'['.repeat(70)}${']'.repeat(70)}]`, message: 'Не удалось прочитать файл — проверьте, что это корректный JSON-экспорт.', error: true },
  ];
  for (const c of cases) {
    test(c.name, async () => {
      const { page, host } = await openPage();
      await pick(page, 'fileImport', c.file);
      assert.equal(await status(page), c.message);
      assert.equal(await isError(page), c.error);
      assert.deepEqual(host.errors, []);
    });
  }

  test('the plug-in input names the updated plug-in for zero-size faces', async () => {
    const { page } = await openPage();
    await pick(page, 'fileImportSketchup', [zeroSize]);
    assert.equal(await status(page), 'Импортировано из SketchUp: 0 скат(ов). Пропущено скатов нулевого размера: 1 — проверьте выгрузку (горизонтальные грани выгружаются только обновлённым плагином).');
  });

  test('an export re-imported gives the same outlines and openings', async () => {
    const { page, host } = await openPage();
    const withHole = { points: ring(6, 4), holes: [[{ x: 1, y: 1 }, { x: 2, y: 1 }, { x: 2, y: 2 }]] };
    await pick(page, 'fileImport', [withHole, ...slopes(1)]);
    host.answerDialog(host.path('out.json'));
    await page.evaluate(() => document.querySelector('[data-cmd="exportSkaty"]').click());
    await waitForStatus(page, 'Файл сохранён: out.json');
    assert.match(host.dialogs.at(-1).options.defaultPath, /^polygons_\d{4}-\d\d-\d\d-\d\d-\d\d-\d\d\.json$/);
    const exported = JSON.parse(await host.readFile('out.json'));
    assert.equal(exported.nextId, 3);
    assert.deepEqual(exported.polygons.map((p) => p.id), [1, 2]);
    assert.deepEqual(exported.polygons[0].holes, [{ label: 'b', points: withHole.holes[0] }]);
    assert.match(await host.readFile('out.json'), /^{\n {2}"exportedAt": /);
  });
});

describe('the two-set import', () => {
  const twoSets = (a, b) => ({ sets: [{ polygons: slopes(a) }, { polygons: slopes(b) }] });

  test('fills both empty sets without a question', async () => {
    const { page } = await openPage();
    await pick(page, 'fileImportSketchup', twoSets(2, 3));
    assert.equal(await status(page), 'Импортировано из SketchUp: набор 1 — 2 ската, набор 2 — 3 ската.');
    assert.equal(await isError(page), false);
    assert.equal(await header(page), '· Набор 1');
    await page.click('.mat-set[data-set="1"] input');
    assert.equal(await header(page), '· Набор 2');
  });

  test('asks about busy sets; Заменить replaces, Добавить adds', async () => {
    const { page } = await openPage();
    await pick(page, 'fileImport', twoSets(1, 21));
    await pick(page, 'fileImport', twoSets(11, 0));
    assert.equal(await page.textContent('#confirmTitle'), 'Импорт наборов');
    assert.equal(await page.innerHTML('#confirmText'), 'В файле: набор 1 — 11 скатов.<br>Сейчас в наборе 1 уже 1 скат.<br><br>Заменить скаты этого набора скатами из файла или добавить их к уже имеющимся?');
    await page.click('#confirmYes');
    assert.equal(await status(page), 'Импортировано: набор 1 — 11 скатов. Прежние скаты этих наборов заменены.');
    await pick(page, 'fileImport', twoSets(2, 30));
    assert.match(await page.innerHTML('#confirmText'), /^В файле: набор 1 — 2 ската, набор 2 — 30 скатов\.<br>Сейчас в наборе 1 уже 11 скатов, в наборе 2 уже 21 скат\.<br><br>Заменить скаты этих наборов/);
    await page.click('#confirmAlt');
    assert.equal(await status(page), 'Импортировано: набор 1 — 2 ската, набор 2 — 29 скатов. Лимит в 50 скатов на набор достигнут — 1 пропущено.');
    assert.equal(await isError(page), true);
  });

  test('counts what it leaves out of both sets together', async () => {
    const { page } = await openPage();
    const twice = { points: [...ring(4, 3), ...ring(4, 3)] };
    await pick(page, 'fileImport', { sets: [{ polygons: [twice, ...slopes(1)] }, { polygons: [twice, zeroSize] }] });
    assert.equal(await status(page), 'Импортировано: набор 1 — 1 скат, набор 2 — 0 скатов.'
      + ' Пропущено скатов нулевого размера: 1. Пропущено скатов, у которых стороны контура пересекаются: 2.');
    assert.equal(await isError(page), true);
  });

  test('Отмена imports nothing', async () => {
    const { page } = await openPage();
    await pick(page, 'fileImport', twoSets(1, 0));
    await pick(page, 'fileImport', twoSets(1, 0));
    await page.click('#confirmNo');
    assert.equal(await status(page), '');
    assert.equal(await page.$eval('#confirmBackdrop', (el) => el.classList.contains('open')), false);
  });
});

describe('an import picked from the menu', () => {
  test('that brings a set in empty reports in the error look', async () => {
    const { page } = await openPage();
    await page.click('.mb-menu:has([data-cmd="importSkaty"]) .mb-top');
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.click('[data-cmd="importSkaty"]')]);
    const file = { sets: [{ polygons: slopes(2) }, { polygons: [zeroSize] }] };
    await chooser.setFiles({ name: 'skaty.json', mimeType: 'application/json', buffer: Buffer.from(JSON.stringify(file)) });
    await page.waitForFunction(() => document.getElementById('ioStatus').textContent !== '');
    assert.equal(await status(page), 'Импортировано: набор 1 — 2 ската, набор 2 — 0 скатов. Пропущено скатов нулевого размера: 1.');
    assert.equal(await isError(page), true);
  });
});

// A file of slopes padded with spaces to `bytes`: read, it would bring one slope in.
const paddedTo = (bytes) => {
  const text = JSON.stringify(slopes(1));
  return text + ' '.repeat(bytes - text.length);
};
const CAP = 8 * 1024 * 1024;

describe('files over the size cap', () => {
  const cases = [
    { name: 'a file one byte over 8 MB is refused unread', input: 'fileImport', bytes: CAP + 1, message: 'Не удалось импортировать скаты: файл больше 8 МБ.', slopes: 0, reads: 0 },
    { name: 'the plug-in input refuses it the same way', input: 'fileImportSketchup', bytes: CAP + 1, message: 'Не удалось импортировать скаты: файл больше 8 МБ.', slopes: 0, reads: 0 },
    { name: 'a file of exactly 8 MB is imported', input: 'fileImport', bytes: CAP, message: 'Импортировано: 1 скат(ов).', slopes: 1, reads: 1 },
  ];
  for (const c of cases) {
    test(c.name, async () => {
      const { page, host } = await openPage();
      await page.evaluate(() => {
        const read = Blob.prototype.text;
        window.__textReads = 0;
        Blob.prototype.text = function counted() {
          window.__textReads += 1;
          return read.call(this);
        };
      });
      await pick(page, c.input, paddedTo(c.bytes));
      assert.equal(await status(page), c.message);
      assert.equal(await isError(page), c.slopes === 0);
      assert.equal((await page.evaluate(() => window.tarvexPage.slopes())).length, c.slopes);
      assert.equal(await page.evaluate(() => window.__textReads), c.reads);
      assert.deepEqual(host.errors, []);
    });
  }
});
