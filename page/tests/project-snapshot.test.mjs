// The project's snapshot, which tells whether it has unsaved changes, is a digest of the
// text a save would write: it must change exactly when that text would.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { PointRecords, jsonDigestOf } from '../src/base/digest.js';
import { projectData, projectSnapshot } from '../src/project/document.js';
import { freshMeta, setProjectMeta } from '../src/project/meta.js';
import { applyLiveSet, emptySet, sets } from '../src/project/sets.js';
import { slopes } from '../src/state/slopes.js';

test('values give one digest exactly when JSON.stringify writes them alike', () => {
  const values = [
    0, -0, 1, '1', 0.1 + 0.2, 0.3, NaN, Infinity, null, true, 'a', 'a\u0000',
    [], [null], [undefined], [() => 1], [NaN], [1, 2], [2, 1], [[1], 2], [[1, 2]],
    {}, { x: undefined }, { f: () => 1 }, { x: 1 }, { y: 1 }, { x: 1, y: 2 }, { y: 2, x: 1 },
    { 2: 'b', 1: 'a' }, { 1: 'a', 2: 'b' }, { x: -0 }, { x: 0 }, { x: NaN }, { x: null },
    { toJSON: () => [1, 2] }, { d: { toJSON: () => undefined } }, { ab: 'c' }, { a: 'bc' },
  ];
  for (const a of values) {
    for (const b of values) {
      const sameText = JSON.stringify(a) === JSON.stringify(b);
      assert.equal(jsonDigestOf(a) === jsonDigestOf(b), sameText, `${String(JSON.stringify(a))} and ${String(JSON.stringify(b))}`);
    }
  }
});

test('points walked in place give one digest exactly when their copies in a file read alike', () => {
  const rings = [
    [{ x: 0, y: 0 }, { x: 4, y: 0 }, { x: 4, y: 3 }],
    [{ x: -0, y: 0 }, { x: 4, y: -0, note: 'not written' }, { y: 3, x: 4 }],
    [{ x: 0, y: 0 }, { x: 4, y: 0 }, { x: 4, y: 3.0000000001 }],
    [{ x: NaN, y: 1 }], [{ x: null, y: 1 }], [{ x: Infinity, y: 1 }], [{ x: undefined, y: 1 }], [{ y: 1 }],
    [{ x: '1', y: 1 }], [{ x: 1, y: 1 }], [{ x: 1, y: 1 }, { x: 2, y: 2 }], [{ x: 2, y: 2 }, { x: 1, y: 1 }], [],
  ];
  const text = (ring) => JSON.stringify(ring.map((p) => ({ x: p.x, y: p.y })));
  const digest = (ring) => jsonDigestOf({ points: new PointRecords(ring) });
  for (const a of rings) {
    for (const b of rings) assert.equal(digest(a) === digest(b), text(a) === text(b), `${text(a)} and ${text(b)}`);
  }
});

test('the open project\'s snapshot changes exactly when the text a save writes does', () => {
  setProjectMeta(freshMeta());
  const square = (x) => [{ x, y: 0 }, { x: x + 4, y: 0 }, { x: x + 4, y: 4 }, { x, y: 4 }];
  applyLiveSet({
    ...emptySet(),
    polygons: [{ id: 1, color: '#d6a24c', points: square(0), holes: [{ label: 'b', points: [{ x: 1, y: 1 }, { x: 2, y: 1 }, { x: 2, y: 2 }] }] }],
    nextId: 2,
  });
  sets.slots = [null, { ...emptySet(), polygons: [{ id: 1, color: '#d6a24c', points: square(10) }], nextId: 2 }];
  const changes = [
    ['a vertex of an opening moved in place', () => { slopes.polygons[0].holes[0].points[2].y = 2.5; }],
    ['a vertex of the parked set moved in place', () => { sets.slots[1].polygons[0].points[0].x = 10.001; }],
    ['a coordinate of 0 made -0', () => { slopes.polygons[0].points[0].x = -0; }],
    ['a field that no file holds', () => { slopes.polygons[0].points[1].picked = true; }],
    ['the set on screen', () => { sets.activeSet = 1; }],
  ];
  let text = JSON.stringify(projectData(null));
  let snapshot = projectSnapshot();
  for (const [name, change] of changes) {
    change();
    const [nextText, nextSnapshot] = [JSON.stringify(projectData(null)), projectSnapshot()];
    assert.equal(nextSnapshot === snapshot, nextText === text, name);
    [text, snapshot] = [nextText, nextSnapshot];
  }
});
