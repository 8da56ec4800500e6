// Project files as a person uses them: open, save, the unsaved mark, the recovery copy and
// projects handed over by a second launch. Every timing runs on the page clock.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { slopeOfCombOpenings } from '../../tests/wasm/bench/crafted-files.mjs';
import { WAIT_LIMIT_MS, startBrowser } from './harness/index.mjs';
import { recordStatusLines, statusLines, waitForStatus } from './harness/status-lines.mjs';

const FIXTURE = readFileSync(new URL('./fixtures/two-sets.tvp', import.meta.url), 'utf8');
const SAVED_AT = Date.parse('2026-12-17T06:00:00.000Z');
const RECOVERY_KEY = 'tarvex_recovery_v1';

const slope = (id) => ({ id, points: [{ x: 0, y: 0 }, { x: 4, y: 0 }, { x: 4, y: 3 }], color: '#d6a24c' });
const project = (fields) => JSON.stringify({ format: 'tarvex-project', version: 2, ...fields });
const square = (id, x, y, side) => ({
  id,
  color: '#d6a24c',
  points: [{ x, y }, { x: x + side, y }, { x: x + side, y: y + side }, { x, y: y + side }],
});

const CAP = 8 * 1024 * 1024;
// A project of one slope whose note pads it to `bytes` of UTF-8: letters of `filler` (two
// bytes each for Cyrillic), a character of four bytes, and "x" for what is left.
function paddedProject(bytes, filler = 'я') {
  const withNote = (note) => project({ note, sets: [{ polygons: [slope(1)] }] });
  const room = bytes - Buffer.byteLength(withNote('')) - 4;
  const count = Math.floor(room / Buffer.byteLength(filler));
  const text = withNote(`${filler.repeat(count)}😀${'x'.repeat(room - count * Buffer.byteLength(filler))}`);
  assert.equal(Buffer.byteLength(text), bytes);
  return text;
}

let browser;
before(async () => { browser = await startBrowser(); });
after(() => browser.close());

// A page on a paused clock, its files in the host's folder. The browser's storage is
// shared by its pages: each starts from empty storage unless it is to find a copy.
let current = null;
async function openPage(options = {}) {
  await current?.close();
  const opened = await browser.open({
    ...options,
    keepRecoveryCopy: options.keepStorage,
    beforeLoad: async (p) => {
      if (!options.keepStorage) await p.addInitScript(() => localStorage.clear());
      await p.clock.install({ time: SAVED_AT - 60000 });
      await options.beforeLoad?.(p);
    },
  });
  await opened.page.clock.pauseAt(SAVED_AT);
  current = opened.page;
  return opened;
}

// A copy left by the previous run of the program, in the browser's shared storage, as
// its text. The credits page shares the origin but runs none of the program's start-up.
async function leaveText(text) {
  const { page } = await browser.open({ path: 'third-party-licenses.html', waitForStart: false });
  await page.evaluate(([key, value]) => localStorage.setItem(key, value), [RECOVERY_KEY, text]);
  await page.close();
}

const leaveCopy = (copy) => leaveText(JSON.stringify(copy));

// The recovery copy in the data folder, once the page has written it through the host,
// which answers in its own time.
async function fileCopy(host) {
  for (let tries = 0; tries < 400; tries += 1) {
    try {
      return JSON.parse(readFileSync(`${host.dataFolder}/recovery-copy.json`, 'utf8'));
    } catch {
      await new Promise((resolve) => setTimeout(resolve, 25));
    }
  }
  throw new Error('no recovery copy in the data folder');
}

const status = (page) => page.textContent('#ioStatus');
const isError = (page) => page.$eval('#ioStatus', (el) => el.classList.contains('error'));
const recoveryCopy = (page) => page.evaluate((key) => localStorage.getItem(key), RECOVERY_KEY);
const header = (page) => page.evaluate(() => ({
  tag: document.getElementById('setTag').textContent,
  set1: document.getElementById('btnMatName0').textContent,
  set2: document.getElementById('btnMatName1').textContent,
}));

async function openFile(page, host, name) {
  host.answerDialog(host.path(name));
  await page.evaluate(() => {
    document.getElementById('ioStatus').textContent = '';
    document.querySelector('[data-cmd="open"]').click();
  });
  await page.waitForFunction(() => document.getElementById('ioStatus').textContent !== '');
}

async function runCommand(page, name) {
  await page.evaluate((cmd) => document.querySelector(`[data-cmd="${cmd}"]`).click(), name);
}

// The cells of the bill's total row.
async function billTotal(page) {
  await runCommand(page, 'spec');
  await page.waitForSelector('#specBackdrop.open');
  return page.$$eval('#specPaper .sp-table tbody tr', (rows) => [...rows.at(-1).children].map((c) => c.textContent));
}

describe('open and save', () => {
  test('Save as writes a reopened project byte for byte as it was stored', async () => {
    const { page, host } = await openPage({ files: { 'Дом.tvp': FIXTURE } });
    await openFile(page, host, 'Дом.tvp');
    assert.equal(await status(page), 'Открыт проект: Дом (скатов: 1)');
    assert.deepEqual(await header(page), { tag: '· Набор 2', set1: 'С-8 оцинкованный', set2: 'материал не выбран' });
    host.answerDialog(host.path('Копия'));
    await runCommand(page, 'saveAs');
    assert.deepEqual(await waitForStatus(page, 'Проект сохранён'), ['Проект сохранён: Копия.tvp', false]);
    assert.equal(await host.readFile('Копия.tvp'), FIXTURE);
    assert.equal(host.dialogs.at(-1).options.defaultPath, host.path('Дом.tvp'));
    assert.deepEqual(host.errors, []);
  });

  test('a first Save asks for a file named after the order and takes up its number', async () => {
    const { page, host } = await openPage({ files: { 'order40.tvp': project({ meta: { orderNo: 40, orderDate: '2026-01-02' }, sets: [{ polygons: [slope(1)] }] }) } });
    await page.setInputFiles('#fileImport', { name: 'skaty.json', mimeType: 'application/json', buffer: Buffer.from(JSON.stringify([slope(1)])) });
    await waitForStatus(page, 'Импортировано');
    host.answerDialog(host.path('Заказ'));
    await runCommand(page, 'save');
    assert.deepEqual(await waitForStatus(page, 'Проект сохранён'), ['Проект сохранён: Заказ.tvp', false]);
    assert.match(host.dialogs.at(-1).options.defaultPath, /^Заказ №1 от \d\d\.\d\d\.\d{4}\.tvp$/);
    assert.deepEqual(host.dialogs.at(-1).options.filters, [{ name: 'Проект Tarvex', extensions: ['tvp'] }]);
    const settings = () => page.evaluate(() => JSON.parse(localStorage.getItem('tarvex_settings_v1')).lastOrderNo);
    assert.equal(await settings(), 1);
    await openFile(page, host, 'order40.tvp');
    await runCommand(page, 'save');
    await waitForStatus(page, 'Проект сохранён: order40.tvp');
    assert.equal(await settings(), 40);
  });

  const refusals = [
    { name: 'a document of another program', file: '{"format":"other"}', message: 'Это не файл проекта Tarvex: чужой.tvp' },
    { name: 'text that is not JSON', file: '{"format":', message: 'Не удалось открыть проект: файл повреждён или не читается.' },
    { name: 'text over 8 MB', file: `{"format":"tarvex-project","sets":[],"note":"${'x'.repeat(8 * 1024 * 1024)}"}`, message: 'Не удалось открыть проект: файл больше 8 МБ.' },
    // 4.5 million letters: under the cap counted in characters, over it in bytes.
    { name: 'Cyrillic text of 9 MB', file: paddedProject(9000000), message: 'Не удалось открыть проект: файл больше 8 МБ.' },
    // The host reads none of it and says so in its own words.
    { name: 'a file past the host\'s 64 MiB', file: 'x'.repeat(64 * 1024 * 1024 + 1), message: 'Не удалось открыть проект: файл больше 8 МБ.' },
    { name: 'nesting a hundred thousand levels deep', file: `{"format":"tarvex-project","sets":${'['.repeat(100000)}${']'.repeat(100000)}}`, message: 'Не удалось открыть проект: файл повреждён или не читается.' },
    // Cutting such a set short would lose slopes or openings without a word.
    { name: 'a set of more slopes than a set holds', file: project({ sets: [{}, { polygons: Array.from({ length: 51 }, (_, i) => slope(i + 1)) }] }), message: 'Не удалось открыть проект: в наборе 2 больше 50 скатов.' },
    { name: 'a slope of more openings than a slope holds', file: project({ sets: [{ polygons: [{ ...square(1, 0, 0, 9), holes: Array.from({ length: 51 }, (_, i) => square(0, 0.5 + (i % 8), 0.5 + Math.floor(i / 8), 0.3).points) }] }] }), message: 'Не удалось открыть проект: в скате №1 набора 1 больше 50 вырезов.' },
  ];
  for (const c of refusals) {
    test(`refuses ${c.name} and keeps the open project`, async () => {
      const { page, host } = await openPage({ files: { 'Дом.tvp': FIXTURE, 'чужой.tvp': c.file } });
      await openFile(page, host, 'Дом.tvp');
      await openFile(page, host, 'чужой.tvp');
      assert.equal(await status(page), c.message);
      assert.equal(await isError(page), true);
      assert.equal(await page.textContent('#mbProject'), 'Проект: Дом');
      assert.deepEqual(host.errors, []);
    });
  }

  const readable = [
    { name: 'a first-version file opens as set 1', file: project({ version: 1, polygons: [slope(1), slope(2)] }), tag: '· Набор 1', count: 2 },
    { name: 'activeSet written as text opens set 1', file: project({ activeSet: '1', sets: [{ polygons: [slope(1)] }, { polygons: [slope(1), slope(2), slope(3)] }] }), tag: '· Набор 1', count: 1 },
    { name: 'a byte-order mark before the text', file: `\uFEFF${project({ sets: [{ polygons: [slope(1)] }] })}`, tag: '· Набор 1', count: 1 },
    { name: 'Cyrillic text of exactly 8 MB opens', file: paddedProject(CAP), tag: '· Набор 1', count: 1 },
    { name: 'ASCII text of 7.9 MB opens', file: paddedProject(7900000, 'x'), tag: '· Набор 1', count: 1 },
  ];
  for (const c of readable) {
    test(c.name, async () => {
      const { page, host } = await openPage({ files: { 'f.tvp': c.file } });
      await openFile(page, host, 'f.tvp');
      assert.equal(await status(page), `Открыт проект: f (скатов: ${c.count})`);
      assert.equal((await header(page)).tag, c.tag);
    });
  }
});

describe('the unsaved mark and the recovery copy', () => {
  test('a set switch marks the project unsaved after 300 ms and keeps a copy after 1500 ms', async () => {
    const { page, host } = await openPage({ files: { 'Дом.tvp': FIXTURE } });
    await openFile(page, host, 'Дом.tvp');
    await page.clock.runFor(1000);
    assert.equal(await page.title(), 'Tarvex — Дом');
    await page.click('.mat-set[data-set="0"] input');
    assert.equal(await status(page), 'Набор 1: С-8 оцинкованный.');
    await page.clock.runFor(299);
    assert.equal(await page.title(), 'Tarvex — Дом');
    await page.clock.runFor(1);
    assert.equal(await page.title(), 'Tarvex — Дом *');
    assert.equal(host.title(), 'Tarvex — Дом *');
    await page.clock.runFor(1199);
    assert.equal(await recoveryCopy(page), null);
    await page.clock.runFor(1);
    const copy = JSON.parse(await recoveryCopy(page));
    assert.deepEqual([copy.fileName, copy.path, copy.data.activeSet], ['Дом', host.path('Дом.tvp'), 0]);
    // Switching back undoes the change: clean again, and the copy goes.
    await page.click('.mat-set[data-set="1"] input');
    await page.clock.runFor(1500);
    assert.equal(await page.title(), 'Tarvex — Дом');
    assert.equal(await recoveryCopy(page), null);
  });

  test('a copy the data folder does not take is said once, while the writes keep failing', async () => {
    // The host's data folder is one that does not exist; every write of the copy fails.
    const { page, host } = await openPage({ files: { 'Дом.tvp': FIXTURE }, beforeLoad: (p) => p.addInitScript(() => {
      const { core } = window.tarvexHost;
      const invoke = core.invoke;
      window.__copyWrites = 0;
      core.invoke = (command, args) => {
        if (command === 'app_data_folder') return Promise.resolve('нет такой папки');
        const answer = invoke(command, args);
        if (command === 'write_text_file' && args.path.endsWith('recovery-copy.json')) answer.finally(() => { window.__copyWrites += 1; }).catch(() => {});
        return answer;
      };
    }) });
    await openFile(page, host, 'Дом.tvp');
    const writes = () => page.evaluate(() => window.__copyWrites);
    const change = async () => {
      const before = await writes();
      await page.click('.mat-set input:not(:checked)');
      await page.clock.runFor(1500);
      await page.waitForFunction((n) => window.__copyWrites > n, before);
    };
    await change();
    assert.equal(await status(page), 'Не удалось записать резервную копию проекта: No such file or directory (os error 2)');
    assert.equal(await isError(page), true);
    await change(); // back to the project as saved: the copy is removed, and that fails too
    await change();
    assert.match(await status(page), /^Набор \d:/);
  });

  test('a project without slopes never counts as changed', async () => {
    const { page } = await openPage();
    await page.click('.mat-set[data-set="1"] input');
    await page.clock.runFor(2000);
    assert.match(await page.title(), /^Tarvex — Заказ №1 от [0-9.]+$/);
    assert.equal(await recoveryCopy(page), null);
  });
});

describe('a recovery copy that cannot be kept or read', () => {
  // The start-up's first message: the page's jump to its paused time would clear it from
  // the line before it is read.
  const firstLine = async (page) => {
    await page.waitForFunction(() => window.__statusLines.length > 0);
    return (await statusLines(page))[0];
  };
  const dataFiles = (host) => readdirSync(host.dataFolder).sort();
  const ASIDE = /^recovery-copy\.json\.unreadable-\d{4}-\d\d-\d\dT\d\d-\d\d-\d\d-\d{3}Z(-\d+)?$/;
  const change = async (page, set) => {
    await page.click(`.mat-set[data-set="${set}"] input`);
    await page.clock.runFor(1500);
  };

  test('a data folder that cannot be made is said once, at the first unsaved change', async () => {
    const { page, host } = await openPage({ files: { 'Дом.tvp': FIXTURE }, dataFolder: false });
    await openFile(page, host, 'Дом.tvp');
    await change(page, 0);
    assert.equal(await status(page), 'Несохранённые изменения не защищены от сбоя: резервная копия проекта не записывается'
      + ' в файл — не удалось создать папку данных программы: /nonexistent/Tarvex: Permission denied (os error 13).');
    assert.equal(await isError(page), true);
    assert.notEqual(await recoveryCopy(page), null);
    await change(page, 1); // saved as it was
    await change(page, 0);
    assert.equal(await status(page), 'Набор 1: С-8 оцинкованный.');
    assert.deepEqual(host.errors, []);
  });

  const unreadable = [
    { name: 'bytes that are not UTF-8', bytes: Buffer.from('{"savedAt":"\xff"}', 'latin1') },
    { name: 'JSON cut short', bytes: Buffer.from('{"savedAt":"2026-12-16T10:05:00.000Z","fileName":"Да') },
    { name: 'JSON that is no record', bytes: Buffer.from('[1,2]') },
  ];
  for (const c of unreadable) {
    test(`a file copy of ${c.name} is put aside, said, and not offered`, async () => {
      const { page, host } = await openPage({ files: { 'Дом.tvp': FIXTURE }, dataFolder: { files: { 'recovery-copy.json': c.bytes } }, beforeLoad: recordStatusLines });
      const said = await firstLine(page);
      const [aside, ...rest] = dataFiles(host);
      assert.match(aside, ASIDE);
      assert.deepEqual(rest, []);
      assert.deepEqual(said, [`Резервная копия проекта не читается и отложена в файл ${host.dataFolder}/${aside}.`, true]);
      assert.deepEqual(readFileSync(`${host.dataFolder}/${aside}`), c.bytes);
      assert.equal(await page.$eval('#confirmBackdrop', (el) => el.classList.contains('open')), false);
      // The next copy takes the file's own name again; the one put aside stays as it was.
      await openFile(page, host, 'Дом.tvp');
      await change(page, 0);
      assert.equal((await fileCopy(host)).fileName, 'Дом');
      assert.deepEqual(dataFiles(host), ['recovery-copy.json', aside]);
      assert.deepEqual(readFileSync(`${host.dataFolder}/${aside}`), c.bytes);
    });
  }

  test('a start with a project keeps its report readable beside the unreadable copy\'s error', async () => {
    // On the real clock: a paused one's jump could clear the line between the two messages.
    await current?.close();
    const { page } = await browser.open({
      files: { 'Дом.tvp': FIXTURE },
      startupFile: 'Дом.tvp',
      dataFolder: { files: { 'recovery-copy.json': '{' } },
      // What a person reads (the lines kept above, then the newest) at each new message.
      beforeLoad: (p) => p.addInitScript(() => {
        window.__readLines = [];
        document.addEventListener('DOMContentLoaded', () => {
          const line = document.getElementById('ioStatus');
          new MutationObserver(() => {
            if (!line.textContent) return;
            window.__readLines.push([...document.querySelectorAll('#ioEarlier > *, #ioStatus')].map((el) => el.textContent));
          }).observe(line, { childList: true, characterData: true, subtree: true });
        });
      }),
    });
    current = page;
    await page.waitForFunction(() => window.__readLines.length >= 2);
    const [opened, aside] = await page.evaluate(() => window.__readLines);
    assert.deepEqual(opened, ['Открыт проект: Дом (скатов: 1)']);
    assert.equal(aside.length, 2);
    assert.equal(aside[0], 'Открыт проект: Дом (скатов: 1)');
    assert.match(aside[1], /^Резервная копия проекта не читается и отложена в файл /);
  });

  test('a copy put aside never takes the name of an earlier one', async () => {
    const earlier = 'recovery-copy.json.unreadable-2026-12-17T05-59-00-000Z';
    const { page, host } = await openPage({
      beforeLoad: async (p) => {
        await recordStatusLines(p);
        await p.clock.setFixedTime(SAVED_AT - 60000);
      },
      dataFolder: { files: { 'recovery-copy.json': '{', [earlier]: 'earlier', [`${earlier}-2`]: 'earlier 2' } },
    });
    await firstLine(page);
    assert.deepEqual(dataFiles(host), [earlier, `${earlier}-2`, `${earlier}-3`]);
    assert.equal(readFileSync(`${host.dataFolder}/${earlier}`, 'utf8'), 'earlier');
    assert.equal(readFileSync(`${host.dataFolder}/${earlier}-2`, 'utf8'), 'earlier 2');
    assert.equal(readFileSync(`${host.dataFolder}/${earlier}-3`, 'utf8'), '{');
  });

  test('an unreadable copy in the page\'s storage is put aside under a name of its own', async () => {
    const text = '{"savedAt":"2026-12-16T10:05:00.000Z","data":{"format":"tarvex-pro';
    await leaveText(text);
    const { page } = await openPage({ keepStorage: true, beforeLoad: recordStatusLines });
    const keys = await page.evaluate(() => Object.keys(localStorage).filter((key) => key.startsWith('tarvex_recovery_v1')));
    assert.equal(keys.length, 1);
    assert.match(keys[0], /^tarvex_recovery_v1\.unreadable-\d{4}-\d\d-\d\dT\d\d-\d\d-\d\d-\d{3}Z$/);
    assert.equal(await page.evaluate((key) => localStorage.getItem(key), keys[0]), text);
    assert.deepEqual(await firstLine(page), [`Резервная копия проекта в хранилище программы не читается и отложена под именем ${keys[0]}.`, true]);
    assert.equal(await page.$eval('#confirmBackdrop', (el) => el.classList.contains('open')), false);
  });
});

// A 4 × 3 m outline gone round twice (24 m² by the shoelace, and no sheets), and a
// 5 × 5 m slope whose opening goes round four times (−4 m² on the bill).
const rectangle = [{ x: 0, y: 0 }, { x: 4, y: 0 }, { x: 4, y: 3 }, { x: 0, y: 3 }];
const twiceRound = { id: 1, color: '#d6a24c', points: [...rectangle, ...rectangle] };
const fourTimes = Array.from({ length: 4 }, () => square(0, 1, 1, 1).points).flat();
const withOpeningFourTimesRound = { ...square(2, 0, 0, 5), holes: [{ label: 'b', points: fourTimes }] };
const leftOutNotes = ' Пропущено скатов, у которых стороны контура пересекаются: 1.'
  + ' Пропущено вырезов, которые выходят за пределы ската, пересекаются с другими или сами с собой: 1.';

describe('the recovery offer', () => {
  const copyOf = (fields) => ({
    savedAt: '2026-12-16T10:05:00.000Z',
    fileName: 'Дача <b>',
    path: '/tmp/Дача.tvp',
    data: JSON.parse(project({ activeSet: 1, sets: [{ polygons: [] }, { polygons: [slope(1), slope(2)] }] })),
    ...fields,
  });

  test('offers the copy, keeps it while the question waits, and restores it unsaved', async () => {
    await leaveCopy(copyOf());
    const { page } = await openPage({ keepStorage: true });
    await page.waitForSelector('#confirmBackdrop.open');
    assert.equal(await page.textContent('#confirmTitle'), 'Восстановление проекта');
    assert.match(await page.innerHTML('#confirmText'), /не сохранив проект «Дача &lt;b&gt;» \(изменён 16\.12\.2026 в \d\d:05\)\./);
    await page.clock.runFor(5000);
    assert.notEqual(await recoveryCopy(page), null);
    await page.click('#confirmYes');
    assert.equal(await status(page), 'Проект восстановлен: Дача <b>. Не забудьте его сохранить.');
    await page.clock.runFor(300);
    assert.equal(await page.title(), 'Tarvex — Дача <b> *');
    assert.equal((await header(page)).tag, '· Набор 2');
    assert.equal(JSON.parse(await recoveryCopy(page)).fileName, 'Дача <b>');
  });

  test('Отмена removes the copy, so the next start offers nothing', async () => {
    await leaveCopy(copyOf({ savedAt: 'вчера' }));
    const { page } = await openPage({ keepStorage: true });
    await page.waitForSelector('#confirmBackdrop.open');
    assert.doesNotMatch(await page.innerHTML('#confirmText'), /изменён/);
    await page.click('#confirmNo');
    assert.equal(await recoveryCopy(page), null);
  });

  test('a restored copy says which outlines and openings it left out', async () => {
    const data = JSON.parse(project({ sets: [{ polygons: [twiceRound, withOpeningFourTimesRound] }] }));
    await leaveCopy(copyOf({ data }));
    const { page } = await openPage({ keepStorage: true });
    await page.waitForSelector('#confirmBackdrop.open');
    await page.click('#confirmYes');
    assert.equal(await status(page), `Проект восстановлен: Дача <b>. Не забудьте его сохранить.${leftOutNotes}`);
    assert.equal(await isError(page), true);
    assert.equal((await page.evaluate(() => window.tarvexPage.slopes())).length, 1);
  });

  test('a copy without slopes is dropped without a question', async () => {
    await leaveCopy(copyOf({ data: JSON.parse(project({ sets: [{ polygons: [] }] })) }));
    const { page } = await openPage({ keepStorage: true });
    // The start goes through the data folder's copies first, each through the host.
    await page.waitForFunction((key) => localStorage.getItem(key) === null, RECOVERY_KEY);
    await page.clock.runFor(100);
    assert.equal(await page.$eval('#confirmBackdrop', (el) => el.classList.contains('open')), false);
  });

  test('at a start with a file the copy is offered once the file has opened', async () => {
    await leaveCopy(copyOf());
    const { page } = await openPage({ files: { 'Дом.tvp': FIXTURE }, startupFile: 'Дом.tvp', keepStorage: true });
    await page.waitForSelector('#confirmBackdrop.open');
    assert.equal(await page.textContent('#mbProject'), 'Проект: Дом');
    assert.notEqual(await recoveryCopy(page), null);
    await page.click('#confirmNo');
  });
});

describe('a material that cannot be laid', () => {
  const tile = (waveLength) => ({
    params: { id: 'm1', name: 'Черепица', fullWidth: 1.18, usefulWidth: 1.1, lmax: 8, lmin: 0.5, overlap: 0.15, eaveOverhang: 0.05, rounding: 0.05, direction: 'left_to_right', waveLength },
    groupKey: 'metallocherepitsa',
    groupLabel: 'Металлочерепица',
  });

  test('is left out on open, and the status line says which and why beside the openings left out', async () => {
    const outside = { points: square(0, 10, 10, 1).points };
    const file = project({ sets: [{ material: tile(0.01), polygons: [{ ...square(1, 0, 0, 5), holes: [outside] }], computed: [1] }] });
    const { page, host } = await openPage({ files: { 'Дом.tvp': file } });
    await openFile(page, host, 'Дом.tvp');
    assert.equal(await status(page), 'Открыт проект: Дом (скатов: 1).'
      + ' Пропущено вырезов, которые выходят за пределы ската, пересекаются с другими или сами с собой: 1.'
      + ' Пропущен материал набора 1: Длина волны металлочерепицы — не менее 0.10 м.');
    assert.equal(await isError(page), true);
    assert.equal((await header(page)).set1, 'материал не выбран');
    assert.deepEqual(host.errors, []);
  });

  test('is left out on a restore of the recovery copy, said the same way', async () => {
    await leaveCopy({
      savedAt: '2026-12-16T10:05:00.000Z',
      fileName: 'Дача',
      path: '/tmp/Дача.tvp',
      data: JSON.parse(project({ activeSet: 1, sets: [{ polygons: [slope(1)] }, { material: tile(35), polygons: [slope(1)] }] })),
    });
    const { page, host } = await openPage({ keepStorage: true });
    await page.waitForSelector('#confirmBackdrop.open');
    await page.click('#confirmYes');
    assert.equal(await status(page), 'Проект восстановлен: Дача. Не забудьте его сохранить.'
      + ' Пропущен материал набора 2: Длина волны металлочерепицы не может быть больше Lmax.');
    assert.equal(await isError(page), true);
    assert.equal((await header(page)).set2, 'материал не выбран');
    assert.deepEqual(host.errors, []);
  });
});

describe('a project handed over by a second launch', () => {
  test('waits for the requisites dialog to close, then opens', async () => {
    const { page, host } = await openPage({ files: { 'Дом.tvp': FIXTURE } });
    await runCommand(page, 'requisites');
    await host.emit('open-project-file', host.path('Дом.tvp'));
    await page.clock.runFor(1000);
    assert.match(await page.textContent('#mbProject'), /Заказ №/);
    await page.click('#reqCancel');
    await page.clock.runFor(250);
    await page.waitForFunction(() => document.getElementById('mbProject').textContent === 'Проект: Дом');
  });

  test('asks about unsaved changes before replacing the open project', async () => {
    const { page, host } = await openPage({ files: { 'Дом.tvp': FIXTURE, 'Баня.tvp': project({ sets: [{ polygons: [slope(1)] }] }) } });
    await openFile(page, host, 'Дом.tvp');
    await page.click('.mat-set[data-set="0"] input');
    await host.emit('open-project-file', host.path('Баня.tvp'));
    await page.waitForSelector('#confirmBackdrop.open');
    assert.equal(await page.textContent('#confirmTitle'), 'Открыть проект');
    assert.equal(await page.innerHTML('#confirmText'), 'Сохранить изменения в проекте «Дом»?');
    await page.click('#confirmAlt');
    await page.waitForFunction(() => document.getElementById('mbProject').textContent === 'Проект: Баня');
  });
});

describe('names from files reach the page as text', () => {
  test('markup in colours, labels, names and the file name runs nothing', async () => {
    const evil = '<img src=x onerror="window.__injected=1">';
    const file = project({
      meta: { orderNo: 3, orderDate: '2026-01-01', customer: evil, company: evil, responsible: evil },
      sets: [{
        material: { params: { name: evil, fullWidth: 1.2, usefulWidth: 1.15, lmax: 8, lmin: 0.5, overlap: 0.2 }, groupKey: 'profnastil', groupLabel: evil },
        polygons: [{ ...slope(1), color: `red;" onmouseover="${evil}`, holes: [{ label: evil, points: [{ x: 1, y: 0.5 }, { x: 2, y: 0.5 }, { x: 2, y: 1 }] }] }],
      }],
    });
    const name = `<b onclick=x>${'"'}.tvp`;
    const { page, host } = await openPage({ files: { [name]: file } });
    await openFile(page, host, name);
    await runCommand(page, 'requisites');
    await page.click('#reqCancel');
    await page.clock.runFor(1000);
    assert.equal(await page.evaluate(() => window.__injected), undefined);
    assert.equal(await page.$$eval('img', (imgs) => imgs.filter((i) => i.src.endsWith('/x')).length), 0);
    assert.equal(await page.textContent('#mbProject'), `Проект: <b onclick=x>"`);
    assert.equal(await page.textContent('#btnMatName0'), evil);
  });
});

describe('openings that do not fit their slope', () => {
  const material = { params: { id: 'm1', name: 'С-8', fullWidth: 1.2, usefulWidth: 1.15, lmax: 8, lmin: 0.5, overlap: 0.2, eaveOverhang: 0.05, rounding: 0.05, direction: 'left_to_right' }, groupKey: 'profnastil', groupLabel: 'Профнастил' };
  // A 5 × 5 m slope: one opening holds the whole slope, one lies inside another; with them
  // the bill showed -75 m².
  const holes = [square(0, -2, -2, 10), { label: 'b', ...square(0, 1, 1, 1) }, square(0, 3, 3, 1.5), square(0, 3.5, 3.5, 0.5)]
    .map(({ label, points }) => (label ? { label, points } : { points }));
  const file = project({ sets: [{ material, polygons: [{ ...square(1, 0, 0, 5), holes }], computed: [1] }] });

  test('are left out on open, said on the status line, and the bill counts only the rest', async () => {
    const { page, host } = await openPage({ files: { 'Дом.tvp': file } });
    await openFile(page, host, 'Дом.tvp');
    assert.equal(await status(page), 'Открыт проект: Дом (скатов: 1). Пропущено вырезов, которые выходят за пределы ската, пересекаются с другими или сами с собой: 2.');
    assert.equal(await isError(page), true);
    const total = await billTotal(page);
    assert.equal(total[2], '21.750'); // 25 m² less the openings of 1 m² and 2.25 m²
    assert.deepEqual(host.errors, []);
  });
});

describe('rings that go round more than once', () => {
  const material = { params: { id: 'm1', name: 'С-8', fullWidth: 1.2, usefulWidth: 1.15, lmax: 8, lmin: 0.5, overlap: 0.2, eaveOverhang: 0.05, rounding: 0.05, direction: 'left_to_right' }, groupKey: 'profnastil', groupLabel: 'Профнастил' };
  const file = project({ sets: [{ material, polygons: [twiceRound, withOpeningFourTimesRound], computed: [2] }] });

  test('are left out on open, said on the status line, and the bill counts the slope whole', async () => {
    const { page, host } = await openPage({ files: { 'Дом.tvp': file } });
    await openFile(page, host, 'Дом.tvp');
    assert.equal(await status(page), `Открыт проект: Дом (скатов: 1).${leftOutNotes}`);
    assert.equal(await isError(page), true);
    const total = await billTotal(page);
    assert.equal(total[2], '25.000');
    assert.deepEqual(host.errors, []);
  });
});

describe('coordinates that are no numbers', () => {
  const material = { params: { id: 'm1', name: 'С-8', fullWidth: 1.2, usefulWidth: 1.15, lmax: 8, lmin: 0.5, overlap: 0.2, eaveOverhang: 0.05, rounding: 0.05, direction: 'left_to_right' }, groupKey: 'profnastil', groupLabel: 'Профнастил' };
  // A 4 × 4 m square, then one at 1e309 (read as Infinity) and one whose null x reads as 0:
  // the first was left out without a word, the second opened as a 20 m² quad.
  const atInfinity = { ...square(2, 1, 0, 4), points: square(2, 1, 0, 4).points.map((p, i) => (i === 1 ? { x: 777777, y: p.y } : p)) };
  const withNull = { ...square(3, 2, 2, 4), points: square(3, 2, 2, 4).points.map((p, i) => (i === 0 ? { x: null, y: p.y } : p)) };
  // Its true x reads as 1: a quad of 18 m² where 16 m² were drawn.
  const withTrue = { ...square(4, 2, 2, 4), points: square(4, 2, 2, 4).points.map((p, i) => (i === 0 ? { x: true, y: p.y } : p)) };
  const file = project({ sets: [{ material, polygons: [square(1, 0, 0, 4), atInfinity, withNull], computed: [1] }, { polygons: [withNull, withNull, withTrue] }] })
    .replace('777777', '1e309');

  test('are said on the status line in the error look, and the sound slope bills as before', async () => {
    const { page, host } = await openPage({ files: { 'Дом.tvp': file } });
    await openFile(page, host, 'Дом.tvp');
    assert.equal(await status(page), 'Открыт проект: Дом (скатов: 2).'
      + ' Пустые координаты прочитаны как 0 — проверьте скат №2 набора 1 и скаты №1, №2 набора 2.'
      + ' Координаты true прочитаны как 1 — проверьте скат №3 набора 2.'
      + ' Пропущено скатов с неверными координатами: 1.');
    assert.equal(await isError(page), true);
    assert.deepEqual((await page.evaluate(() => window.tarvexPage.slopes()))[1].points[0], { x: 0, y: 2 });
    const total = await billTotal(page);
    assert.equal(total[2], '16.000');
    assert.deepEqual(host.errors, []);
  });
});

describe('a file of many-sided openings', () => {
  // Fifty comb-shaped openings of 3,000 vertices in one row (3.3 MB): each opening was
  // checked against a fresh index of the outline and every opening before it, walking
  // every tooth at its height, for over a minute.
  const file = project({ sets: [{ polygons: [{ id: 1, color: '#d6a24c', ...slopeOfCombOpenings(750) }] }] });

  test('opens and shows its slope with every opening', { timeout: WAIT_LIMIT_MS }, async () => {
    const { page, host } = await openPage({ files: { 'Гребёнки.tvp': file } });
    await openFile(page, host, 'Гребёнки.tvp');
    assert.equal(await status(page), 'Открыт проект: Гребёнки (скатов: 1)');
    assert.deepEqual(await page.$$eval('#list .item .item-name', (names) => names.map((n) => n.textContent)), ['Скат №1']);
    const [opened] = await page.evaluate(() => window.tarvexPage.slopes());
    assert.equal(opened.holes.length, 50);
    assert.deepEqual(opened.holes.map((h) => h.points.length), Array(50).fill(3000));
    assert.deepEqual(host.errors, []);
  });
});
