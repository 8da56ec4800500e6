// What one slope's printed page is made of: the slope laid through the core's pipeline with
// the set's material and the slope's own layout state, so the sheets are those of the
// layout screen, manual edits included, and nothing on screen is touched.
import { core } from '../base/core.js';
import { findSkat } from '../state/slopes.js';
import { freshSkatState, layout } from '../state/layout.js';

export function skatPageData(id) {
  const skat = findSkat(id);
  if (!skat || !layout.layoutMaterial) return null;
  const context = [layout.layoutMaterial, layout.layoutGroupKey, layout.layoutState[id] ?? freshSkatState()];
  const built = core.buildSheets(skat, ...context, 0);
  return {
    skat,
    material: layout.layoutMaterial,
    groupKey: layout.layoutGroupKey,
    sheets: built.sheets,
    waveBase: built.waveBase,
    orient: core.activeOrient(...context),
    direction: core.activeDirection(...context),
    eave: core.activeEave(...context),
    eaveCustom: core.isEaveCustom(...context),
  };
}
