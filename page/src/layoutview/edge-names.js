// Where the side names of the slope on screen stand. The core places a ring's names for
// a view; they move with the view's origin and change only with its scale, so they are
// asked for once per ring, layout and scale, at the origin, and shifted at each frame: a
// pan or a sheet picked no longer hands fifty openings of two thousand vertices to the
// core again. The layout's identity stands for the slope's: the slope cannot change
// without the layout being laid again.
import { core } from '../base/core.js';
import { view } from '../canvas/view.js';
import { textBox, textWidthBound } from '../canvas/paint-region.js';
import { SIDE_NAME_PX } from '../canvas/shapes.js';

let kept = { layoutKey: null, scale: null, rings: new Map() };

function namesAtOrigin(layoutKey, points, letter, inward) {
  if (kept.layoutKey !== layoutKey || kept.scale !== view.scale) kept = { layoutKey, scale: view.scale, rings: new Map() };
  const key = `${letter}\u0000${inward}`;
  let byRing = kept.rings.get(points);
  if (!byRing) {
    byRing = new Map();
    kept.rings.set(points, byRing);
  }
  let names = byRing.get(key);
  if (!names) {
    names = core.ringEdgeNames(points, letter, inward, { scale: view.scale, originX: 0, originY: 0 });
    byRing.set(key, names);
  }
  return names;
}

// A text no part of which can reach the canvas draws nothing there.
function reachesCanvas(ctx, text, x, y) {
  const box = textBox(x, y, textWidthBound(text, SIDE_NAME_PX), SIDE_NAME_PX);
  return box.x1 >= 0 && box.y1 >= 0 && box.x0 <= ctx.canvas.width / view.dpr && box.y0 <= ctx.canvas.height / view.dpr;
}

// The names of one ring that reach the canvas, placed for the view on screen, in the
// order of the sides.
export function ringNamesInView(ctx, layoutKey, points, letter, inward) {
  const shown = [];
  for (const name of namesAtOrigin(layoutKey, points, letter, inward)) {
    const x = view.originX + name.x;
    const y = view.originY + name.y;
    if (reachesCanvas(ctx, name.text, x, y)) shown.push({ text: name.text, x, y });
  }
  return shown;
}
