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
  assert.equal(commit.unstored, '');
});

test('the gate\'s refusals cross as the status line shows them', () => {
  // Two vertices 1e-19 m apart, 0.1 m off the axes: no shift keeps them apart.
  const pinched = [[0, 0], [0.02, 0.0002], [0.04, -0.0008], [0.06, 0], [0.06, 0.1], [-0.1, 0.1], [-0.1, -0.101],
    [0.07, -0.101], [0.07, -0.001], [0.04, -0.001], [0.02, 0.0002 - 1e-19], [0, -0.001]].map(([x, y]) => ({ x, y }));
  assert.equal(core.commitContour(pinched, null, null, 0).unstored,
    'Скат не сохранён: после переноса к осям стороны контура пересекаются.');
  const mirrored = core.transformPolygon({ id: 2, points: pinched, color: '#d6a24c' }, 'flipH');
  assert.equal(mirrored.refusal, 'Скат №2 не отражён: после переноса к осям стороны контура пересекаются.');
  assert.deepEqual(mirrored.points, pinched);
  assert.equal(core.transformPolygon({ id: 1, points: square, color: '#d6a24c' }, 'flipV').refusal, '');
  const tiny = [{ label: 'b', points: [{ x: 1, y: 1 }, { x: 1.0005, y: 1 }, { x: 1, y: 1.0005 }] }];
  assert.equal(core.sessionSaveRefusal({ id: 3, points: square, color: '#d6a24c' }, tiny),
    'Вырезы ската №3 не сохранены: у выреза нулевая площадь.');
  assert.equal(core.sessionSaveRefusal({ id: 3, points: square, color: '#d6a24c' }, []), '');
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
