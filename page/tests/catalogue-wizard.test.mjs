import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './harness/index.mjs';
import { waitForStatus } from './harness/status-lines.mjs';
import {
  card, cardNames, fill, freshPage, nextState, openGroup, picked, STORAGE_KEY, stored,
} from './catalogue-steps.mjs';
import { storeRectangle } from './editor-steps.mjs';
import { chooseMaterial, hasClass, sheetsOnScreen, shown } from './layout-steps.mjs';

let browser;
before(async () => { browser = await startBrowser(); });
after(() => browser.close());

const text = (page, selector) => page.textContent(selector);

describe('the material wizard', () => {
  test('walks from the groups to one maker\'s materials and back', async () => {
    const { page, host } = await freshPage(browser);
    await page.click('#btnMat0');
    assert.equal(await text(page, '#stepTitle'), 'Выберите материал');
    assert.equal(await page.isVisible('#btnBack'), false);
    assert.deepEqual(await page.$$eval('.group-tile .label', (labels) => labels.map((l) => l.textContent)),
      ['Профнастил', 'Металлочерепица', 'Фальцевая кровля', 'Сайдинг']);

    await page.click('.group-tile[data-group="metallocherepitsa"]');
    assert.equal(await text(page, '#stepTitle'), 'Металлочерепица');
    assert.match(await text(page, '.step-desc'), /производителя Листград: заводские/);
    assert.equal((await cardNames(page)).length, 8);
    assert.equal(await picked(page), 'gl-mt-01');
    assert.deepEqual(await nextState(page), { hidden: false, disabled: false, visible: true });

    await page.check('input[name="makerPick"][value="mp"]');
    assert.deepEqual(await cardNames(page), ['Металлочерепица Терра/Терра X', 'Металлочерепица Терра XL',
      'Металлочерепица Утёс', 'Металлочерепица Кристалл', 'Металлочерепица Бриз', 'Металлочерепица Пик']);
    assert.equal(await picked(page), 'mp-mt-01');

    await page.check('input[name="makerPick"][value="other"]');
    assert.match(await text(page, '.empty-catalog'), /пока нет\. Добавьте свой/);
    assert.equal(await page.isVisible('#restoreFactory'), false);
    assert.deepEqual(await nextState(page), { hidden: false, disabled: true, visible: false });

    await page.click('#btnBack');
    assert.equal(await text(page, '#stepTitle'), 'Выберите материал');
    await page.click('#btnCloseWizard');
    assert.equal(await page.isVisible('#mwBackdrop'), false);
    assert.equal(await text(page, '#btnMatName0'), 'материал не выбран');
    assert.deepEqual(host.errors, []);
  });

  test('keeps own materials: a bad form is refused, a good one saved, edited and deleted', async () => {
    const { page, host } = await freshPage(browser);
    await openGroup(page, 'profnastil', 'other');
    await page.click('#addNewCard');
    assert.equal(await text(page, '#stepTitle'), 'Новый материал');
    assert.equal(await page.inputValue('#f_name'), 'Профнастил 18');
    await fill(page, { f_name: 'Мой <лист>', f_fullWidth: '' });
    await page.click('#btnSaveContinue');
    assert.equal(await text(page, '#formStatus'), 'Укажите положительную полную и полезную ширину листа.');
    assert.equal(await page.getAttribute('#formStatus', 'class'), 'status error');

    await fill(page, { f_fullWidth: 1.2 });
    await page.click('#btnSaveContinue');
    assert.equal(await text(page, '#stepTitle'), 'Профнастил');
    assert.deepEqual(await cardNames(page), ['Мой <лист>']);
    assert.equal(await page.isVisible('.fac-badge'), false);
    const id = await picked(page);
    assert.match(id, /^m_\d+_[0-9a-z]{5}$/);

    await (await card(page, 'Мой <лист>')).locator('.edit').click();
    assert.equal(await text(page, '#stepTitle'), 'Изменить материал');
    await fill(page, { f_lmax: 6 });
    await page.click('#btnSaveContinue');
    assert.match(await text(page, 'label.mat-card .specs'), /Lmin \/ Lmax 0\.500 \/ 6\.000 м$/);
    assert.equal(await picked(page), id);

    await page.click('label.mat-card .del');
    assert.equal(await text(page, '.confirm-text'), 'Удалить «Мой <лист>» из каталога?');
    await page.click('.del-no');
    assert.deepEqual(await cardNames(page), ['Мой <лист>']);
    await page.click('label.mat-card .del');
    await page.click('.del-yes');
    assert.deepEqual(await cardNames(page), []);
    assert.deepEqual(await nextState(page), { hidden: false, disabled: true, visible: false });
    assert.deepEqual(host.errors, []);
  });

  test('refuses on Сохранить a wave typed in centimetres and a rounding step too fine to count by', async () => {
    const { page, host } = await freshPage(browser);
    await openGroup(page, 'metallocherepitsa', 'other');
    await page.click('#addNewCard');
    const refused = [
      [{ f_waveLength: '35' }, 'Длина волны металлочерепицы не может быть больше Lmax.'],
      [{ f_waveLength: '7.9' }, 'Длина волны вместе с нахлёстом между листами по длине не может быть больше Lmax.'],
      [{ f_waveLength: '0.35', f_rounding: '5e-324' }, 'Шаг округления длины листа — 0 (без округления) или не менее 0.001 м.'],
      [{ f_rounding: '0.0009' }, 'Шаг округления длины листа — 0 (без округления) или не менее 0.001 м.'],
    ];
    for (const [values, message] of refused) {
      await fill(page, values);
      await page.click('#btnSaveContinue');
      assert.equal(await text(page, '#formStatus'), message, JSON.stringify(values));
      assert.equal(await text(page, '#stepTitle'), 'Новый материал');
    }
    assert.equal(JSON.parse(await stored(page, STORAGE_KEY)).metallocherepitsa.some((m) => m.maker === 'other'), false);

    await fill(page, { f_rounding: '0.001' });
    await page.click('#btnSaveContinue');
    assert.equal(await text(page, '#stepTitle'), 'Металлочерепица');
    assert.equal(JSON.parse(await stored(page, STORAGE_KEY)).metallocherepitsa.at(-1).rounding, 0.001);
    assert.deepEqual(host.errors, []);
  });

  test('Tab reaches the new material\'s card, and Enter or Space opens it', async () => {
    const { page } = await freshPage(browser);
    await openGroup(page, 'profnastil');
    for (const key of ['Enter', 'Space']) {
      const visited = [];
      while (visited.at(-1) !== 'addNewCard' && visited.length < 10) {
        await page.keyboard.press('Tab');
        visited.push(await page.evaluate(() => document.activeElement.id));
      }
      assert.equal(visited.at(-1), 'addNewCard', visited.join(', '));
      await page.keyboard.press(key);
      assert.equal(await text(page, '#stepTitle'), 'Новый материал', key);
      await page.click('#btnBack');
    }
  });

  test('closes on a click beside the dialog, but not on Esc or on a text selection dragged out of it', async () => {
    const { page } = await freshPage(browser);
    await openGroup(page, 'profnastil');
    await page.click('#addNewCard');
    await page.fill('#f_name', 'Лист для навеса');
    await page.keyboard.press('Escape');
    assert.equal(await page.isVisible('#mwBackdrop'), true);

    const box = await page.locator('#f_name').boundingBox();
    await page.mouse.move(box.x + box.width - 5, box.y + box.height / 2);
    await page.mouse.down();
    await page.mouse.move(3, box.y + box.height / 2, { steps: 5 });
    await page.mouse.up();
    assert.equal(await page.isVisible('#mwBackdrop'), true);
    assert.equal(await page.inputValue('#f_name'), 'Лист для навеса');

    await page.mouse.click(3, 3);
    assert.equal(await page.isVisible('#mwBackdrop'), false);
  });

  test('reads the numbers as typed: a decimal comma, blanks around, an emptied field as 0', async () => {
    const { page, host } = await freshPage(browser);
    await openGroup(page, 'profnastil', 'other');
    await page.click('#addNewCard');
    const typed = [
      ['f_fullWidth', '1,2', 1.2],
      ['f_lmax', ' 6,5 ', 6.5],
      ['f_lmin', '0.4', 0.4],
      ['f_overlap', '', 0],
      ['f_eaveOverhang', '0,05', 0.05],
      ['f_rounding', '0,01', 0.01],
    ];
    for (const [id, text] of typed) {
      await page.fill(`#${id}`, '');
      await page.click(`#${id}`);
      await page.keyboard.type(text);
    }
    await page.click('#btnSaveContinue');
    assert.equal(await text(page, '#stepTitle'), 'Профнастил');
    const saved = JSON.parse(await stored(page, STORAGE_KEY)).profnastil.at(-1);
    assert.deepEqual(typed.map(([id]) => saved[id.slice(2)]), typed.map(([, , value]) => value));
    assert.deepEqual(host.errors, []);
  });

  test('restores one maker\'s factory materials after an edit and a deletion', async () => {
    const { page } = await freshPage(browser);
    await openGroup(page, 'falts');
    await (await card(page, 'Фальц-клик')).click();
    await (await card(page, 'Фальц-клик')).locator('.del').click();
    await page.click('.del-yes');
    assert.equal(await picked(page), 'gl-f-01'); // a deleted pick falls to the first listed
    await (await card(page, 'Двойной стоячий фальц')).locator('.edit').click();
    await fill(page, { f_name: 'Мой фальц' });
    await page.click('#btnSaveContinue');
    assert.equal((await cardNames(page)).length, 4);
    assert.equal(await page.isVisible('label.mat-card .fac-badge'), true); // an edit keeps the badge

    await page.click('#restoreFactory');
    assert.match(await text(page, '.restore-box.confirm'), /Вернуть заводские материалы Листград в группе «Фальцевая кровля»\?/);
    await page.click('#restoreYes');
    assert.deepEqual(await cardNames(page), ['Двойной стоячий фальц', 'Фальц-клик Про (Север)',
      'Фальц-клик Про (Юг)', 'Фальц-клик', 'Фальц-клик Мини']);
    assert.equal(await page.isVisible('#restoreFactory'), true);

    await page.click('#restoreFactory');
    await page.click('#btnBack');
    assert.equal(await text(page, '#stepTitle'), 'Выберите материал');
    await page.click('.group-tile[data-group="siding"]');
    assert.equal(await page.isVisible('.restore-box.confirm'), false);
    assert.equal(await page.isVisible('.maker-switch'), true);
  });

  test('hands the picked material to the set and shows it on the set\'s button', async () => {
    const { page, host } = await freshPage(browser);
    await openGroup(page, 'profnastil');
    await (await card(page, 'Профнастил С21')).click();
    await page.click('#btnNext');
    assert.equal(await page.isVisible('#mwBackdrop'), false);
    assert.equal(await text(page, '#btnMatName0'), 'Профнастил С21');
    assert.equal(await page.getAttribute('#btnMat0', 'class'), 'material-btn');
    assert.equal(await text(page, '#layoutMatName'), 'Профнастил С21 · Профнастил');
    assert.equal(await page.getAttribute('#tabLayout', 'title'),
      'Нет рассчитанных скатов — рассчитайте раскладку в правой панели');

    await openGroup(page, 'profnastil');
    assert.equal(await picked(page), 'gl-p-04');
    await page.click('#btnBack');
    await page.click('.group-tile[data-group="siding"]');
    assert.equal(await picked(page), 'gl-s-01');
    assert.deepEqual(host.errors, []);
  });
});

describe('a material handed to a set with hand edits', () => {
  let page;
  let host;
  let split;
  // "Профнастил С8" on a laid 6 x 4 slope, one sheet split by hand, the project saved.
  before(async () => {
    ({ page, host } = await freshPage(browser));
    await chooseMaterial(page, 'profnastil');
    await storeRectangle(page, 6, 4);
    await page.click('#btnLayoutAll');
    const laid = await sheetsOnScreen(page);
    await page.click('.sp-tabs [data-tab="sel"]');
    await page.mouse.click(laid[0].centre.x, laid[0].centre.y);
    await page.click('#spAdd');
    split = await sheetsOnScreen(page);
    assert.equal(split.length, laid.length + 1);
    host.answerDialog(host.path('Навес'));
    await page.evaluate(() => document.querySelector('[data-cmd="save"]').click());
    await waitForStatus(page, 'Проект сохранён: Навес.tvp');
  });

  const ids = async () => (await sheetsOnScreen(page)).map((sheet) => sheet.id);
  const dirty = () => page.evaluate(() => window.tarvexPage.projectIsDirty());

  // The layout screen shows the split, its undo step is there, and the project is as saved.
  async function assertSplitKept() {
    assert.equal(await hasClass(page, 'body', 'layout-mode'), true);
    assert.deepEqual(await ids(), split.map((sheet) => sheet.id));
    assert.equal(await hasClass(page, '#spSelArcLeft', 'is-off'), false);
    assert.equal(await dirty(), false);
  }

  test('the material the set already has changes nothing: no question, the split, the undo step, no unsaved mark', async () => {
    await openGroup(page, 'profnastil');
    assert.equal(await picked(page), 'gl-p-01');
    await page.click('#btnNext');
    assert.equal(await shown(page, '#confirmBackdrop'), false);
    assert.equal(await shown(page, '#mwBackdrop'), false);
    await assertSplitKept();
  });

  test('another material asks first, and "Отмена" keeps the material, the split and the wizard on its pick', async () => {
    await openGroup(page, 'profnastil');
    await (await card(page, 'Профнастил С10')).click();
    await page.click('#btnNext');
    assert.equal(await text(page, '#confirmText'),
      'У ската №1 есть ручные правки раскладки. Смена материала сбросит их.Сменить материал?');
    assert.equal(await text(page, '#confirmYes'), 'Сменить материал');
    await page.click('#confirmNo');
    assert.equal(await shown(page, '#mwBackdrop'), true);
    assert.equal(await text(page, '#stepTitle'), 'Профнастил');
    assert.equal(await picked(page), 'gl-p-02');
    assert.equal(await text(page, '#btnMatName0'), 'Профнастил С8');
    await page.click('#btnCloseWizard');
    await assertSplitKept();
  });

  test('a yes takes the material, drops the layouts and closes the wizard', async () => {
    await openGroup(page, 'profnastil');
    assert.equal(await picked(page), 'gl-p-02');
    await page.click('#btnNext');
    await page.click('#confirmYes');
    assert.equal(await shown(page, '#mwBackdrop'), false);
    assert.equal(await text(page, '#btnMatName0'), 'Профнастил С10');
    assert.equal(await hasClass(page, 'body', 'layout-mode'), false);
    assert.equal(await hasClass(page, '#tabLayout', 'muted'), true);
    assert.equal(await dirty(), true);
    assert.deepEqual(host.errors, []);
  });
});
