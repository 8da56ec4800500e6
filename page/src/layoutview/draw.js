// The layout screen's picture: the sheets with their wave steps and length labels, the
// outline and openings in red with their side names and numbers, and the rubber band.
import { core } from '../base/core.js';
import { drawPolygonShape, drawRingNumber, SIDE_NAME_PX } from '../canvas/shapes.js';
import { drawFont, haloText, haloTexts } from '../canvas/text.js';
import { screenToWorld, view, worldToScreen } from '../canvas/view.js';
import { findSkat, holeRings } from '../state/slopes.js';
import { layout } from '../state/layout.js';
import { picking } from './picking.js';
import { sheetFrame } from './sheet-frame.js';
import { ringNamesInView } from './edge-names.js';

const PLAIN = { fill: 'rgba(214,162,76,0.035)', edge: '#c0a06a', width: 1.1 };
const PICKED = { fill: 'rgba(47,158,68,0.18)', edge: '#2f9e44', width: 2.6 };
const WAVE_INK = 'rgba(138,106,53,0.2)';
const LABEL_INK = '#1f4a6d';
const OUTLINE_INK = '#c0392b';
const BAND = { fill: 'rgba(47,158,68,0.10)', edge: '#2f9e44' };

// The lines are clipped to the sheet and sit half a pixel low, covering one pixel row.
export function drawSheetWaves(ctx, bounds, lines) {
  if (lines.length === 0) return;
  const a = worldToScreen({ x: bounds.x0, y: bounds.y1 });
  const b = worldToScreen({ x: bounds.x1, y: bounds.y0 });
  ctx.save();
  ctx.beginPath();
  ctx.rect(a.x, a.y, b.x - a.x, b.y - a.y);
  ctx.clip();
  ctx.lineWidth = 0.8;
  ctx.strokeStyle = WAVE_INK;
  ctx.beginPath();
  for (const y of lines) {
    const sy = view.originY - y * view.scale + 0.5;
    ctx.moveTo(a.x, sy);
    ctx.lineTo(b.x, sy);
  }
  ctx.stroke();
  ctx.restore();
}

// The world rectangle the canvas shows, as x0, x1, y0, y1.
function shownArea(ctx) {
  const low = screenToWorld(0, ctx.canvas.height / view.dpr);
  const high = screenToWorld(ctx.canvas.width / view.dpr, 0);
  return [low.x, high.x, low.y, high.y];
}

// Each sheet is filled on its own, so a lap reads as a deeper band where two fills meet;
// the edges of the sheets that look alike go in one stroke.
function drawSheets(ctx, frame) {
  const waves = frame.waveLines(view.scale, shownArea(ctx));
  const edges = { plain: [], picked: [] };
  frame.ids.forEach((id, k) => {
    const isPicked = layout.selectedSheets.has(id);
    const b = frame.bounds(k);
    const a = worldToScreen({ x: b.x0, y: b.y1 });
    const rect = [a.x, a.y, (b.x1 - b.x0) * view.scale, (b.y1 - b.y0) * view.scale];
    ctx.fillStyle = isPicked ? PICKED.fill : PLAIN.fill;
    ctx.fillRect(...rect);
    (isPicked ? edges.picked : edges.plain).push(rect);
    if (waves) drawSheetWaves(ctx, b, waves[k]);
  });
  for (const [rects, look] of [[edges.plain, PLAIN], [edges.picked, PICKED]]) {
    ctx.beginPath();
    for (const rect of rects) ctx.rect(...rect);
    ctx.lineWidth = look.width;
    ctx.strokeStyle = look.edge;
    ctx.stroke();
  }
}

// The font is set only when the size changes: parsing it is the dearest part of a label.
function drawLabels(ctx, frame) {
  const labels = frame.labels(ctx, view.scale);
  ctx.textAlign = 'center';
  ctx.textBaseline = 'middle';
  let size = 0;
  for (const label of labels) {
    if (label.size === 0) continue;
    if (label.size !== size) {
      size = label.size;
      ctx.font = drawFont(size);
    }
    const at = worldToScreen(label.centre);
    if (!label.turned) {
      haloText(ctx, label.text, at.x, at.y + 0.5, LABEL_INK);
      continue;
    }
    ctx.save();
    ctx.translate(at.x, at.y);
    ctx.rotate(-Math.PI / 2);
    haloText(ctx, label.text, 0, 0.5, LABEL_INK);
    ctx.restore();
  }
}

function drawOutline(ctx, skat) {
  drawPolygonShape(ctx, skat.points, { stroke: OUTLINE_INK, lineWidth: 2.4, closed: true, holes: holeRings(skat) });
}

export function drawRingEdgeNames(ctx, layoutKey, points, letter, inward) {
  ctx.font = drawFont(SIDE_NAME_PX);
  ctx.textAlign = 'center';
  ctx.textBaseline = 'middle';
  haloTexts(ctx, ringNamesInView(ctx, layoutKey, points, letter, inward), OUTLINE_INK);
}

export function drawEdgeNames(ctx, layoutKey, points, holes) {
  drawRingEdgeNames(ctx, layoutKey, points, 'a', false);
  for (const hole of holes ?? []) {
    if (!hole?.points || hole.points.length < 3) continue;
    drawRingEdgeNames(ctx, layoutKey, hole.points, hole.label, true);
    drawRingNumber(ctx, hole.points, core.holeTitle(hole.label), 14, OUTLINE_INK);
  }
}

function drawBand(ctx) {
  const m = picking.marquee;
  if (!m) return;
  const x = Math.min(m.x0, m.x1);
  const y = Math.min(m.y0, m.y1);
  const w = Math.abs(m.x1 - m.x0);
  const h = Math.abs(m.y1 - m.y0);
  ctx.fillStyle = BAND.fill;
  ctx.fillRect(x, y, w, h);
  ctx.lineWidth = 1.2;
  ctx.strokeStyle = BAND.edge;
  ctx.setLineDash([4, 4]);
  ctx.strokeRect(x + 0.5, y + 0.5, w, h);
  ctx.setLineDash([]);
}

export function drawLayout(ctx) {
  const skat = findSkat(layout.layoutSkatId);
  if (!skat) return;
  const frame = sheetFrame();
  drawSheets(ctx, frame);
  drawLabels(ctx, frame);
  drawOutline(ctx, skat);
  drawEdgeNames(ctx, frame.key, skat.points, skat.holes);
  drawBand(ctx);
}
