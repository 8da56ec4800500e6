// The layers under every frame: background, grid (editor only), rulers and axes.
import { core } from '../base/core.js';
import { lineShown, regionBox, textShown } from './paint-region.js';
import { drawFont } from './text.js';

const RULER_INK = '#5a6472';

function themeColours() {
  const style = getComputedStyle(document.documentElement);
  const read = (name) => style.getPropertyValue(name).trim();
  return {
    bg: read('--canvas-bg'), minor: read('--grid-minor'), major: read('--grid-major'),
    axis: read('--axis'), axisX: read('--axis-x'), axisY: read('--axis-y'),
  };
}

function line(ctx, x0, y0, x1, y1) {
  if (!lineShown(ctx, { x: x0, y: y0 }, { x: x1, y: y1 })) return;
  ctx.beginPath();
  ctx.moveTo(x0, y0);
  ctx.lineTo(x1, y1);
  ctx.stroke();
}

// Only the first quadrant shows cells; lines sit on the half pixel to stay crisp at 1 px.
function drawGrid(ctx, frame, grid, o, colours) {
  ctx.save();
  ctx.beginPath();
  ctx.rect(Math.max(0, o.x), 0, frame.cw, Math.min(frame.ch, o.y));
  ctx.clip();
  ctx.lineWidth = 1;
  for (const gx of grid.xs) {
    ctx.strokeStyle = gx.major ? colours.major : colours.minor;
    const x = o.x + gx.at * frame.scale + 0.5;
    line(ctx, x, 0, x, frame.ch);
  }
  for (const gy of grid.ys) {
    ctx.strokeStyle = gy.major ? colours.major : colours.minor;
    const y = o.y - gy.at * frame.scale + 0.5;
    line(ctx, 0, y, frame.cw, y);
  }
  ctx.restore();
}

function text(ctx, value, x, y) {
  if (textShown(ctx, value, x, y)) ctx.fillText(value, x, y);
}

const metres = (value) => String(Math.round(value));

function drawRulers(ctx, frame, grid, o, colours) {
  ctx.font = drawFont(11.5);
  ctx.fillStyle = RULER_INK;
  ctx.lineWidth = 1;
  ctx.textAlign = 'center';
  ctx.textBaseline = 'alphabetic';
  for (const value of grid.tickXs) {
    const x = o.x + value * frame.scale;
    if (x < o.x + 2 || x > frame.cw) continue;
    ctx.strokeStyle = colours.axisX;
    line(ctx, x, o.y, x, o.y + 5);
    text(ctx, metres(value), x, Math.min(frame.ch - 4, o.y + 17));
  }
  ctx.textAlign = 'right';
  const labelX = Math.max(28, o.x - 8);
  for (const value of grid.tickYs) {
    const y = o.y - value * frame.scale;
    if (y > o.y - 2 || y < 0) continue;
    ctx.strokeStyle = colours.axisY;
    line(ctx, o.x - 5, y, o.x, y);
    text(ctx, metres(value), labelX, y + 3.5);
  }
}

function drawAxes(ctx, frame, o, colours) {
  ctx.lineWidth = 1.7;
  ctx.strokeStyle = colours.axisX;
  line(ctx, Math.max(0, o.x), o.y + 0.5, frame.cw, o.y + 0.5);
  ctx.strokeStyle = colours.axisY;
  line(ctx, o.x + 0.5, Math.min(frame.ch, o.y), o.x + 0.5, 0);
  ctx.font = drawFont(12);
  ctx.textAlign = 'left';
  ctx.fillStyle = colours.axisX;
  text(ctx, 'X, м', frame.cw - 34, o.y - 8);
  ctx.fillStyle = colours.axisY;
  text(ctx, 'Y, м', o.x + 8, 14);
  ctx.fillStyle = colours.axis;
  text(ctx, '0', o.x - 12, o.y + 14);
}

const showsGrid = () => !document.body.classList.contains('layout-mode');

// Everything the base layers are drawn from.
export const baseLayersKey = (view, cw, ch) => [themeColours(), view.scale, view.originX, view.originY, view.dpr, cw, ch, showsGrid()];

export function drawBaseLayers(ctx, view, cw, ch) {
  const colours = themeColours();
  const frame = { cw, ch, scale: view.scale };
  const o = { x: view.originX, y: view.originY };
  ctx.setTransform(view.dpr, 0, 0, view.dpr, 0, 0);
  ctx.fillStyle = colours.bg;
  // An opaque background covers every pixel by itself (the context writes an opaque
  // colour back as "#rrggbb"): clearing first would only paint the canvas twice. A region
  // drawn again (paint-region.js) lies on whole backing-store pixels: its own background
  // is the same pixels as the canvas's there.
  const r = regionBox() ?? { x0: 0, y0: 0, x1: cw, y1: ch };
  if (!String(ctx.fillStyle).startsWith('#')) ctx.clearRect(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
  ctx.fillRect(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
  const grid = core.viewGrid(view, cw, ch);
  if (showsGrid()) drawGrid(ctx, frame, grid, o, colours);
  drawRulers(ctx, frame, grid, o, colours);
  drawAxes(ctx, frame, o, colours);
}
