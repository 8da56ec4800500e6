// The open project as one document record: what a project file and the recovery copy
// hold, in the formats' field order.
import { projectMeta } from './meta.js';
import { sets, setAt } from './sets.js';

export const PROJECT_EXT = '.tvp';
export const PROJECT_FORMAT = 'tarvex-project';
export const PROJECT_VERSION = 2;

const pointsToFile = (points) => points.map((p) => ({ x: p.x, y: p.y }));

function slopeToFile(poly) {
  const slope = { id: poly.id, points: pointsToFile(poly.points), color: poly.color };
  if (poly.holes?.length) slope.holes = poly.holes.map((h) => ({ label: h.label, points: pointsToFile(h.points) }));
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

export function setToFile(set) {
  const layoutState = {};
  for (const [id, st] of Object.entries(set.layoutState ?? {})) layoutState[id] = stateToFile(st);
  return {
    material: set.material ? { params: set.material, groupKey: set.groupKey, groupLabel: set.groupLabel } : null,
    nextId: set.nextId,
    polygons: set.polygons.map(slopeToFile),
    computed: [...set.computed],
    layoutState,
  };
}

export function projectData(savedAt = new Date().toISOString()) {
  return {
    format: PROJECT_FORMAT,
    version: PROJECT_VERSION,
    savedAt,
    meta: { ...projectMeta },
    activeSet: sets.activeSet,
    sets: [setToFile(setAt(0)), setToFile(setAt(1))],
  };
}

export const projectSnapshot = () => JSON.stringify(projectData(null));

export const stripExt = (name) => String(name).replace(/\.(tvp|json)$/i, '');

export const slopeCount = () => setAt(0).polygons.length + setAt(1).polygons.length;
