// The layout parameters in force for the slope on screen, computed by the core from the
// set's material and the slope's layout state.
import { core } from '../base/core.js';
import { layout, skatState } from '../state/layout.js';

// The layout state of the slope on screen; null when none is shown.
export const shownSkatState = () =>
  layout.layoutSkatId === null ? null : skatState(layout.layoutSkatId);

// The material, its group and the state of the slope on screen, as the core takes them.
export const context = () => [layout.layoutMaterial, layout.layoutGroupKey, shownSkatState()];

export const activeWave = () => core.activeWave(...context());
export const rowStep = () => core.rowStep(...context());
export const activeStagger = () => core.activeStagger(...context());
export const rowHeightMin = () => core.rowHeightMin(...context());
export const rowHeightMax = () => core.rowHeightMax(...context());
export const activeRowHeight = () => core.activeRowHeight(...context());
export const quantizeRowHeight = (value) => core.quantizeRowHeight(...context(), value);
export const rowHeightLimits = () => core.rowHeightLimits(...context());
export const eaveMax = () => core.eaveMax(...context());
export const activeEave = () => core.activeEave(...context());
export const isEaveCustom = () => core.isEaveCustom(...context());
export const activeOrient = () => core.activeOrient(...context());
export const activeDirection = () => core.activeDirection(...context());
export const stepToMultiple = (value, delta, step) => core.stepToMultiple(value, delta, step);
