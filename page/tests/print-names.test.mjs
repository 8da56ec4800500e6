import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { pageCaption, pageTitle, pictureNames, replaceQuestion } from '../src/print/names.js';
import { sheetRuns } from '../src/print/sheet-cuts.js';
import { sheetPlan } from '../src/print/sheet-plan.js';

describe('print window texts', () => {
  test('captions count among the sheets to print and name every sheet of a longer page', () => {
    for (const [first, count, sheets, caption] of [
      [2, 3, undefined, 'Лист 2 из 3'],
      [1, 32, 2, 'Лист 1–2 из 32'],
      [1, 3, 3, 'Лист 1–3 из 3'],
      [3, 32, 1, 'Лист 3 из 32'],
    ]) assert.equal(pageCaption(first, count, sheets), caption);
    assert.equal(pageTitle({ key: 'spec' }), 'Спецификация');
    assert.equal(pageTitle({ key: 'skat', id: 12 }), 'Скат №12');
  });

  test('picture names: one per page, numbered for a bill of materials of several sheets', () => {
    for (const [title, sheets, names] of [
      ['Спецификация', 1, ['Спецификация.png']],
      ['Спецификация', 3, ['Спецификация.png', 'Спецификация (2).png', 'Спецификация (3).png']],
      ['Скат №3', 1, ['Скат №3.png']],
      ['a/b:c', 1, ['a-b-c.png']],
    ]) assert.deepEqual(pictureNames(title, sheets), names, title);
  });

  test('the replace question names the files in the number they come in, and those it could not check', () => {
    const names = (n) => Array.from({ length: n }, (_, i) => `Скат №${i + 1}.png`);
    const unsure = (list) => `<p>Не удалось проверить, нет ли в выбранной папке ${list}.</p>`;
    for (const [found, unchecked, text] of [
      [1, 0, '<p>В выбранной папке уже есть файл с таким именем: Скат №1.png.</p><p>Заменить?</p>'],
      [2, 0, '<p>В выбранной папке уже есть файлы с такими именами: Скат №1.png, Скат №2.png.</p><p>Заменить?</p>'],
      [6, 0, `<p>В выбранной папке уже есть файлы с такими именами: ${names(6).join(', ')}.</p><p>Заменить?</p>`],
      [8, 0, `<p>В выбранной папке уже есть файлы с такими именами: ${names(6).join(', ')} и ещё 2.</p><p>Заменить?</p>`],
      [0, 1, `${unsure('файла с таким именем: Спецификация.png')}<p>Заменить?</p>`],
      [1, 2, '<p>В выбранной папке уже есть файл с таким именем: Скат №1.png.</p>'
        + `${unsure('файлов с такими именами: Спецификация.png, Спецификация (2).png')}<p>Заменить?</p>`],
    ]) {
      const checkedNot = ['Спецификация.png', 'Спецификация (2).png'].slice(0, unchecked);
      assert.equal(replaceQuestion(names(found), checkedNot), text, `${found} found, ${unchecked} not checked`);
    }
  });

  test('a name that holds markup is shown as text in the question', () => {
    assert.match(replaceQuestion(['<b>&.png']), /&lt;b&gt;&amp;\.png/);
  });
});

describe('cutting a long bill of materials into sheets', () => {
  // Blocks of these heights on sheets of 100; reach guesses `ahead` blocks past the true end
  // (never short), fits adds them up.
  const runs = (heights, ahead = 0) => {
    const fits = (start, end) => heights.slice(start, end).reduce((sum, h) => sum + h, 0) <= 100;
    const reach = (start) => {
      let end = start + 1;
      while (end < heights.length && fits(start, end + 1)) end += 1;
      return end + ahead;
    };
    return sheetRuns(heights.length, reach, fits);
  };

  test('fills each sheet with the blocks that fit, a block taller than a sheet alone', () => {
    for (const [name, heights, ahead, expected] of [
      ['fits_on_one', [50, 40], 0, [[0, 2]]],
      ['two_sheets', [40, 40, 40, 40], 0, [[0, 2], [2, 4]]],
      ['guess_too_far_is_brought_back', [40, 40, 40, 40, 10], 2, [[0, 2], [2, 5]]],
      ['block_taller_than_a_sheet', [30, 250, 30], 1, [[0, 1], [1, 2], [2, 3]]],
    ]) assert.deepEqual(runs(heights, ahead), expected, name);
  });
});

describe('counting the pages to print in sheets', () => {
  const spec = { key: 'spec' };
  const slopes = (n) => Array.from({ length: n }, (_, i) => ({ key: 'skat', id: i + 1 }));
  // The bill takes `specSheets(caption)` sheets; a slope's page one.
  const plan = (pages, specSheets, guess) => {
    const result = sheetPlan(pages, (item, caption) => (item === spec ? specSheets(caption) : 1), guess);
    return [result.total, result.pages.map((page) => page.caption)];
  };
  const slopeCaptions = (from, count, n) => Array.from({ length: n }, (_, i) => `Лист ${from + i} из ${count}`);

  test('a bill of two sheets moves every slope page on by one', () => {
    assert.deepEqual(plan([spec, ...slopes(30)], () => 2), [32, ['Лист 1–2 из 32', ...slopeCaptions(3, 32, 30)]]);
  });

  test('without the bill, or with the bill alone', () => {
    assert.deepEqual(plan(slopes(3), () => 2), [3, slopeCaptions(1, 3, 3)]);
    assert.deepEqual(plan([spec], () => 3), [3, ['Лист 1–3 из 3']]);
    assert.deepEqual(plan([], () => 1), [0, []]);
  });

  test('the bill is measured again with the caption its sheets give it', () => {
    // A caption of 12 characters or more (from "Лист 1 из 10" on) pushes the bill onto a second sheet.
    const captionSheets = (caption) => (caption.length >= 12 ? 2 : 1);
    assert.deepEqual(plan([spec, ...slopes(8)], captionSheets), [9, ['Лист 1 из 9', ...slopeCaptions(2, 9, 8)]]);
    assert.deepEqual(plan([spec, ...slopes(9)], captionSheets), [11, ['Лист 1–2 из 11', ...slopeCaptions(3, 11, 9)]]);
    // A first guess of two sheets for a bill that takes one is corrected.
    assert.deepEqual(plan([spec, ...slopes(2)], () => 1, () => 2), [3, ['Лист 1 из 3', ...slopeCaptions(2, 3, 2)]]);
  });
});
