// While a kept scene is drawn again for a change inside one box (scene-layer.js), the
// drawing passes over every path and text that cannot reach that box, in canvas CSS
// pixels; everything else is drawn whole, unclipped, so that inside the box each pixel
// comes out as in a frame drawn whole. Only the drawing calls are passed over: the
// drawing state they set is set all the same, for what is drawn after them. Null while
// whole frames are drawn.
const paint = { region: null };

export function setPaintRegion(box) {
  paint.region = box;
}

export const drawingAll = () => paint.region === null;

export const regionBox = () => paint.region;

export function reachesRegion(box) {
  const r = paint.region;
  return !r || !(box.x1 < r.x0 || box.x0 > r.x1 || box.y1 < r.y0 || box.y0 > r.y1);
}

// The box of screen points grown by `reach` on every side; `toScreen` gives the screen
// point of each of `points` (they are screen points themselves without it).
export function pointsBox(points, reach, toScreen = (p) => p) {
  const box = { x0: Infinity, y0: Infinity, x1: -Infinity, y1: -Infinity };
  for (const point of points) {
    const p = toScreen(point);
    box.x0 = Math.min(box.x0, p.x - reach);
    box.y0 = Math.min(box.y0, p.y - reach);
    box.x1 = Math.max(box.x1, p.x + reach);
    box.y1 = Math.max(box.y1, p.y + reach);
  }
  return box;
}

// How far a stroke of this width reaches past its path: the longest miter the canvas
// draws (its default limit, which the drawing keeps outside a save), and a pixel of
// antialiasing beside a pixel of rounding.
const MITER_LIMIT = 10;
export const strokeReach = (lineWidth) => (lineWidth / 2) * MITER_LIMIT + 2;

// A text `width` wide drawn at (x, y) in a font of `px`, whatever its alignment and
// baseline: its width either side, a line and a half above and below, and the halo's
// pixel and a half with a pixel of antialiasing.
export function textBox(x, y, width, px) {
  const w = width + 4;
  const h = 1.5 * px + 4;
  return { x0: x - w, y0: y - h, x1: x + w, y1: y + h };
}

// Twice the size per character: wider than any glyph of the drawing's fonts.
export const textWidthBound = (text, px) => 2 * px * text.length;

// How far past its glyphs' measured box a text may draw: the halo's pixel and a half, a
// pixel of antialiasing and the glyphs' hinting.
const INK_REACH_PX = 6;

// Whether a text drawn at (x, y) in the context's font, alignment and baseline reaches
// the region.
export function textShown(ctx, text, x, y) {
  if (drawingAll()) return true;
  const m = ctx.measureText(text);
  return reachesRegion({
    x0: x - m.actualBoundingBoxLeft - INK_REACH_PX,
    y0: y - m.actualBoundingBoxAscent - INK_REACH_PX,
    x1: x + m.actualBoundingBoxRight + INK_REACH_PX,
    y1: y + m.actualBoundingBoxDescent + INK_REACH_PX,
  });
}

// Whether a straight line of the context's width between two screen points reaches it.
export const lineShown = (ctx, a, b) => drawingAll() || reachesRegion(pointsBox([a, b], ctx.lineWidth / 2 + 2));
