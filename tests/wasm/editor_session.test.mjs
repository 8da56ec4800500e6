import { test } from 'node:test';
import assert from 'node:assert/strict';
import { core } from './core.mjs';

const box = (x0, y0, x1, y1) => [{ x: x0, y: y0 }, { x: x1, y: y0 }, { x: x1, y: y1 }, { x: x0, y: y1 }];
const slope = box(0, 0, 10, 10);

test('the session checks answer per opening, null for a sound one', () => {
  const holes = [{ label: 'b', points: box(1, 1, 3, 3) }, { label: 'c', points: box(8, 8, 11, 9) }];
  const problems = core.sessionHoleProblems(slope, holes);
  assert.deepEqual(problems, [null, 'выходит за пределы ската']);
  assert.equal(core.sessionErrorText(holes, problems), 'Вырез №2 выходит за пределы ската');
  assert.equal(core.sessionErrorText(holes, [null, null]), '');
});

test('letters skip the deleted ones and run out as null', () => {
  assert.equal(core.sessionNextLetter([{ label: 'b', points: [] }], ['c']), 'd');
  const all = Array.from({ length: 50 }, (_, i) => ({ label: core.holeLetter(i), points: [] }));
  assert.equal(core.sessionNextLetter(all, []), null);
  assert.match(core.sessionLetterRefusal(['c']), /не больше 50 вырезов\. Номера удалённых/);
});

test('a closed ring comes back cleaned and lettered, or refused with its text', () => {
  const ring = [{ x: 1, y: 1 }, { x: 2, y: 1 }, ...box(1, 1, 3, 3).slice(1)];
  assert.deepEqual(core.sessionAddRing(ring, [], []), { hole: { label: 'b', points: box(1, 1, 3, 3) }, refusal: '' });
  const flat = [{ x: 1, y: 1 }, { x: 2, y: 1 }, { x: 3, y: 1 }];
  assert.deepEqual(core.sessionAddRing(flat, [], []), { hole: null, refusal: 'Вырез нулевой площади не добавлен.' });
});

test('hit tests take the page view and answer with indices', () => {
  const holes = [{ label: 'b', points: box(1, 1, 2, 2) }];
  const view = { scale: 100, originX: 100, originY: 600, dpr: 2, hasMouse: true };
  assert.deepEqual(core.findSessionHoleVertexNear(holes, view, 203, 497), { h: 0, v: 0 });
  assert.equal(core.findSessionHoleVertexNear(holes, view, 250, 450), null);
  assert.equal(core.sessionHoleAt(holes, { x: 1.5, y: 1.5 }), 0);
  assert.equal(core.sessionHoleAt(holes, { x: 5, y: 5 }), -1);
  assert.deepEqual(core.alignHoleVertex({ x: 10.05, y: 5 }, holes[0].points, 0, slope, 100), { x: 10, y: 5 });
});

test('the panel is placed beside the vertex inside the stage', () => {
  assert.deepEqual(core.vertexMovePanelPlace(900, 300, 98, 150, 1000, 600), { left: 712, top: 225 });
  assert.deepEqual(core.panelInsideStage(-10, 700, 98, 150, 1000, 600), { left: 4, top: 446 });
});
