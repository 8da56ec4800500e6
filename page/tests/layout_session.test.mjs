import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { hasManualChanges, manualChangesQuestion } from '../src/layout/manual-changes.js';
import { commandTargets, tooLargeMessage } from '../src/layout/session.js';
import { slopes } from '../src/layout/slopes.js';
import { freshSkatState, layout } from '../src/layout/state.js';
import { editor } from '../src/editor/state.js';
import { checkedSkaty } from '../src/slopelist/checked.js';
import { setUpLayout } from './layout_setup.mjs';

beforeEach(setUpLayout);

const manualChanges = [
  ['a fresh state', {}, false],
  ['a sheet edit', { mods: { s_0_0_0: { dTop: 0.1 } } }, true],
  ['an empty edit list', { mods: {} }, false],
  ['a sideways shift', { gdx: 0.1 }, true],
  ['an upward shift', { gdy: -0.05 }, true],
  ['a row height', { rowHeight: 3 }, true],
  ['an eave overhang', { eave: 0 }, true],
  ['a direction', { direction: 'right_to_left' }, true],
  ['an orientation', { orient: 'v' }, true],
  ['the upper stagger tier', { staggerTier: 1 }, true],
  ['the lower stagger tier', { staggerTier: 0 }, false],
];

for (const [name, fields, expected] of manualChanges) {
  test(`hasManualChanges with ${name}: ${expected}`, () => {
    layout.layoutState[1] = { ...freshSkatState(), ...fields };
    assert.equal(hasManualChanges(1), expected);
  });
}

test('an uncalculated slope, or one without a state, has no manual changes', () => {
  layout.layoutState[1] = { ...freshSkatState(), gdx: 1 };
  layout.computedSkaty.delete(1);
  assert.equal(hasManualChanges(1), false);
  layout.computedSkaty.add(3);
  assert.equal(hasManualChanges(3), false);
});

// The question names one slope in the singular and several in the plural, and says what
// would drop the edits.
const questions = [
  ['laying one slope again', [3], 'recalc',
    'У ската №3 есть ручные правки раскладки. Пересчёт сбросит их.<br><br>Пересчитать?'],
  ['laying several slopes again', [1, 3], 'recalc',
    'У скатов №1, №3 есть ручные правки раскладки. Пересчёт сбросит их.<br><br>Пересчитать?'],
  ['a new material over one tuned slope', [2], 'material',
    'У ската №2 есть ручные правки раскладки. Смена материала сбросит их.<br><br>Сменить материал?'],
  ['a new material over several', [1, 2, 4], 'material',
    'У скатов №1, №2, №4 есть ручные правки раскладки. Смена материала сбросит их.<br><br>Сменить материал?'],
];

for (const [name, touched, act, expected] of questions) {
  test(`the question before ${name}`, () => assert.equal(manualChangesQuestion(touched, act), expected));
}

test('slopes too large to lay are named in one message', () => {
  assert.equal(tooLargeMessage([4]), 'Скат №4 не рассчитан: он больше 1000 м или требует больше 20000 листов.');
  assert.equal(tooLargeMessage([2, 4]),
    'Скаты №2, №4 не рассчитаны: они больше 1000 м или требуют больше 20000 листов.');
});

function threeSlopes({ computed, ticked, selected }) {
  slopes.polygons = [1, 2, 3].map((id) => ({ id, color: '#d6a24c', points: [{ x: 0, y: 0 }, { x: 1, y: 0 }, { x: 0, y: 1 }] }));
  layout.computedSkaty = new Set(computed);
  checkedSkaty.clear();
  for (const id of ticked) checkedSkaty.add(id);
  editor.selectedId = selected;
}

const targets = [
  ['all, the selection among them', 'all', { computed: [1], ticked: [], selected: 2 }, { ids: [1, 2, 3], active: 2, ask: true }],
  ['all, nothing selected', 'all', { computed: [], ticked: [], selected: null }, { ids: [1, 2, 3], active: 1, ask: true }],
  ['ticked, in list order', 'checked', { computed: [], ticked: [3, 1], selected: 2 }, { ids: [1, 3], active: 1, ask: true }],
  ['ticked, none', 'checked', { computed: [], ticked: [], selected: 2 }, { ids: [], active: undefined, ask: true }],
  ['uncalculated only, without a question', 'new', { computed: [1, 2], ticked: [], selected: 1 }, { ids: [3], active: 3, ask: false }],
  ['uncalculated, all calculated', 'new', { computed: [1, 2, 3], ticked: [], selected: 1 }, { ids: [], active: undefined, ask: false }],
];

for (const [name, kind, state, expected] of targets) {
  test(`command takes ${name}`, () => {
    threeSlopes(state);
    assert.deepEqual(commandTargets(kind), expected);
  });
}
