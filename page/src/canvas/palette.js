// The slope colours, read once from the core.
import { core } from '../base/core.js';

export const PALETTE = core.PALETTE();

// The colour a slope is drawn in: its own when it is "#" and six hex digits, else its
// palette colour. The record keeps whatever it holds.
export const slopeColor = (skat) => core.displayColor(skat.color ?? null, skat.id);
