import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './harness/index.mjs';
import { recordStatusLines, statusLines } from './harness/status-lines.mjs';
import { refuseStorageWrites } from './harness/storage.mjs';
import {
  cardNames, FACTORY_KEY, fill, freshPage, MAKER_KEY, openGroup, reload, settled, STORAGE_KEY, stored,
} from './catalogue-steps.mjs';

let browser;
before(async () => { browser = await startBrowser(); });
after(() => browser.close());

const groupSizes = (catalog) => Object.fromEntries(Object.entries(catalog).map(([group, list]) => [group, list.length]));

describe('the catalogue in local storage', () => {
  test('is installed on the first start, with its stamp, and left alone on the next', async () => {
    const { page } = await freshPage(browser);
    await settled(page);
    const stamp = JSON.parse(await stored(page, FACTORY_KEY));
    const catalog = JSON.parse(await stored(page, STORAGE_KEY));
    assert.equal(stamp.version, 3);
    assert.equal(stamp.ids.length, 49);
    assert.deepEqual(groupSizes(catalog), { metallocherepitsa: 14, falts: 6, profnastil: 17, siding: 12 });

    await page.addInitScript(() => {
      window.__writes = [];
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function record(key, value) {
        window.__writes.push(key);
        return setItem.call(this, key, value);
      };
    });
    await reload(page);
    assert.deepEqual(await page.evaluate(() => window.__writes), []);
  });

  test('keeps own materials and the chosen maker across a reload', async () => {
    const { page } = await freshPage(browser);
    await openGroup(page, 'siding', 'mp');
    await page.click('#addNewCard');
    await fill(page, { f_name: 'Фасад дома' });
    await page.selectOption('#f_orientation', 'vertical');
    await page.click('#btnSaveContinue');
    assert.equal(await stored(page, MAKER_KEY), 'mp');

    await reload(page);
    await openGroup(page, 'siding');
    assert.equal(await page.isChecked('input[name="makerPick"][value="mp"]'), true);
    assert.equal((await cardNames(page)).at(-1), 'Фасад дома');
    const own = JSON.parse(await stored(page, STORAGE_KEY)).siding.at(-1);
    assert.deepEqual([own.maker, own.orientation, own.eaveOverhang, own.staggerOffset], ['mp', 'vertical', 0, 0]);
  });

  test('writes no catalogue when its stamp cannot be written', async () => {
    const { page } = await freshPage(browser);
    await settled(page);
    await page.evaluate(() => localStorage.clear()); // a first start again
    await refuseStorageWrites(page, FACTORY_KEY);
    await reload(page);
    assert.equal(await stored(page, FACTORY_KEY), null);
    assert.equal(await stored(page, STORAGE_KEY), null);
    await openGroup(page, 'profnastil');
    assert.equal((await cardNames(page)).length, 7); // the page still works on the installed copy
  });

  test('says once that a change it cannot store is lost at the next start', async () => {
    const { page } = await freshPage(browser);
    await settled(page);
    await recordStatusLines(page);
    await refuseStorageWrites(page, STORAGE_KEY);
    await reload(page);
    await openGroup(page, 'profnastil', 'other');
    await page.click('#addNewCard');
    await page.click('#btnSaveContinue');
    assert.deepEqual(await cardNames(page), ['Профнастил 18']);
    await page.click('label.mat-card .del');
    await page.click('.del-yes');
    assert.deepEqual(await cardNames(page), []);
    assert.deepEqual(await statusLines(page), [
      ['Не удалось сохранить каталог материалов: при следующем запуске программы это изменение пропадёт.', true],
    ]);
  });

  // A material stored before a rule existed: the set keeps its material, the card shows why.
  const broken = [
    ['a lap under the metal tile\'s limit', { overlap: 0.05 }, 'Нахлёст между листами по длине для этой группы — не менее 0.10 м.'],
    ['a useful width above the full one', { usefulWidth: 1.3 }, 'Полезная ширина листа не может быть больше полной.'],
    ['a wave typed in centimetres', { waveLength: 35 }, 'Длина волны металлочерепицы не может быть больше Lmax.'],
  ];
  for (const [name, change, message] of broken) {
    test(`sends a stored material with ${name} to its card instead of the set`, async () => {
      const { page, host } = await freshPage(browser);
      await settled(page);
      const catalog = JSON.parse(await stored(page, STORAGE_KEY));
      catalog.metallocherepitsa.unshift({
        id: 'm_1_aaaaa', maker: 'gl', name: 'Старая черепица', fullWidth: 1.18, usefulWidth: 1.1, lmax: 8, lmin: 0.5,
        overlap: 0.15, eaveOverhang: 0.05, rounding: 0.05, direction: 'left_to_right', waveLength: 0.35, ...change,
      });
      await page.evaluate(([key, text]) => localStorage.setItem(key, text), [STORAGE_KEY, JSON.stringify(catalog)]);
      await reload(page);

      await openGroup(page, 'metallocherepitsa');
      await page.click('#btnNext');
      assert.equal(await page.textContent('#stepTitle'), 'Изменить материал');
      assert.equal(await page.inputValue('#f_name'), 'Старая черепица');
      assert.equal(await page.textContent('#formStatus'), message);
      assert.equal(await page.textContent('#btnMatName0'), 'материал не выбран');
      assert.deepEqual(host.errors, []);
    });
  }
});
