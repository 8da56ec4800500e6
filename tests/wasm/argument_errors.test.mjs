// A wrong argument from the page is told in the core's own words: the export, the
// argument's position and the field; the JSON library's text never reaches the page.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { core } from './core.mjs';

const view = { scale: 40, originX: 100, originY: 600 };
function cyclic() {
  const record = { ...view };
  record.self = record;
  return record;
}

function cyclicList() {
  const list = [];
  list.push(list);
  return list;
}

function nested(depth) {
  let value = [];
  for (let i = 0; i < depth; i += 1) value = [value];
  return value;
}

const skat = { id: 1, color: '#d6a24c', points: [{ x: 0, y: 0 }, { x: 4, y: 0 }, { x: 4, y: 3 }] };

// One row per kind of record: the call, and what its message must say.
const cases = [
  ['a view field of the wrong type', () => core.viewGrid({ ...view, scale: 'x' }, 560, 700),
    'viewGrid: аргумент 1, поле «scale»: нужен тип «число», передан «строка»'],
  ['a view field missing', () => core.viewGrid({ scale: 40, originX: 0 }, 560, 700),
    'viewGrid: аргумент 1, поле «originY»: отсутствует'],
  ['no view at all', () => core.viewGrid(null, 560, 700),
    'viewGrid: аргумент 1: нужен объект или массив, передан «null»'],
  ['a number given as text', () => core.viewGrid(view, '560', 700),
    'viewGrid: аргумент 2: нужен тип «число», передан «строка»'],
  ['a file of an archive without its name', () => core.zipStore([{ data: 'x' }], {}),
    'zipStore: аргумент 1, поле «0/name»: отсутствует'],
  ['a file name that is no text', () => core.zipStore([{ name: 5, data: 'x' }], {}),
    'zipStore: аргумент 1, поле «0/name»: нужен тип «строка», передан «число»'],
  ['a wave base given as text', () => core.buildSheets(skat, null, 'profnastil', {}, 'x'),
    'buildSheets: аргумент 5: нужен тип «число», передан «строка»'],
  ['a group key that is a number', () => core.buildSheets(skat, null, 7, {}, 0),
    'buildSheets: аргумент 3: нужен тип «строка», передан «число»'],
  ['a negative opening index', () => core.holeLetter(-1),
    'holeLetter: аргумент 1: нужен номер выреза от 0'],
  ['no sheet pack at all', () => core.sheetsFromPack(null),
    'sheetsFromPack: аргумент 1: нужен набор листов, как его даёт buildSheetsPacked'],
  ['a sheet pack shorter than its ids', () => core.sheetsFromPack({ numbers: new Float64Array(3), ids: ['s_0_0'] }),
    'sheetsFromPack: аргумент 1: нужен набор листов, как его даёт buildSheetsPacked'],
  ['a record that holds itself', () => core.viewGrid(cyclic(), 560, 700),
    'viewGrid: аргумент 1: запись ссылается сама на себя'],
  ['opening rings that hold themselves', () => core.layoutSkat(skat.points, null, cyclicList()),
    'layoutSkat: аргумент 3: запись ссылается сама на себя'],
  ['a record nested deeper than any the page makes', () => core.normalizeHoles(nested(10000)),
    'normalizeHoles: аргумент 1: запись вложена слишком глубоко'],
];

for (const [name, call, expected] of cases) {
  test(name, () => {
    assert.throws(call, (error) => {
      assert.equal(error.message, expected);
      assert.doesNotMatch(error.message, /json|exception|type_error|out_of_range/i);
      return true;
    });
  });
}

test('a slope too large to lay says so through both exports', () => {
  const points = [{ x: 0, y: 0 }, { x: 1001, y: 0 }, { x: 1001, y: 8 }, { x: 0, y: 8 }];
  const params = core.layoutParams(core.withMaterialDefaults('profnastil', {}), 'profnastil', {});
  const sheets = core.layoutSkat(points, params, null);
  assert.equal(sheets.length, 0);
  assert.equal(sheets.tooLarge, true);
  assert.equal('waveBase' in sheets, false);
  const material = core.withMaterialDefaults('profnastil', {});
  const built = core.buildSheets({ ...skat, points }, material, 'profnastil', {}, 0.5);
  assert.deepEqual({ ...built, sheets: [...built.sheets] }, { sheets: [], waveBase: 0.5, tooLarge: true });
  const small = core.layoutSkat(skat.points, params, null);
  assert.equal('tooLarge' in small, false);
});

// An exception thrown while a value was written for the core used to pass the core's
// frames by and leave their handles behind: three a call for a cyclic view.
test('refused values leave no handles behind', () => {
  const calls = [() => core.viewGrid(cyclic(), 560, 700), () => core.normalizeHoles(nested(10000)),
    () => core.sheetsFromPack(null), () => core.holeLetter(-1)];
  for (const call of calls) assert.throws(call);
  const before = core.count_emval_handles();
  for (let i = 0; i < 10; i += 1) for (const call of calls) assert.throws(call);
  assert.equal(core.count_emval_handles(), before);
});
