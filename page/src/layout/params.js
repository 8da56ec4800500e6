// The layout parameters in force for the slope on screen, computed by the core from the
// set's material and the slope's layout state.
import { core } from '../core.js';
import { layout, skatState } from './state.js';

// The layout state of the slope on screen; null when none is shown.
export const shownSkatState = () =>
  layout.layoutSkatId === null ? null : skatState(layout.layoutSkatId);

// The material, its group and the state of the slope on screen, as the core takes them.
export const context = () => [layout.layoutMaterial, layout.layoutGroupKey, shownSkatState()];

// The same without the sheet edits, which no parameter reads: a stored state may carry
// tens of thousands of them, and the panel asks for a dozen parameters at every refresh.
function settings() {
  const st = shownSkatState();
  return [layout.layoutMaterial, layout.layoutGroupKey, st && { ...st, mods: {} }];
}

export const activeWave = () => core.activeWave(...settings());
export const rowStep = () => core.rowStep(...settings());
export const activeStagger = () => core.activeStagger(...settings());
export const rowHeightMin = () => core.rowHeightMin(...settings());
export const rowHeightMax = () => core.rowHeightMax(...settings());
export const activeRowHeight = () => core.activeRowHeight(...settings());
export const quantizeRowHeight = (value) => core.quantizeRowHeight(...settings(), value);
export const rowHeightLimits = () => core.rowHeightLimits(...settings());
export const eaveMax = () => core.eaveMax(...settings());
export const activeEave = () => core.activeEave(...settings());
export const isEaveCustom = () => core.isEaveCustom(...settings());
export const activeOrient = () => core.activeOrient(...settings());
export const activeDirection = () => core.activeDirection(...settings());
export const stepToMultiple = (value, delta, step) => core.stepToMultiple(value, delta, step);
