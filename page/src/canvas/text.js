import { textShown } from './paint-region.js';

// Text on the drawing: the embedded drawing font first, always at regular weight (bold
// closes the counters of 0, 6, 8 and 9 at small sizes).
export const DRAW_FONT_STACK = "TarvexDrawing, 'PT Sans Narrow', Tahoma, sans-serif";

export const drawFont = (px) => `400 ${px.toFixed(2)}px ${DRAW_FONT_STACK}`;

// A thin white halo cut along the glyphs instead of a box, so a line under a digit never
// makes a 0 read as an 8. Uses the caller's font, alignment and baseline.
export function haloText(ctx, text, x, y, color) {
  haloTexts(ctx, [{ text, x, y }], color);
}

// Many texts of one colour, each halo then its fill as haloText draws them, under one
// save and restore: a restore costs far more than a text, and side names come by the
// hundred.
export function haloTexts(ctx, items, color) {
  ctx.save();
  ctx.lineWidth = 3;
  ctx.lineJoin = 'round';
  ctx.miterLimit = 2;
  ctx.fillStyle = color;
  ctx.strokeStyle = 'rgba(255,255,255,0.95)';
  for (const { text, x, y } of items) {
    if (!textShown(ctx, text, x, y)) continue;
    ctx.strokeText(text, x, y);
    ctx.fillText(text, x, y);
  }
  ctx.restore();
}
