// The part of the editor's frame that the cursor does not change (the base layers, the
// shown slope, the working openings and the contour without its pointer marks) is kept
// in an offscreen canvas of the same size together with the text of everything it was
// drawn from. A frame whose text is unchanged copies it and draws only the pointer's
// marks over it: the same pixels as drawing it all again, at the cost of one copy. When
// only the opening under the cursor changed, the whole scene is drawn again but clipped
// to the two openings' screen boxes, which is all that can differ.
import { setPaintRegion } from './text.js';

const scene = { canvas: null, text: null, hover: null };

// The drawing state the pointer's marks find after the scene, as if drawn right after it.
const STATE = [
  'fillStyle', 'strokeStyle', 'lineWidth', 'lineCap', 'lineJoin', 'miterLimit', 'lineDashOffset',
  'font', 'textAlign', 'textBaseline', 'direction', 'globalAlpha', 'globalCompositeOperation',
  'shadowBlur', 'shadowColor', 'shadowOffsetX', 'shadowOffsetY', 'imageSmoothingEnabled',
];

function copyState(from, to) {
  for (const name of STATE) to[name] = from[name];
  to.setLineDash(from.getLineDash());
  to.setTransform(from.getTransform());
}

function sceneContext(el) {
  if (!scene.canvas) scene.canvas = document.createElement('canvas');
  if (scene.canvas.width !== el.width || scene.canvas.height !== el.height) {
    scene.canvas.width = el.width;
    scene.canvas.height = el.height;
    scene.text = null;
  }
  return scene.canvas.getContext('2d');
}

const union = (a, b) => (!a ? b : !b ? a : {
  x0: Math.min(a.x0, b.x0), y0: Math.min(a.y0, b.y0), x1: Math.max(a.x1, b.x1), y1: Math.max(a.y1, b.y1),
});

// Clips to a box in CSS pixels widened to whole backing-store pixels, inside which every
// pixel comes out as it would without the clip; returns the widened box.
function clipTo(ctx, box, dpr) {
  const x0 = Math.max(0, Math.floor(box.x0 * dpr));
  const y0 = Math.max(0, Math.floor(box.y0 * dpr));
  const x1 = Math.max(x0, Math.min(ctx.canvas.width, Math.ceil(box.x1 * dpr)));
  const y1 = Math.max(y0, Math.min(ctx.canvas.height, Math.ceil(box.y1 * dpr)));
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.beginPath();
  ctx.rect(x0, y0, x1 - x0, y1 - y0);
  ctx.clip();
  return { x0: x0 / dpr, y0: y0 / dpr, x1: x1 / dpr, y1: y1 / dpr };
}

function renderScene(sctx, key, paintScene, dpr) {
  const sameScene = scene.text === key.text;
  if (sameScene && scene.hover?.id === key.hover?.id) return;
  const changed = sameScene ? union(scene.hover?.box, key.hover?.box) : null;
  if (!sameScene) {
    paintScene(sctx);
  } else if (changed) {
    sctx.save();
    setPaintRegion(clipTo(sctx, changed, dpr));
    paintScene(sctx);
    setPaintRegion(null);
    sctx.restore();
  }
  scene.text = key.text;
  scene.hover = key.hover;
}

// key: {text, hover: {id, box} or null}, the box being the screen rectangle (CSS pixels)
// outside which the hovered item looks as when not hovered.
export function paintWithScene(ctx, key, paintScene, paintPointer, dpr) {
  const sctx = sceneContext(ctx.canvas);
  renderScene(sctx, key, paintScene, dpr);
  ctx.save();
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.globalCompositeOperation = 'copy';
  ctx.drawImage(scene.canvas, 0, 0);
  ctx.restore();
  copyState(sctx, ctx);
  paintPointer(ctx);
}

// Frames that are not kept (the layout screen, the template dialog) drop the scene.
export function forgetScene() {
  scene.text = null;
  scene.hover = null;
}
