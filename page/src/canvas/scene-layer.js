// The part of the editor's frame that the cursor does not change (the base layers, the
// shown slope, the working openings and the contour without its pointer marks) is kept
// in an offscreen canvas of the same size together with the text of everything it was
// drawn from. A frame whose text is unchanged copies it and draws only the pointer's
// marks over it: the same pixels as drawing it all again, at the cost of one copy.
//
// The item under the cursor (a working opening) is kept apart from the text, with the box
// outside which it looks the same under the cursor or not. When only that item changes,
// the scene is drawn again into a second canvas of the same size, passing over what
// cannot reach the two items' boxes (paint-region.js), and only the boxes are copied into
// the kept scene. That canvas is never clipped: a clip moves the antialiasing of every
// path that crosses its edge, so pixels inside the box would differ from a whole frame.
//
// While the screen shows the kept scene with no pointer marks over it, a frame copies only
// what changed in the scene: nothing, or the box drawn again.
import { setPaintRegion } from './paint-region.js';

const scene = { canvas: null, text: null, hover: null, region: null, onScreen: false };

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

function fitCanvas(canvas, el) {
  const c = canvas ?? document.createElement('canvas');
  if (c.width !== el.width || c.height !== el.height) {
    c.width = el.width;
    c.height = el.height;
  }
  return c;
}

function sceneContext(el) {
  if (!scene.canvas || scene.canvas.width !== el.width || scene.canvas.height !== el.height) scene.text = null;
  scene.canvas = fitCanvas(scene.canvas, el);
  return scene.canvas.getContext('2d');
}

const union = (a, b) => (!a ? b : !b ? a : {
  x0: Math.min(a.x0, b.x0), y0: Math.min(a.y0, b.y0), x1: Math.max(a.x1, b.x1), y1: Math.max(a.y1, b.y1),
});

// A box in CSS pixels widened to whole backing-store pixels within the canvas.
function deviceRect(box, dpr, el) {
  const x0 = Math.max(0, Math.floor(box.x0 * dpr));
  const y0 = Math.max(0, Math.floor(box.y0 * dpr));
  const x1 = Math.min(el.width, Math.ceil(box.x1 * dpr));
  const y1 = Math.min(el.height, Math.ceil(box.y1 * dpr));
  return { x: x0, y: y0, w: Math.max(0, x1 - x0), h: Math.max(0, y1 - y0) };
}

// Copies a rectangle of backing-store pixels from one canvas into another of the same size.
function copyRect(from, to, r) {
  to.save();
  to.setTransform(1, 0, 0, 1, 0, 0);
  to.beginPath();
  to.rect(r.x, r.y, r.w, r.h);
  to.clip();
  to.globalCompositeOperation = 'copy';
  to.drawImage(from, r.x, r.y, r.w, r.h, r.x, r.y, r.w, r.h);
  to.restore();
}

const WHOLE = 'whole';

// Draws the scene again inside the box only: whole, into the second canvas, passing over
// what cannot reach the box, then copies the box's pixels into the kept scene; returns
// the rectangle of backing-store pixels that changed, or null.
function paintRegion(sctx, box, dpr, paintScene) {
  const r = deviceRect(box, dpr, sctx.canvas);
  if (r.w === 0 || r.h === 0) return null;
  scene.region = fitCanvas(scene.region, sctx.canvas);
  const rctx = scene.region.getContext('2d');
  copyState(sctx, rctx);
  setPaintRegion({ x0: r.x / dpr, y0: r.y / dpr, x1: (r.x + r.w) / dpr, y1: (r.y + r.h) / dpr });
  try {
    paintScene(rctx);
  } finally {
    setPaintRegion(null);
  }
  copyRect(scene.region, sctx, r);
  copyState(rctx, sctx);
  return r;
}

// Brings the kept scene up to date; returns what changed: WHOLE, a rectangle or null.
function renderScene(sctx, key, paintScene) {
  let changed = null;
  if (scene.text !== key.text) {
    paintScene(sctx);
    changed = WHOLE;
  } else if (scene.hover?.id !== key.hover?.id) {
    const box = union(scene.hover?.box, key.hover?.box);
    changed = box && paintRegion(sctx, box, key.dpr, paintScene);
  }
  scene.text = key.text;
  scene.hover = key.hover;
  return changed;
}

function showScene(ctx, changed) {
  if (scene.onScreen && changed !== WHOLE) {
    if (changed) copyRect(scene.canvas, ctx, changed);
    return;
  }
  ctx.save();
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.globalCompositeOperation = 'copy';
  ctx.drawImage(scene.canvas, 0, 0);
  ctx.restore();
}

// key: {text, hover, dpr}: the text of everything the scene is drawn from but the item
// under the cursor; that item, {id, box} or null, the box in canvas CSS pixels; the
// backing store's pixels per CSS pixel. `paintPointer` returns whether it may have drawn.
export function paintWithScene(ctx, key, paintScene, paintPointer) {
  const sctx = sceneContext(ctx.canvas);
  showScene(ctx, renderScene(sctx, key, paintScene));
  copyState(sctx, ctx);
  scene.onScreen = !paintPointer(ctx);
}

// Frames that are not kept (the layout screen, the template dialog) and a canvas set to a
// size, which clears it, drop the scene.
export function forgetScene() {
  scene.text = null;
  scene.onScreen = false;
}
