// Rings whose long sides crowd the canvas's rows (a star of thousands of spikes): the
// engine's own fill and wide lines would cost seconds a frame, so such a ring is filled
// from the core's mask of it and its sides are drawn a device pixel wide.
import { core } from '../base/core.js';
import { view, viewRecord } from './view.js';

const MIN_SIDES = core.CROWDED_MIN_SIDES();

const sideCount = (rings) => rings.reduce((sides, ring) => sides + ring.length, 0);
const cssSize = (ctx) => ({ width: Math.round(ctx.canvas.width / view.dpr), height: Math.round(ctx.canvas.height / view.dpr) });

// Whether the rings' sides crowd the rows of the canvas of `ctx`.
export function ringsCrowd(ctx, rings) {
  if (sideCount(rings) < MIN_SIDES) return false;
  return core.sidesCrowdRows(rings, viewRecord(), cssSize(ctx).height);
}

// The mask's coverage in the fill's colour, laid on the canvas where the mask stands.
function paintMask(ctx, mask, fillStyle) {
  const layer = new OffscreenCanvas(mask.width, mask.height);
  const lctx = layer.getContext('2d');
  const image = lctx.createImageData(mask.width, mask.height);
  for (let i = 0; i < mask.alpha.length; i++) image.data[4 * i + 3] = mask.alpha[i];
  lctx.putImageData(image, 0, 0);
  lctx.globalCompositeOperation = 'source-in';
  lctx.fillStyle = fillStyle;
  lctx.fillRect(0, 0, mask.width, mask.height);
  ctx.drawImage(layer, mask.x, mask.y);
}

// Fills the rings (even-odd) from the core's mask when they crowd the rows; returns
// whether it did, so the caller fills the path itself otherwise.
export function fillCrowded(ctx, rings, fillStyle) {
  if (sideCount(rings) < MIN_SIDES) return false;
  const { width, height } = cssSize(ctx);
  const mask = core.crowdedFillMask(rings, viewRecord(), width, height);
  if (!mask) return false;
  paintMask(ctx, mask, fillStyle);
  return true;
}
