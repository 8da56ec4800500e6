// The requisites dialog: its checks, the remembered names and their drop-down lists.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './harness/index.mjs';
import { recordStatusLines, statusLines } from './harness/status-lines.mjs';
import { refuseStorageWrites } from './harness/storage.mjs';

let browser;
before(async () => { browser = await startBrowser(); });
after(() => browser.close());

const SETTINGS = { customers: ['Иванов', 'Петров', 'Сидорова'], companies: ['ООО Кровля'], responsibles: [], lastOrderNo: 6, lastCompany: '', lastResponsible: '' };

let current = null;
async function openDialog() {
  await current?.close();
  const opened = await browser.open({
    beforeLoad: (p) => p.addInitScript((s) => { localStorage.clear(); localStorage.setItem('tarvex_settings_v1', s); }, JSON.stringify(SETTINGS)),
  });
  current = opened.page;
  await opened.page.evaluate(() => document.querySelector('[data-cmd="requisites"]').click());
  return opened;
}

const settings = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('tarvex_settings_v1')));
const dropRows = (page) => page.$$eval('#rcDrop:not([hidden]) .rc-item', (rows) => rows.map((r) => r.textContent + (r.classList.contains('hl') ? '*' : '')));

describe('the requisites dialog', () => {
  test('opens with the new project\'s requisites and the cursor in the customer field', async () => {
    const { page } = await openDialog();
    assert.equal(await page.inputValue('#reqNo'), '7');
    assert.equal(await page.inputValue('#reqCompany'), 'ООО Кровля');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'reqCustomer');
  });

  const refusals = [
    { name: 'order number 0', no: '0', message: 'Номер заказа — целое число от 1.', bad: 'reqNo' },
    { name: 'negative order number', no: '-4', message: 'Номер заказа — целое число от 1.', bad: 'reqNo' },
    { name: 'empty order number', no: '', message: 'Номер заказа — целое число от 1.', bad: 'reqNo' },
    { name: 'empty date', no: '5', date: '', message: 'Укажите дату заказа.', bad: 'reqDate' },
  ];
  for (const c of refusals) {
    test(`refuses ${c.name} and keeps the dialog open`, async () => {
      const { page } = await openDialog();
      await page.fill('#reqNo', c.no);
      if (c.date !== undefined) await page.fill('#reqDate', c.date);
      await page.click('#reqOk');
      assert.equal(await page.textContent('#reqStatus'), c.message);
      assert.equal(await page.$eval(`#${c.bad}`, (el) => el.classList.contains('bad')), true);
      assert.equal(await page.$eval('#reqBackdrop', (el) => el.classList.contains('open')), true);
    });
  }

  test('OK takes the values, remembers new names trimmed and once, and titles the project', async () => {
    const { page } = await openDialog();
    await page.fill('#reqNo', '12.7');
    await page.fill('#reqDate', '2026-10-16');
    await page.fill('#reqCustomer', '  Новиков  ');
    await page.fill('#reqCompany', 'ООО Кровля');
    await page.fill('#reqResponsible', 'Петров');
    await page.click('#reqOk');
    assert.equal(await page.$eval('#reqBackdrop', (el) => el.classList.contains('open')), false);
    assert.equal(await page.textContent('#mbProject'), 'Проект: Заказ №12 от 16.10.2026');
    const stored = await settings(page);
    assert.deepEqual(stored.customers, ['Иванов', 'Петров', 'Сидорова', 'Новиков']);
    assert.deepEqual(stored.companies, ['ООО Кровля']);
    assert.deepEqual([stored.responsibles, stored.lastResponsible], [['Петров'], 'Петров']);
  });

  test('the list editor deletes names only on OK; Отмена keeps the lists', async () => {
    const { page } = await openDialog();
    await page.click('#reqBody button[title="Список заказчиков"]');
    await page.click('#reqListBox .req-list-row button');
    await page.click('#reqCancel');
    assert.deepEqual((await settings(page)).customers, SETTINGS.customers);
    await page.evaluate(() => document.querySelector('[data-cmd="requisites"]').click());
    await page.click('#reqBody button[title="Список заказчиков"]');
    await page.click('#reqListBox .req-list-row button');
    await page.click('#reqOk');
    assert.deepEqual((await settings(page)).customers, ['Петров', 'Сидорова']);
  });

  test('the drop-down: arrows open and move, Enter picks, typing filters', async () => {
    const { page } = await openDialog();
    await page.keyboard.press('ArrowDown');
    assert.deepEqual(await dropRows(page), ['Иванов', 'Петров', 'Сидорова']);
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    assert.deepEqual(await dropRows(page), ['Иванов', 'Петров*', 'Сидорова']);
    await page.keyboard.press('Enter');
    assert.equal(await page.inputValue('#reqCustomer'), 'Петров');
    assert.deepEqual(await dropRows(page), []);
    await page.fill('#reqCustomer', '');
    await page.keyboard.type('НОВ');
    assert.deepEqual(await dropRows(page), ['Иванов']);
    await page.keyboard.type('xyz');
    assert.deepEqual(await dropRows(page), []);
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#reqBackdrop', (el) => el.classList.contains('open')), true);
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#reqBackdrop', (el) => el.classList.contains('open')), false);
  });
});

describe('settings that cannot be stored', () => {
  test('are said once, with what they cost', async () => {
    await current?.close();
    const { page } = await browser.open({
      beforeLoad: async (p) => {
        await recordStatusLines(p);
        await p.addInitScript(() => localStorage.clear());
        await refuseStorageWrites(p, 'tarvex_settings_v1');
      },
    });
    current = page;
    const confirm = async (customer) => {
      await page.click('.mb-menu:has([data-cmd="requisites"]) .mb-top');
      await page.click('[data-cmd="requisites"]');
      await page.keyboard.press('Control+A'); // the project's customer so far
      await page.keyboard.type(customer);
      await page.click('#reqOk');
    };
    await confirm('Новиков');
    await confirm('Орлов');
    const said = 'Не удалось сохранить настройки программы: запомненные имена и номер последнего заказа'
      + ' пропадут при следующем запуске, номера заказов могут повториться.';
    assert.deepEqual(await statusLines(page), [[said, true]]);
    // The dialog goes on from the names in memory.
    await page.click('.mb-menu:has([data-cmd="requisites"]) .mb-top');
    await page.click('[data-cmd="requisites"]');
    await page.keyboard.press('ArrowDown');
    assert.deepEqual(await dropRows(page), ['Новиков', 'Орлов']);
  });
});
