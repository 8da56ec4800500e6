// The layout working state of the set on screen. The set model parks and restores it with
// the other set; the project file keeps the material, the computed marks and the states.
import { core } from '../core.js';

// The laid sheets arrive as one pack (core `buildSheetsPacked`) that the drawing and the
// hit tests read directly; sheet records are built from it only when something reads
// `layoutSheets` (the edits on picked sheets, the bill, tests).
// `refused`: the engine's size guard refused the slope on screen, which shows no sheets.
const laid = { pack: null, records: [], refused: false };

export const layout = {
  appMode: 'editor', // or 'layout'
  layoutMaterial: null,
  layoutGroupLabel: '',
  layoutGroupKey: '',
  layoutSkatId: null, // the slope whose layout is on the canvas
  get layoutSheets() {
    if (laid.records === null) laid.records = core.sheetsFromPack(laid.pack);
    return laid.records;
  },
  set layoutSheets(records) {
    laid.pack = null;
    laid.records = records;
    laid.refused = false;
  },
  layoutState: {}, // slope id -> its layout state
  selectedSheets: new Set(), // picked sheet ids, in picking order
  computedSkaty: new Set(),
  layoutWaveBase: 0,
};

export function setLaidPack(pack, refused = false) {
  laid.pack = pack;
  laid.records = null;
  laid.refused = refused;
}

// The pack of the sheets on screen; null when they were set as records.
export const laidPack = () => laid.pack;

// Whether the size guard refused the slope on screen (its stored edits may take it past
// the sheets the engine lays).
export const layoutRefused = () => laid.refused;

export const freshSkatState = () => ({
  direction: null,
  mods: {},
  gdx: 0,
  gdy: 0,
  rowHeight: null,
  eave: null,
  staggerTier: 0,
  orient: null,
});

// Records made by the calculation commands or read from older files lack some fields.
export function skatState(id) {
  const st = (layout.layoutState[id] ??= freshSkatState());
  st.mods ??= {};
  st.gdx ??= 0;
  st.gdy ??= 0;
  st.eave ??= null;
  st.orient ??= null;
  st.staggerTier ??= 0;
  return st;
}

export const isComputed = (id) => layout.computedSkaty.has(id);

export function invalidateLayoutFor(id) {
  if (!isComputed(id)) return;
  layout.computedSkaty.delete(id);
  delete layout.layoutState[id];
}
