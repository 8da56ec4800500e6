// A set on screen with two calculated slopes of profiled sheet, slope 1 shown, and refresh
// hooks that count their calls.
import { setRefreshHooks } from '../src/base/refresh.js';
import { clearHistory } from '../src/layout/history.js';
import { slopes } from '../src/state/slopes.js';
import { freshSkatState, layout } from '../src/state/layout.js';

export const profiledSheet = {
  id: 'm_test',
  name: 'Профнастил',
  fullWidth: 1.18,
  usefulWidth: 1.1,
  lmax: 8,
  lmin: 0.5,
  overlap: 0.15,
  eaveOverhang: 0.05,
  rounding: 0.05,
  direction: 'left_to_right',
};

const rectangle = (id, width, height) => ({
  id,
  color: '#d6a24c',
  points: [
    { x: 0, y: 0 },
    { x: width, y: 0 },
    { x: width, y: height },
    { x: 0, y: height },
  ],
});

export const calls = { draw: 0, updateSheetPanel: 0, saveToLocalStorage: 0 };

export function resetCalls() {
  for (const name of Object.keys(calls)) calls[name] = 0;
}

setRefreshHooks({
  draw: () => calls.draw++,
  updateSheetPanel: () => calls.updateSheetPanel++,
  saveToLocalStorage: () => calls.saveToLocalStorage++,
});

export function setUpLayout() {
  slopes.polygons = [rectangle(1, 1.1, 5), rectangle(2, 3, 5)];
  Object.assign(layout, {
    appMode: 'layout',
    layoutMaterial: profiledSheet,
    layoutGroupLabel: 'Профнастил',
    layoutGroupKey: 'profnastil',
    layoutSkatId: 1,
    layoutSheets: [],
    layoutState: { 1: freshSkatState(), 2: freshSkatState() },
    selectedSheets: new Set(),
    computedSkaty: new Set([1, 2]),
    layoutWaveBase: 0,
  });
  clearHistory();
  resetCalls();
}
