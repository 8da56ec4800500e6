import { test } from 'node:test';
import assert from 'node:assert/strict';
import { core } from './core.mjs';

const square = [{ x: 0, y: 0 }, { x: 4, y: 0 }, { x: 4, y: 4 }, { x: 0, y: 4 }];

test('the placement exports take points as the page holds them', () => {
  const corner = [{ x: 0, y: 3 }, { x: 0, y: 0 }, { x: 4, y: 0 }];
  assert.deepEqual(core.computeAxisSnap(corner, false, { x: 4.03, y: 3.02 }),
    { kind: 'both', point: { x: 4, y: 3 }, lastAxis: 'y', firstAxis: 'x' });
  assert.equal(core.computeAxisSnap(corner, true, { x: 4.03, y: 3.02 }), null);
  assert.deepEqual(core.pendingTarget(corner, false, { x: 4.03, y: 3.02 }), { x: 4, y: 3 });
  assert.deepEqual(core.typedLengthVertex([{ x: 2, y: 0 }], { x: 0, y: 0 }, '5'), { x: 0, y: 0 });
  assert.equal(core.typedLengthVertex([{ x: 2, y: 0 }], { x: 2, y: 0 }, '5'), null);
  assert.deepEqual(core.snapDraggedVertexToAlignment([{ x: 1, y: 3 }, { x: 2, y: 3.04 }, { x: 5, y: 3.02 }], 2), { x: 5, y: 3 });
});

test('the checks and the commit take missing openings as null', () => {
  assert.deepEqual(core.contourSelfCrossings([{ x: 0, y: 0 }, { x: 4, y: 3 }, { x: 4, y: 0 }, { x: 0, y: 3 }], false), [0, 2]);
  assert.deepEqual(core.editHoleProblems(square, true, null), []);
  assert.equal(core.contourProblemText(square, true, null), '');
  const holes = [{ label: 'b', points: [{ x: 3, y: 3 }, { x: 3.5, y: 3 }, { x: 3.5, y: 3.5 }] }];
  assert.equal(core.contourProblemText([{ x: 0, y: 0 }, { x: 2, y: 0 }, { x: 2, y: 2 }], true, holes), 'вырез №1 за пределами ската');
  const moved = core.moveSlopeToAxes(square.map((p) => ({ x: p.x + 1, y: p.y + 2 })), holes);
  assert.deepEqual(moved.points, square);
  assert.deepEqual(moved.holes[0].points[0], { x: 2, y: 1 });
  assert.equal(core.moveSlopeToAxes(square, null).holes, null);
  const commit = core.commitContour(square, null, null, 0);
  assert.equal(commit.degenerate, false);
  assert.equal(commit.refusal, '');
});

test('a slope with a damaged colour still turns, and its picture shows the first palette colour', () => {
  const turned = core.transformPolygon({ id: 1, points: square, color: 5 }, 'rot');
  assert.deepEqual(turned.points, [{ x: 0, y: 4 }, { x: 0, y: 0 }, { x: 4, y: 0 }, { x: 4, y: 4 }]);
  assert.match(core.svgThumbnail(square, { evil: true }, []), /stroke="#d6a24c"/);
  assert.equal(core.hexToRgba(undefined, 0.5), 'rgba(214,162,76,0.5)');
  assert.equal(core.displayColor('x', 9), '#d6a24c');
  assert.equal(core.delPopLine([2, 5]), 'Отмечено 2 ската: №2, №5.');
  assert.deepEqual(core.renumberMap([2, 5]), [{ from: 2, to: 1 }, { from: 5, to: 2 }]);
});
