// The print window, the print job and the pictures, clicked as a person would. The set on
// screen is put into the page's working state the way a loaded project puts it there, by
// a page built with one more step after its start.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtemp, readdir, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pageWithEntry, openEntryPage } from './harness/entry-page.mjs';
import { startBrowser } from './harness/index.mjs';
import { waitForStatus } from './harness/status-lines.mjs';

// The real page start, then the set that the test puts on window.__printSet; the test may
// replace the set later, as opening another project does.
const ENTRY = `
import '../src/main.js';
import { slopes } from '../src/state/slopes.js';
import { layout } from '../src/state/layout.js';
window.__applySet = (set) => {
  slopes.polygons = set.polygons;
  Object.assign(layout, { layoutMaterial: set.material, layoutGroupKey: set.groupKey, layoutState: set.layoutState, computedSkaty: new Set(set.computed) });
};
window.__showLayout = (id) => Object.assign(layout, { appMode: 'layout', layoutSkatId: id });
if (window.__printSet) window.__applySet(window.__printSet);
`;

const material = { id: 'm1', name: 'Профнастил <С-21>', usefulWidth: 1, fullWidth: 1.051, lmax: 6, lmin: 0.5, overlap: 0.2, eaveOverhang: 0.05, rounding: 0.05, direction: 'left_to_right' };
const rect = (id, w, h) => ({ id, color: '#d6a24c', points: [{ x: 0, y: 0 }, { x: w, y: 0 }, { x: w, y: h }, { x: 0, y: h }] });
// Slope 1 is wide (a landscape page), slope 2 is not calculated, slope 3 is tall (portrait)
// and has an opening whose label came from a crafted file.
const SET = {
  polygons: [rect(1, 8, 3), rect(2, 2, 2), { ...rect(3, 3, 5), holes: [{ label: '<i>x</i>', points: [{ x: 1, y: 1 }, { x: 2, y: 1 }, { x: 2, y: 2 }, { x: 1, y: 2 }] }] }],
  material,
  groupKey: 'profnastil',
  computed: [1, 3],
  layoutState: {},
};
// With one sheet to a slope of 1 × 1 m the slope pages stay cheap.
const manySlopes = (n, w = 3, h = 2) => ({ ...SET, polygons: Array.from({ length: n }, (_, i) => rect(i + 1, w, h)), computed: Array.from({ length: n }, (_, i) => i + 1) });
const ids = (from, to) => Array.from({ length: to - from + 1 }, (_, i) => String(from + i));

let browser;
let html;
before(async () => {
  [browser, html] = await Promise.all([startBrowser(), pageWithEntry(ENTRY)]);
});
after(() => browser.close());

const openWith = (set) => openEntryPage(browser, html, 'print-test.html', (s) => { window.__printSet = s; }, set);

async function openPrintFromMenu(page) {
  await page.click('#menubar .mb-menu:first-child .mb-top');
  await page.click('#menubar [data-cmd="print"]');
  await page.waitForSelector('#prBackdrop.open');
}

const rows = (page) => page.$$eval('#prList .pr-row', (list) => list.map((row) => ({
  title: row.querySelector('.nm').textContent,
  note: row.querySelector('.note')?.textContent ?? '',
  off: row.classList.contains('off'),
  checked: row.querySelector('input').checked,
  active: row.classList.contains('active'),
})));
const label = (page) => page.textContent('#prLabel');

// The host's dialog calls arrive over the binding, after the click that made them.
async function dialogsAsked(host, count) {
  for (let tries = 0; tries < 200 && host.dialogs.length < count; tries += 1) await new Promise((resolve) => setTimeout(resolve, 25));
  assert.equal(host.dialogs.length, count);
}

// The page printed as Chromium prints it to a PDF file: the size of every sheet (pt) and its text.
async function printedPdf(page) {
  const folder = await mkdtemp(join(tmpdir(), 'tarvex-pdf-'));
  try {
    const pdf = join(folder, 'job.pdf');
    await writeFile(pdf, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
    const info = execFileSync('pdfinfo', ['-f', '1', '-l', '1000', pdf], { encoding: 'utf8' });
    const sizes = [...info.matchAll(/^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+)/gm)].map(([, w, h]) => [Math.round(w), Math.round(h)]);
    const texts = execFileSync('pdftotext', [pdf, '-'], { encoding: 'utf8' }).split('\f').slice(0, sizes.length).map((text) => text.trim());
    return { sizes, texts };
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

// Width and height of a PNG file from its header.
const pngSize = (bytes) => [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];

// The bill's sheets in the preview: the height of each on paper (mm), the first cells of its
// slope table's rows, whether it has the table's header, and its footer's text.
const previewSheets = (page) => page.$$eval('#prView .pr-paper > section', (list) => list.map((section) => ({
  mm: section.offsetHeight / (96 / 25.4),
  rows: [...section.querySelectorAll('.sp-table tbody tr')].map((row) => row.cells[0].textContent),
  header: section.querySelector('.sp-table thead') !== null,
  foot: section.querySelector('.sp-foot')?.textContent ?? '',
})));
const PORTRAIT_CONTENT_MM = 297 - 2 * 12;

// The first and the last row of a PNG picture that hold ink, in millimetres of an A4 portrait sheet.
const inkRows = (page, bytes) => page.evaluate(async (base64) => {
  const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
  const canvas = new OffscreenCanvas(image.width, image.height);
  const context = canvas.getContext('2d');
  context.drawImage(image, 0, 0);
  const { data } = context.getImageData(0, 0, image.width, image.height);
  const inked = (y) => {
    for (let x = 0; x < image.width; x += 1) if (data[(y * image.width + x) * 4] < 128) return true;
    return false;
  };
  let [top, bottom] = [0, image.height - 1];
  while (top < image.height && !inked(top)) top += 1;
  while (bottom > top && !inked(bottom)) bottom -= 1;
  return [top, bottom + 1].map((y) => (y / image.height) * 297);
}, bytes.toString('base64'));

// How a button looks: a disabled one is faded and refuses the pointer.
const DISABLED = { opacity: '0.45', cursor: 'not-allowed' };
const ENABLED = { opacity: '1', cursor: 'pointer' };
const looks = (page, selectors) => page.evaluate((list) => list.map((selector) => {
  const style = getComputedStyle(document.querySelector(selector));
  return { opacity: style.opacity, cursor: style.cursor };
}), selectors);

describe('the print window', () => {
  test('lists the pages, greys an uncalculated slope, previews and turns pages', async () => {
    const { page, host } = await openWith(SET);
    await openPrintFromMenu(page);
    assert.deepEqual(await rows(page), [
      { title: 'Спецификация', note: '', off: false, checked: true, active: true },
      { title: 'Скат №1', note: '', off: false, checked: true, active: false },
      { title: 'Скат №2', note: 'не рассчитан', off: true, checked: false, active: false },
      { title: 'Скат №3', note: '', off: false, checked: true, active: false },
    ]);
    assert.equal(await page.textContent('#prCount'), 'Отмечено страниц: 3');
    assert.equal(await label(page), 'Спецификация · лист 1 из 3');
    assert.equal(await page.isDisabled('#prPrev'), true);

    await page.keyboard.press('ArrowRight');
    assert.equal(await label(page), 'Скат №1 · лист 2 из 3');
    assert.equal(await page.getAttribute('#prView .pr-paper', 'class'), 'pr-paper pr-land');
    await page.keyboard.press('ArrowRight'); // the greyed slope 2 is skipped
    assert.equal(await label(page), 'Скат №3 · лист 3 из 3');
    assert.equal(await page.isDisabled('#prNext'), true);
    await page.keyboard.press('ArrowRight');
    assert.equal(await label(page), 'Скат №3 · лист 3 из 3');

    // The preview fits the paper in the view.
    const [fit, view] = await Promise.all([page.$eval('#prView .pr-fit', (e) => e.getBoundingClientRect().toJSON()), page.$eval('#prView', (e) => e.getBoundingClientRect().toJSON())]);
    assert.ok(fit.height <= view.height - 27 && fit.width <= view.width - 27);

    // A crafted opening label stays text in the drawing and the footer.
    assert.equal(await page.$('#prView .pp i'), null);
    assert.ok((await page.textContent('#prView .pp-draw')).includes('<i>x</i>1'));
    assert.ok((await page.textContent('#prView .pp-foot .sides')).includes('<i>x</i>1 = 1.000'));
    assert.equal(await page.textContent('#prView .pp-head .r b'), 'Профнастил <С-21>');

    await page.click('#prList .pr-row:nth-child(4) input');
    assert.equal(await label(page), 'Скат №3 — не отмечена, печататься не будет');
    assert.equal(await page.textContent('#prCount'), 'Отмечено страниц: 2');
    await page.click('#prList .pr-row:nth-child(3)'); // greyed: nothing happens
    assert.equal(await label(page), 'Скат №3 — не отмечена, печататься не будет');

    assert.deepEqual(await looks(page, ['#prPrint', '#prImages']), [ENABLED, ENABLED]);
    await page.click('#prNone');
    assert.equal(await page.textContent('#prCount'), 'Не отмечено ни одной страницы');
    assert.equal(await page.isDisabled('#prPrint'), true);
    assert.equal(await page.isDisabled('#prImages'), true);
    assert.deepEqual(await looks(page, ['#prPrint', '#prImages', '#prReq']), [DISABLED, DISABLED, ENABLED]);
    await page.keyboard.press('Escape');
    assert.equal(await page.$('#prBackdrop.open'), null);
    assert.equal(await page.innerHTML('#prView'), '');
    assert.deepEqual(host.errors, []);
  });

  test('«‹» greyed on the first page leaves the focus in the window, and Tab goes on from it', async () => {
    const { page } = await openWith(SET);
    await openPrintFromMenu(page);
    const focused = () => page.evaluate(() => document.activeElement.id || document.activeElement.className);
    const focusSettles = (want) => page.waitForFunction((w) => (document.activeElement.id || document.activeElement.className) === w, want);
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    for (let i = 0; i < 12 && (await focused()) !== 'prPrev'; i += 1) await page.keyboard.press('Tab');
    assert.equal(await focused(), 'prPrev');
    await page.keyboard.press('Enter');
    assert.equal(await label(page), 'Скат №1 · лист 2 из 3');
    await page.keyboard.press('Space');
    assert.equal(await label(page), 'Спецификация · лист 1 из 3');
    assert.equal(await page.isDisabled('#prPrev'), true);
    await focusSettles('modal pr-modal');
    await page.keyboard.press('Enter'); // on the window's box: nothing
    assert.equal(await label(page), 'Спецификация · лист 1 из 3');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'prNext');
    await page.keyboard.press('Enter');
    assert.equal(await label(page), 'Скат №1 · лист 2 из 3');

    // By the mouse as well; the arrow keys still turn the pages.
    await page.click('#prPrev');
    assert.equal(await label(page), 'Спецификация · лист 1 из 3');
    await focusSettles('modal pr-modal');
    await page.keyboard.press('ArrowRight');
    assert.equal(await label(page), 'Скат №1 · лист 2 из 3');
    await page.keyboard.press('Escape');
    assert.equal(await page.$('#prBackdrop.open'), null);
  });

  test('the layout bar prints only the slope on screen', async () => {
    const { page } = await openWith(SET);
    await page.evaluate(() => { window.__showLayout(3); document.getElementById('btnPrintLayout').click(); });
    await page.waitForSelector('#prBackdrop.open');
    assert.deepEqual((await rows(page)).map((r) => r.checked), [false, false, false, true]);
    assert.equal(await label(page), 'Скат №3 · лист 1 из 1');
    await page.click('#prList .pr-row:nth-child(1) input');
    await page.click('#prList .pr-row:nth-child(4)');
    assert.equal(await label(page), 'Скат №3 · лист 2 из 2');
  });

  test('without a material only the bill of materials can be ticked', async () => {
    const { page } = await openWith({ ...SET, material: null });
    await page.evaluate(() => document.getElementById('btnResPrint').click()); // the results block of the layout screen
    assert.deepEqual((await rows(page)).map((r) => [r.off, r.note]), [[false, ''], [true, 'не рассчитан'], [true, 'не рассчитан'], [true, 'не рассчитан']]);
    assert.equal(await page.textContent('#prCount'), 'Отмечено страниц: 1');
  });
});

describe('the print job', () => {
  test('fills the print sheet in list order, and Chromium prints each page in its own orientation', async () => {
    const { page } = await openWith(SET);
    await page.evaluate(() => { window.__printed = []; window.print = () => window.__printed.push(document.getElementById('printSheet').innerHTML); });
    await openPrintFromMenu(page);
    await page.click('#prPrint');
    assert.equal(await page.evaluate(() => window.__printed.length), 1);
    const sections = await page.$$eval('#printSheet > section', (list) => list.map((s) => [s.className, (s.querySelector('.num') ?? s.querySelector('.sp-foot')).textContent]));
    assert.deepEqual(sections.map(([cls]) => cls), ['pg pg-port', 'pg pp pg-land', 'pg pp pg-port']);
    assert.match(sections[0][1], /Лист 1 из 3$/);
    assert.deepEqual(sections.slice(1).map(([, caption]) => caption), ['Лист 2 из 3', 'Лист 3 из 3']);

    assert.deepEqual((await printedPdf(page)).sizes, [[595, 842], [842, 595], [595, 842]]);
  });

  test('the bill-of-materials window prints its page through the same job', async () => {
    const { page } = await openWith(SET);
    await page.evaluate(() => { window.__printed = 0; window.print = () => { window.__printed += 1; }; });
    await page.click('#menubar .mb-menu:first-child .mb-top');
    await page.click('#menubar [data-cmd="spec"]');
    await page.click('#specPrint');
    assert.equal(await page.evaluate(() => window.__printed), 1);
    assert.deepEqual(await page.$$eval('#printSheet > section', (list) => list.map((s) => s.className)), ['pg pg-port']);
  });
});

describe('the end of a print job', () => {
  const lines = (page, id) => page.evaluate((ids) => ids.map((i) => {
    const line = document.getElementById(i);
    return [line.textContent, line.classList.contains('error')];
  }), [id, 'ioStatus']);

  test('is said in the window that printed and on the main status line', async () => {
    const { page, host } = await openWith(SET);
    await page.evaluate(() => { window.print = () => {}; });
    await openPrintFromMenu(page);
    await page.click('#prPrint');
    for (const [end, text, isError] of [
      [{ file: '/home/иван/Заказ.pdf' }, 'PDF сохранён: /home/иван/Заказ.pdf', false],
      [{ printer: 'Офис' }, 'Задание печати отправлено на принтер: Офис', false],
      [{ printer: '' }, 'Задание печати отправлено на принтер.', false],
      [{ error: 'Permission denied (os error 13)' }, 'Не удалось напечатать: Permission denied (os error 13)', true],
      [{ error: 'принтер не принимает задания. (lp: Destination "Bogus" is not accepting jobs.)', printer: 'Bogus' },
        'Не удалось напечатать на принтере «Bogus»: принтер не принимает задания. (lp: Destination "Bogus" is not accepting jobs.)', true],
    ]) {
      assert.equal(await host.emit('print-finished', end), 1);
      assert.deepEqual(await lines(page, 'prStatus'), [[text, isError], [text, isError]], text);
    }
    await page.click('#prClose');

    await page.click('#menubar .mb-menu:first-child .mb-top');
    await page.click('#menubar [data-cmd="spec"]');
    assert.equal(await page.textContent('#specStatus'), '');
    await page.click('#specPrint');
    await host.emit('print-finished', { error: 'lp: Forbidden' });
    assert.deepEqual(await lines(page, 'specStatus'), [['Не удалось напечатать: lp: Forbidden', true], ['Не удалось напечатать: lp: Forbidden', true]]);
    // The next opening starts with a clean line.
    await page.click('#specClose');
    await page.click('#menubar .mb-menu:first-child .mb-top');
    await page.click('#menubar [data-cmd="spec"]');
    assert.deepEqual((await lines(page, 'specStatus'))[0], ['', false]);
  });

  test('pages that cannot be measured are said at the opening, and nothing is offered to print', async () => {
    const { page, host } = await openWith(SET);
    // The margins of the portrait sheet stand in a style sheet of another origin, whose rules
    // the page may not read.
    await page.route('https://styles.invalid/**', (route) => route.fulfill({ body: '@page port { margin: 12mm; }', contentType: 'text/css' }));
    await page.evaluate(() => new Promise((resolve, reject) => {
      for (const sheet of document.styleSheets) {
        const at = [...sheet.cssRules].findIndex((rule) => rule instanceof CSSPageRule && rule.selectorText === 'port');
        if (at >= 0) sheet.deleteRule(at);
      }
      const link = Object.assign(document.createElement('link'), { rel: 'stylesheet', href: 'https://styles.invalid/print.css' });
      link.onload = resolve;
      link.onerror = reject;
      document.head.append(link);
    }));
    await openPrintFromMenu(page);
    assert.equal(await page.textContent('#prStatus'), 'Не удалось подготовить страницы к печати: '
      + 'в стилях страницы нет полей книжного листа (не читаются стили https://styles.invalid/print.css)');
    assert.equal(await page.getAttribute('#prStatus', 'class'), 'status error');
    assert.deepEqual([await page.isDisabled('#prPrint'), await page.isDisabled('#prImages')], [true, true]);
    assert.deepEqual(host.errors, []);
  });
});

describe('a bill of materials longer than a sheet', () => {
  test('is counted, captioned, previewed and printed as the sheets it takes', async () => {
    const { page, host } = await openWith(manySlopes(30, 1, 1));
    await page.evaluate(() => { window.print = () => {}; });
    await openPrintFromMenu(page);
    assert.equal(await page.textContent('#prCount'), 'Отмечено страниц: 32');
    assert.equal(await label(page), 'Спецификация · лист 1–2 из 32');
    const sheets = await previewSheets(page);
    assert.equal(sheets.length, 2);
    assert.deepEqual(sheets.flatMap((sheet) => sheet.rows), [...ids(1, 30), 'Итого']);
    for (const sheet of sheets) assert.ok(sheet.mm <= PORTRAIT_CONTENT_MM, `a sheet of ${sheet.mm} mm`);
    assert.deepEqual(sheets.map((sheet) => sheet.foot.replace(/^.* · (Лист)/, '$1')), ['', 'Лист 1–2 из 32']);
    // Both sheets lie side by side in the view.
    const boxes = await page.$$eval('#prView .pr-fit', (list) => list.map((fit) => fit.getBoundingClientRect().toJSON()));
    const view = await page.$eval('#prView', (e) => e.getBoundingClientRect().toJSON());
    assert.ok(boxes[0].right < boxes[1].left && boxes[0].left >= view.left && boxes[1].right <= view.right);

    await page.keyboard.press('ArrowRight');
    assert.equal(await label(page), 'Скат №1 · лист 3 из 32');
    await page.click('#prList .pr-row:last-child');
    assert.equal(await label(page), 'Скат №30 · лист 32 из 32');

    await page.click('#prPrint');
    const { sizes, texts } = await printedPdf(page);
    assert.equal(sizes.length, 32);
    assert.deepEqual(sizes.slice(0, 2), [[595, 842], [595, 842]]);
    assert.match(texts[0], /^Заказ №1/);
    assert.match(texts[1], / · Лист 1–2 из 32$/);
    assert.deepEqual([texts[2], texts[31]].map((text) => text.split('\n').at(-1)), ['Лист 3 из 32', 'Лист 32 из 32']);

    // The bill alone, then the slopes alone.
    await page.click('#prNone');
    await page.click('#prList .pr-row:nth-child(1) input');
    assert.deepEqual([await page.textContent('#prCount'), await label(page)], ['Отмечено страниц: 2', 'Спецификация · лист 1–2 из 2']);
    await page.click('#prAll');
    await page.click('#prList .pr-row:nth-child(1) input');
    assert.equal(await page.textContent('#prCount'), 'Отмечено страниц: 30');
    assert.equal(await label(page), 'Спецификация — не отмечена, печататься не будет');
    assert.equal((await previewSheets(page)).length, 2);
    assert.deepEqual(host.errors, []);
  });

  test('is counted again when new requisites lengthen it', async () => {
    const { page } = await openWith(manySlopes(20, 1, 1));
    await openPrintFromMenu(page);
    assert.equal(await page.textContent('#prCount'), 'Отмечено страниц: 21');
    await page.click('#prReq');
    await page.fill('#reqCustomer', 'Товарищество собственников жилья «Кровельщик» '.repeat(12));
    await page.click('#reqOk');
    assert.equal(await page.textContent('#prCount'), 'Отмечено страниц: 22');
    assert.equal(await label(page), 'Спецификация · лист 1–2 из 22');
  });

  test('a head taller than a sheet is cut at the sheet\'s foot, so the sheets stay as counted', async () => {
    const { page } = await openWith(manySlopes(1, 1, 1));
    await page.evaluate(() => { window.print = () => {}; });
    await openPrintFromMenu(page);
    await page.click('#prReq');
    await page.fill('#reqCustomer', 'Кровельщик '.repeat(3000));
    await page.click('#reqOk');
    assert.equal(await page.textContent('#prCount'), 'Отмечено страниц: 3');
    const sheets = await previewSheets(page);
    assert.equal(sheets.length, 2);
    assert.ok(sheets[0].mm > PORTRAIT_CONTENT_MM - 2 && sheets[0].mm <= PORTRAIT_CONTENT_MM, `a first sheet of ${sheets[0].mm} mm`);
    await page.click('#prPrint');
    assert.equal((await printedPdf(page)).sizes.length, 3);
  });
});

describe('pictures', () => {
  // A folder that holds an older picture of the bill of materials: the save stops at the question.
  async function saveOverAnOldPicture() {
    const opened = await openWith(SET);
    await opened.host.writeFile('Спецификация.png', 'old');
    await openPrintFromMenu(opened.page);
    opened.host.answerDialog(opened.host.folder);
    await opened.page.click('#prImages');
    await opened.page.waitForSelector('#confirmBackdrop.open');
    return opened;
  }

  test('asks before replacing, writes nothing on a refusal and every ticked page on a yes', async () => {
    const { page, host } = await saveOverAnOldPicture();
    assert.equal(await page.textContent('#confirmTitle'), 'Файлы уже есть');
    assert.equal(await page.textContent('#confirmText'), 'В выбранной папке уже есть файл с таким именем: Спецификация.png.Заменить?');
    await page.click('#confirmNo');
    assert.equal(await page.textContent('#prStatus'), 'Сохранение отменено.');
    assert.equal(await host.readFile('Спецификация.png'), 'old');
    assert.equal(await page.isDisabled('#prImages'), false);

    host.answerDialog([`${host.folder}/`]);
    await page.click('#prImages');
    await page.click('#confirmYes');
    await page.waitForFunction(() => document.getElementById('prStatus').textContent.startsWith('Сохранено'), null, { timeout: 30000 });
    assert.equal(await page.textContent('#prStatus'), `Сохранено картинок: 3 — ${host.folder}/`);
    assert.deepEqual(await waitForStatus(page, 'Сохранено'), [`Сохранено картинок: 3 — ${host.folder}/`, false]);
    assert.deepEqual(host.dialogs.at(-1).options, { directory: true, multiple: false, title: 'Папка для картинок' });
    const written = host.invocations.filter((i) => i.command === 'write_base64_file').map((i) => i.args.path);
    assert.deepEqual(written, ['Спецификация.png', 'Скат №1.png', 'Скат №3.png'].map((name) => `${host.folder}/${name}`));
    assert.deepEqual(pngSize(await host.readFile('Спецификация.png', null)), [1984, 2806]);
    assert.deepEqual(pngSize(await host.readFile('Скат №1.png', null)), [2806, 1984]);
    assert.deepEqual(pngSize(await host.readFile('Скат №3.png', null)), [1984, 2806]);
    assert.deepEqual(host.errors, []);
  });

  test('a long bill of materials gives one picture per sheet', async () => {
    const { page, host } = await openWith(manySlopes(50));
    await openPrintFromMenu(page);
    await page.click('#prNone');
    await page.click('#prList .pr-row:nth-child(1) input');
    host.answerDialog(host.folder);
    await page.click('#prImages');
    await page.waitForFunction(() => document.getElementById('prStatus').textContent.startsWith('Сохранено'), null, { timeout: 30000 });
    const names = (await readdir(host.folder)).sort();
    assert.deepEqual(names, ['Спецификация (2).png', 'Спецификация.png']);
    for (const name of names) assert.deepEqual(pngSize(await host.readFile(name, null)), [1984, 2806]);
    // The pictures are the preview's sheets: the second goes on with the slope table under its
    // header, and each holds its sheet from the top margin down to its end.
    const sheets = await previewSheets(page);
    assert.deepEqual(sheets.map((sheet) => sheet.header), [true, true]);
    assert.deepEqual(sheets.flatMap((sheet) => sheet.rows), [...ids(1, 50), 'Итого']);
    assert.ok(sheets[1].rows.length > 1 && sheets[1].rows.length < 50);
    for (const [i, name] of ['Спецификация.png', 'Спецификация (2).png'].entries()) {
      const [top, bottom] = await inkRows(page, await host.readFile(name, null));
      assert.ok(Math.abs(top - 12) < 1.5, `${name}: ink from ${top} mm`);
      assert.ok(Math.abs(bottom - (12 + sheets[i].mm)) < 3, `${name}: ink to ${bottom} mm, its sheet to ${12 + sheets[i].mm} mm`);
    }
  });

  test('a project opened during a save leaves the pictures of the ticked pages, and one save runs at a time', async () => {
    const { page, host } = await openWith(SET);
    await openPrintFromMenu(page);
    await page.click('#prList .pr-row:nth-child(1) input'); // slopes 1 and 3 only
    // The writes wait until the test lets them through.
    await page.evaluate(() => {
      const invoke = window.tarvexHost.core.invoke;
      const gate = new Promise((resolve) => { window.__letWritesThrough = resolve; });
      window.tarvexHost.core.invoke = async (command, args) => {
        if (command === 'write_base64_file') await gate;
        return invoke(command, args);
      };
    });
    host.answerDialog(host.folder);
    await page.click('#prImages');
    await page.waitForFunction(() => document.getElementById('prStatus').textContent.startsWith('Готовлю картинки: 1 из 2'));
    await page.click('#prClose');
    await page.evaluate(() => window.__applySet({ polygons: [], material: null, groupKey: '', layoutState: {}, computed: [] }));
    await openPrintFromMenu(page);
    assert.equal(await page.isDisabled('#prImages'), true);
    await page.evaluate(() => document.getElementById('prImages').click());
    await page.evaluate(() => window.__letWritesThrough());
    assert.deepEqual(await waitForStatus(page, 'Сохранено'), [`Сохранено картинок: 2 — ${host.folder}`, false]);
    assert.deepEqual((await readdir(host.folder)).sort(), ['Скат №1.png', 'Скат №3.png']);
    assert.deepEqual(pngSize(await host.readFile('Скат №1.png', null)), [2806, 1984]);
    assert.equal(host.dialogs.length, 1);
  });

  test('a replace question dropped for another question does not lock the key', async () => {
    const { page, host } = await saveOverAnOldPicture();
    await page.evaluate(() => window.tarvexPage.askConfirm('Другой вопрос', () => {}));
    await page.click('#confirmNo');
    assert.equal(await page.isDisabled('#prImages'), false);
    host.answerDialog(null);
    await page.click('#prImages');
    await dialogsAsked(host, 2);
    assert.equal(await host.readFile('Спецификация.png'), 'old');
  });

  test('a file that could not be checked is asked about, and nothing is written on a refusal', async () => {
    const { page, host } = await openWith(SET);
    await host.writeFile('Спецификация.png', 'old');
    await page.evaluate(() => {
      const invoke = window.tarvexHost.core.invoke;
      window.tarvexHost.core.invoke = (command, args) => (command === 'file_exists' && args.path.endsWith('Скат №3.png')
        ? Promise.reject(new Error('Permission denied (os error 13)'))
        : invoke(command, args));
    });
    await openPrintFromMenu(page);
    host.answerDialog(host.folder);
    await page.click('#prImages');
    await page.waitForSelector('#confirmBackdrop.open');
    assert.equal(await page.textContent('#confirmText'), 'В выбранной папке уже есть файл с таким именем: Спецификация.png.'
      + 'Не удалось проверить, нет ли в выбранной папке файла с таким именем: Скат №3.png.Заменить?');
    await page.click('#confirmNo');
    assert.equal(await page.textContent('#prStatus'), 'Сохранение отменено.');
    assert.deepEqual(await readdir(host.folder), ['Спецификация.png']);
    assert.equal(await host.readFile('Спецификация.png'), 'old');
  });

  test('a failed write is reported in the error style, here and on the main status line', async () => {
    const { page, host } = await openWith(SET);
    await openPrintFromMenu(page);
    host.answerDialog(`${host.folder}/нет такой папки`);
    await page.click('#prImages');
    await page.waitForSelector('#prStatus.error', { timeout: 30000 });
    assert.match(await page.textContent('#prStatus'), /^Не удалось сохранить картинки: .+\(os error 2\)$/);
    assert.equal((await waitForStatus(page, 'Не удалось сохранить картинки'))[1], true);
    assert.equal(await page.isDisabled('#prImages'), false);

    // The next save drops the error style at once; a cancelled folder dialog keeps the text.
    const failed = await page.textContent('#prStatus');
    await page.click('#prImages');
    await dialogsAsked(host, 2);
    assert.equal(await page.getAttribute('#prStatus', 'class'), 'status');
    assert.equal(await page.textContent('#prStatus'), failed);
  });
});
