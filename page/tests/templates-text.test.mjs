// The dimensions dialog's pure rules under node: reading typed numbers, the slope-count
// noun, the titles and captions, and the quantity against the room left.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  dispKey, okCaption, optWord, placeholderText, readFields, readQuantity, readTplValue, slopeNoun, slopeTitle,
  tplDerivedKeys,
} from '../src/templates/tpl-text.js';

test('typed numbers read with commas, spaces and signs', () => {
  const cases = [
    ['12', 12], ['+1.5', 1.5], ['.5', 0.5], ['0,25', 0.25], ['1,5', 1.5], ['1 000', 1000],
    [' 7 ', 7], ['\u22121', -1], ['-2', -2], ['3\u00a0500,5', 3500.5],
  ];
  for (const [text, value] of cases) assert.deepEqual(readTplValue(text), { value }, text);
  for (const text of ['', '   ', null, undefined]) assert.deepEqual(readTplValue(text), { empty: true }, String(text));
  for (const text of ['5.', '1e3', 'abc', '1.2.3', '1,2,3', '--1', '+', '.', '1-', '0x10', '9'.repeat(400)]) {
    assert.deepEqual(readTplValue(text), { bad: true }, text);
  }
});

test('the slope-count noun follows the last digits', () => {
  const cases = [[1, 'скат'], [2, 'ската'], [4, 'ската'], [5, 'скатов'], [11, 'скатов'], [12, 'скатов'],
    [14, 'скатов'], [21, 'скат'], [22, 'ската'], [25, 'скатов'], [101, 'скат'], [111, 'скатов'], [112, 'скатов']];
  for (const [n, noun] of cases) assert.equal(slopeNoun(n), noun, String(n));
  assert.equal(okCaption(0), 'Добавить');
  assert.equal(okCaption(1), 'Добавить');
  assert.equal(okCaption(2), 'Добавить 2 ската');
  assert.equal(okCaption(21), 'Добавить 21 скат');
});

test('titles name one slope or the range of new ones', () => {
  assert.equal(slopeTitle(4, 1), 'Новый скат №4');
  assert.equal(slopeTitle(4, 0), 'Новый скат №4');
  assert.equal(slopeTitle(49, 2), 'Новые скаты №49–50');
});

test('the quantity is a whole number from 1 up to the room left', () => {
  const wrong = 'Количество — целое число от 1.';
  for (const text of ['2.5', '0', '', '-1', 'два']) assert.deepEqual(readQuantity(text, 5), { qty: 0, message: wrong }, text);
  assert.deepEqual(readQuantity('3', 2), { qty: 0, message: 'Можно добавить не больше 2 (лимит 50 скатов).' });
  assert.deepEqual(readQuantity('2', 2), { qty: 2, message: '' });
});

const tri = {
  id: 'tri', edges: 3, symWord: 'равнобедренный',
  modes: [{ id: 'hx', inputs: ['a1', 'h', 'x?'] }, { id: 'sides', inputs: ['a1', 'a2', 'a3'] }],
};
const chBoth = { id: 'ch_both', edges: 6, optWords: { a6: '= a2', x: 'симметрично' }, modes: [{ id: 's', inputs: ['a1', 'h', 'a4', 'a2', 'a6?', 'x?'] }] };

test('computed rows, words of empty fields and shown keys', () => {
  assert.deepEqual(tplDerivedKeys(tri, tri.modes[1].inputs), ['h', 'x']);
  assert.deepEqual(tplDerivedKeys(tri, tri.modes[0].inputs), ['a2', 'a3']);
  assert.deepEqual(tplDerivedKeys(chBoth, chBoth.modes[0].inputs), ['a3', 'a5']);
  assert.equal(optWord(tri, 'x'), 'равнобедренный');
  assert.equal(optWord(chBoth, 'a6'), '= a2');
  assert.equal(optWord(chBoth, 'h'), '');
  assert.equal(placeholderText('= a2', 3.5), '= a2 (3.500)');
  assert.equal(placeholderText('симметрично', 2), 'симметрично: 2.000');
  assert.equal(placeholderText('симметрично', undefined), 'симметрично');
  assert.equal(dispKey('a2', 'd'), 'd2');
  assert.equal(dispKey('a2', 'ab'), 'ab2');
  assert.equal(dispKey('h', 'd'), 'h');
  assert.equal(dispKey('a2', null), 'a2');
});

test('fields are read in order: the first message, every marked key', () => {
  const read = readFields(['a1', 'h', 'x?'], { a1: '5.', h: '0', x: '-1' }, null);
  assert.equal(read.message, 'Неверное число в поле a1.');
  assert.deepEqual([...read.bad], ['a1', 'h']);
  assert.deepEqual(read.values, { x: -1 });
  const opening = readFields(['a1', 'a2', 'x', 'y'], { a1: '0', a2: '', x: '0', y: '0' }, 'c');
  assert.equal(opening.message, 'Размер c1 должен быть больше нуля.');
  assert.equal(opening.incomplete, true, 'an empty required field is not done yet, and not marked');
  assert.deepEqual([...opening.bad], ['a1']);
  const optional = readFields(['a1', 'h', 'x?'], { a1: '6', h: '4' }, null);
  assert.deepEqual(optional, { values: { a1: 6, h: 4 }, bad: new Set(), message: '', incomplete: false });
});
