// Text on the drawing: the embedded drawing font first, always at regular weight (bold
// closes the counters of 0, 6, 8 and 9 at small sizes).
export const DRAW_FONT_STACK = "TarvexDrawing, 'PT Sans Narrow', Tahoma, sans-serif";

export const drawFont = (px) => `400 ${px.toFixed(2)}px ${DRAW_FONT_STACK}`;

// While part of a kept frame is drawn again (scene-layer.js), the box in canvas CSS pixels
// that is drawn; labels wholly outside it are passed over, since nothing of them would
// show. Null while whole frames are drawn.
const region = { box: null };

export function setPaintRegion(box) {
  region.box = box;
}

// The halo reaches 1.5 px past the glyphs, and antialiasing a pixel more.
const HALO_REACH_PX = 3;

function outsideRegion(ctx, text, x, y) {
  const box = region.box;
  if (!box) return false;
  const m = ctx.measureText(text);
  return x + m.actualBoundingBoxRight + HALO_REACH_PX < box.x0
    || x - m.actualBoundingBoxLeft - HALO_REACH_PX > box.x1
    || y + m.actualBoundingBoxDescent + HALO_REACH_PX < box.y0
    || y - m.actualBoundingBoxAscent - HALO_REACH_PX > box.y1;
}

// A thin white halo cut along the glyphs instead of a box, so a line under a digit never
// makes a 0 read as an 8. Uses the caller's font, alignment and baseline.
export function haloText(ctx, text, x, y, color) {
  if (outsideRegion(ctx, text, x, y)) return;
  ctx.save();
  ctx.lineWidth = 3;
  ctx.lineJoin = 'round';
  ctx.miterLimit = 2;
  ctx.strokeStyle = 'rgba(255,255,255,0.95)';
  ctx.strokeText(text, x, y);
  ctx.fillStyle = color;
  ctx.fillText(text, x, y);
  ctx.restore();
}
