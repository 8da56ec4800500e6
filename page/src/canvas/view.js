// The canvas view: one uniform scale in CSS pixels per metre and the screen position of
// the world origin. The arithmetic of framing and zoom lives in the core; this module
// holds the state, the backing store and the frame's drawing order.
import { core } from '../base/core.js';
import { declareSeams } from '../base/seams.js';
import { baseLayersKey, drawBaseLayers } from './base-layers.js';
import { forgetScene, paintWithScene } from './scene-layer.js';
import { drawFont } from './text.js';

export const SCREEN_MIN_DPR = 2;

export const view = {
  scale: 40,
  originX: 100,
  originY: 400,
  dpr: SCREEN_MIN_DPR,
  viewInited: false,
  mouseScreen: { x: 0, y: 0 },
  mouseWorld: { x: 0, y: 0 },
  hasMouse: false,
};

// What the editor and the layout screen, which import this module, tell the view.
// `framePoints` gives the points `resetView` frames (null for the overview);
// `extraFramePoints` the points framing adds to a slope's outline (the laid sheets'
// corners); `paint` draws everything above the base layers that the cursor does not move,
// `paintPointer` the cursor's marks over it and returns whether it may have drawn any;
// `sceneKey` gives a text (a digest) of everything `paint` draws from but the item under
// the cursor, and that item ({id, box}, or null), see scene-layer.js; or null when the
// frame is not to be kept.
const seams = declareSeams('view', {
  framePoints: 'editor/index.js',
  extraFramePoints: 'layoutview/install.js',
  paint: 'editor/index.js',
  paintPointer: 'editor/index.js',
  sceneKey: 'editor/index.js',
});
const hooks = seams.table;

export const setViewHooks = seams.install;

const stage = () => document.getElementById('stage');
const canvas = () => document.getElementById('canvas');

// The view as the core takes it.
export const viewRecord = () => ({ scale: view.scale, originX: view.originX, originY: view.originY });

export const worldToScreen = (p) => ({ x: view.originX + p.x * view.scale, y: view.originY - p.y * view.scale });
export const screenToWorld = (sx, sy) => ({ x: (sx - view.originX) / view.scale, y: -(sy - view.originY) / view.scale });

export function getScreenPos(evt) {
  const rect = canvas().getBoundingClientRect();
  return { x: evt.clientX - rect.left, y: evt.clientY - rect.top };
}

const applyView = (next) => {
  view.scale = next.scale;
  view.originX = next.originX;
  view.originY = next.originY;
};

export const isLayoutMode = () => document.body.classList.contains('layout-mode');

// On the layout screen the Y axis lines up with the gold last letter of the word mark.
function logoAlignX() {
  if (!isLayoutMode()) return null;
  const letter = document.querySelector('.hd-title .logo-r');
  return letter ? letter.getBoundingClientRect().left - stage().getBoundingClientRect().left : null;
}

export function frameView(pts, areaWidth) {
  if (!pts || pts.length === 0) return false;
  const rect = stage().getBoundingClientRect();
  const next = core.frameView(pts, areaWidth ?? rect.width, rect.height, logoAlignX());
  if (!next) return false;
  applyView(next);
  return true;
}

export function skatFramePoints(skat) {
  return [...skat.points.map((p) => ({ x: p.x, y: p.y })), ...hooks.extraFramePoints(skat)];
}

// Frames the slope without drawing; false for a missing slope or one without points.
export function frameSkat(skat) {
  if (!skat || !skat.points || skat.points.length === 0) return false;
  frameView(skatFramePoints(skat));
  return true;
}

export function fitViewToSkat(skat) {
  if (frameSkat(skat)) draw();
}

export function resetView() {
  if (frameView(hooks.framePoints())) return;
  const rect = stage().getBoundingClientRect();
  applyView(core.overviewView(rect.width, rect.height));
}

export function zoomAt(sx, sy, factor) {
  applyView(core.zoomAt(view, sx, sy, factor));
  draw();
}

export function zoomAtCenter(factor) {
  const rect = stage().getBoundingClientRect();
  zoomAt(rect.width / 2, rect.height / 2, factor);
}

// Wheel up zooms in; wheel down and a wheel without vertical movement zoom out.
export function onCanvasWheel(evt) {
  const at = getScreenPos(evt);
  zoomAt(at.x, at.y, evt.deltaY < 0 ? 1.1 : 1 / 1.1);
}

let panStart = null;

export function startPan(sx, sy) {
  panStart = { sx, sy, originX: view.originX, originY: view.originY };
}

export function panTo(sx, sy) {
  if (!panStart) return;
  view.originX = panStart.originX + (sx - panStart.sx);
  view.originY = panStart.originY + (sy - panStart.sy);
  draw();
}

export function endPan() {
  panStart = null;
}

export const isPanning = () => panStart !== null;

export function resize() {
  const rect = stage().getBoundingClientRect();
  const el = canvas();
  view.dpr = Math.max(window.devicePixelRatio || 1, SCREEN_MIN_DPR);
  el.width = Math.round(rect.width * view.dpr);
  el.height = Math.round(rect.height * view.dpr);
  forgetScene();
  el.style.width = `${rect.width}px`;
  el.style.height = `${rect.height}px`;
  if (!view.viewInited) {
    resetView();
    view.viewInited = true;
  }
  draw();
}

// Every change and every mouse move repaints the canvas; what the cursor does not change
// is kept between frames (scene-layer.js) when the editor tells what it is drawn from.
export function draw() {
  const el = canvas();
  const ctx = el.getContext('2d');
  const cw = el.width / view.dpr;
  const ch = el.height / view.dpr;
  const paintScene = (c) => {
    drawBaseLayers(c, view, cw, ch);
    hooks.paint(c);
  };
  const key = hooks.sceneKey();
  if (key === null) {
    forgetScene();
    paintScene(ctx);
    hooks.paintPointer(ctx);
    return;
  }
  // The drawing font arriving changes every label of a kept scene.
  const text = JSON.stringify([baseLayersKey(view, cw, ch), document.fonts.check(drawFont(12)), key.text]);
  paintWithScene(ctx, { text, hover: key.hover, dpr: view.dpr }, paintScene, hooks.paintPointer);
}

// The frame drawn whole, nothing kept: what every kept frame must equal, for tests.
export function drawWhole() {
  forgetScene();
  draw();
}
