// The small picture on a slope's card, kept until the slope's rings or colour change: the
// list is drawn again on every change of the project, and a slope of tens of thousands
// of vertices would otherwise cross into the core at each redraw.
import { core } from '../base/core.js';
import { rememberMany } from '../canvas/last-call.js';

// Both sets' slopes, at most 50 each, with room to spare.
const KEPT = 128;

const remembered = rememberMany((rings, color) => core.svgSlopeThumbnail(rings, color), KEPT);

// The SVG markup of the slope's outline and openings in its colour.
export const thumbnailMarkup = (skat, color) => remembered({ points: skat.points, holes: skat.holes ?? null }, color);
