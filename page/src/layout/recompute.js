// Lays the slope on screen again with its manual edits.
import { core } from '../core.js';
import { showIoStatus } from '../shell/status.js';
import { context } from './params.js';
import { findSkat } from './slopes.js';
import { layout, setLaidPack } from './state.js';

export function recomputeLayout() {
  const skat = findSkat(layout.layoutSkatId);
  if (!skat || !layout.layoutMaterial) {
    layout.layoutSheets = [];
    return;
  }
  const built = core.buildSheetsPacked(skat, ...context(), layout.layoutWaveBase);
  setLaidPack(built.pack, built.tooLarge === true);
  // Stored edits (a split of every panel of a long wall) can take a calculated slope past
  // the sheets the engine lays: it is shown bare, and the status line says why.
  if (built.tooLarge) showIoStatus(core.tooLargeMessage([skat.id]), true);
  layout.layoutWaveBase = built.waveBase;
  const laid = new Set(built.pack.ids);
  for (const id of layout.selectedSheets) if (!laid.has(id)) layout.selectedSheets.delete(id);
}
