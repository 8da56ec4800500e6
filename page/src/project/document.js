// The open project as one document record: what a project file and the recovery copy
// hold, in the formats' field order.
import { PointRecords, jsonDigestOf } from '../base/digest.js';
import { projectMeta } from './meta.js';
import { sets, setAt } from './sets.js';

export const PROJECT_EXT = '.tvp';
export const PROJECT_FORMAT = 'tarvex-project';
export const PROJECT_VERSION = 2;

const pointsToFile = (points) => points.map((p) => ({ x: p.x, y: p.y }));

// `ring` writes a ring's points: copies of their coordinates, or a view that the snapshot's
// digest walks as such copies.
function slopeToFile(poly, ring) {
  const slope = { id: poly.id, points: ring(poly.points), color: poly.color };
  if (poly.holes?.length) slope.holes = poly.holes.map((h) => ({ label: h.label, points: ring(h.points) }));
  return slope;
}

function modToFile(mod) {
  const out = {};
  if (mod.dTop !== undefined && mod.dTop !== null) out.dTop = mod.dTop;
  if (mod.dBottom !== undefined && mod.dBottom !== null) out.dBottom = mod.dBottom;
  if (mod.deleted) out.deleted = true;
  if (mod.split) out.split = true;
  return out;
}

function stateToFile(st) {
  const mods = {};
  for (const [id, mod] of Object.entries(st.mods ?? {})) mods[id] = modToFile(mod);
  return {
    direction: st.direction ?? null,
    mods,
    gdx: st.gdx ?? 0,
    gdy: st.gdy ?? 0,
    rowHeight: st.rowHeight ?? null,
    eave: st.eave ?? null,
    staggerTier: st.staggerTier ?? 0,
    orient: st.orient ?? null,
  };
}

export function setToFile(set, ring = pointsToFile) {
  const layoutState = {};
  for (const [id, st] of Object.entries(set.layoutState ?? {})) layoutState[id] = stateToFile(st);
  return {
    material: set.material ? { params: set.material, groupKey: set.groupKey, groupLabel: set.groupLabel } : null,
    nextId: set.nextId,
    polygons: set.polygons.map((poly) => slopeToFile(poly, ring)),
    computed: [...set.computed],
    layoutState,
  };
}

function documentRecord(savedAt, ring) {
  return {
    format: PROJECT_FORMAT,
    version: PROJECT_VERSION,
    savedAt,
    meta: { ...projectMeta },
    activeSet: sets.activeSet,
    sets: [setToFile(setAt(0), ring), setToFile(setAt(1), ring)],
  };
}

export const projectData = (savedAt = new Date().toISOString()) => documentRecord(savedAt, pointsToFile);

// The open project's snapshot: a digest of the text a save would write, `savedAt` aside, so
// that two snapshots are equal exactly when those texts are (but for a chance of about
// 2^-64). Its rings are walked where they lie: copying and writing out a project near the
// size cap took half a second, and the title's check takes a snapshot 300 ms after every
// change.
export const projectSnapshot = () => jsonDigestOf(documentRecord(null, (points) => new PointRecords(points)));

export const stripExt = (name) => String(name).replace(/\.(tvp|json)$/i, '');

export const slopeCount = () => setAt(0).polygons.length + setAt(1).polygons.length;
