import { test } from 'node:test';
import assert from 'node:assert/strict';
import { core } from './core.mjs';

const slope = { id: 1, points: [{ x: 0, y: 0 }, { x: 10, y: 0 }, { x: 10, y: 6 }, { x: 0, y: 6 }], color: '#d6a24c' };

test('the tables cross with the field names the page reads', () => {
  const templates = core.TEMPLATES();
  assert.equal(templates.length, 47);
  assert.equal(core.HOLE_TEMPLATES().length, 4);
  const tri = templates[0];
  assert.deepEqual(Object.keys(tri), ['id', 'name', 'edges', 'symWord', 'modes', 'demo']);
  assert.deepEqual(tri.modes[0].inputs, ['a1', 'h', 'x?']);
  assert.match(core.HOLE_TEMPLATES()[0].modes[0].hint, /^\{L\}1 — основание/);
  const groups = core.TEMPLATE_GROUPS();
  assert.equal(groups[3].ids[11], null);
  assert.equal(groups[0].title, 'Основные');
});

test('a built figure and a refusal come back as plain records', () => {
  const built = core.buildTemplate('tri', 'hx', { a1: 6, h: 4 });
  assert.deepEqual(built.pts, [{ x: 0, y: 0 }, { x: 6, y: 0 }, { x: 3, y: 4 }]);
  assert.deepEqual(built.edges, [6, 5, 5]);
  assert.equal(built.area, 12);
  assert.deepEqual(built.resolved, { x: 3 });
  assert.deepEqual(built.params, { h: 4, x: 3 });
  assert.equal(built.guides[0].label, 'h');

  const rect = core.buildTemplate('rect', 's', { a1: 6, a2: 4 });
  assert.equal('h' in rect, false, 'a value the solver did not give is absent');

  assert.deepEqual(core.buildTemplate('rtri_bl', 'hyp', { a1: 6, a2: 6 }),
    { error: 'Гипотенуза a2 должна быть длиннее катета.', bad: ['a2'] });
  assert.equal(core.buildTemplate('star', 's', {}).error, 'Не удалось построить фигуру.');
});

test('an opening is placed, checked and refused by its letter', () => {
  const values = { a1: 2.6, a2: 1.6, x: 1, y: 1 };
  assert.deepEqual(core.placeHoleTemplate('h_rect', 's', values, slope, [], 'b'), {
    ring: [{ x: 1, y: 1 }, { x: 3.6, y: 1 }, { x: 3.6, y: 2.6 }, { x: 1, y: 2.6 }],
    problem: null,
  });
  const first = { label: 'b', points: [{ x: 1, y: 1 }, { x: 3, y: 1 }, { x: 3, y: 3 }, { x: 1, y: 3 }] };
  const over = core.placeHoleTemplate('h_rect', 's', values, slope, [first], 'c');
  assert.equal(over.problem, 'Вырезы не должны пересекаться друг с другом.');
  assert.equal(core.placeHoleTemplate('h_rect', 's', values, null, null, 'c').problem, 'Скат не найден.');
  const refused = core.placeHoleTemplate('h_house', 'side', { a1: 2.6, a2: 1.2, a3: 1.3, x: 1, y: 1 }, slope, [], 'c');
  assert.deepEqual(refused, { error: 'Гипотенуза c3 должна быть длиннее катета.', bad: ['a3'] });
});

test('pictures come back as SVG text', () => {
  assert.match(core.tplIconSvg('rect'), /^<svg [^>]*viewBox="0 0 30 24"/);
  const scheme = core.tplSchemeSvg('h_rect', ['a1', 'a2', 'x', 'y'], 'a1', 'c');
  assert.match(scheme, />c1</);
  assert.match(scheme, /#1a73e8/);
  assert.equal(core.tplSchemeSvg('rect', ['a1', 'a2'], null, null).includes('>a2<'), true);
  assert.equal(core.templateSelfIntersects([{ x: 0, y: 0 }, { x: 4, y: 4 }, { x: 4, y: 0 }, { x: 0, y: 4 }]), true);
});
