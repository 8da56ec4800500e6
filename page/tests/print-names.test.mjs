import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { pageCaption, pageTitle, pictureNames, replaceQuestion } from '../src/print/names.js';
import { sheetCuts } from '../src/print/sheet-cuts.js';

describe('print window texts', () => {
  test('captions count among the pages to print', () => {
    assert.equal(pageCaption(2, 3), 'Лист 2 из 3');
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

  test('the replace question names the files in the number they come in', () => {
    const names = (n) => Array.from({ length: n }, (_, i) => `Скат №${i + 1}.png`);
    for (const [count, text] of [
      [1, '<p>В выбранной папке уже есть файл с таким именем: Скат №1.png.</p><p>Заменить?</p>'],
      [2, '<p>В выбранной папке уже есть файлы с такими именами: Скат №1.png, Скат №2.png.</p><p>Заменить?</p>'],
      [6, `<p>В выбранной папке уже есть файлы с такими именами: ${names(6).join(', ')}.</p><p>Заменить?</p>`],
      [8, `<p>В выбранной папке уже есть файлы с такими именами: ${names(6).join(', ')} и ещё 2.</p><p>Заменить?</p>`],
    ]) assert.equal(replaceQuestion(names(count)), text, `${count} names`);
  });

  test('a name that holds markup is shown as text in the question', () => {
    assert.match(replaceQuestion(['<b>&.png']), /&lt;b&gt;&amp;\.png/);
  });
});

describe('cutting a long bill of materials into sheets', () => {
  test('cuts at the last break that fits, or through a block taller than a sheet', () => {
    for (const [name, breaks, total, cuts] of [
      ['fits_on_one', [0, 50, 90], 90, [[0, 90]]],
      ['two_sheets', [0, 40, 80, 120, 160], 160, [[0, 80], [80, 160]]],
      ['last_break_that_fits', [0, 30, 95, 130, 200], 200, [[0, 95], [95, 130], [130, 200]]],
      ['block_taller_than_a_sheet', [0, 250], 250, [[0, 100], [100, 200], [200, 250]]],
    ]) assert.deepEqual(sheetCuts(breaks, total, 100), cuts, name);
  });
});
