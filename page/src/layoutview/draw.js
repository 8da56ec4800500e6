// The layout screen's picture: the sheets with their wave steps and length labels, the
// outline and openings in red with their side names and numbers, and the rubber band.
import { core } from '../core.js';
import { drawPolygonShape, drawRingNumber, viewRecord } from '../editor/shapes.js';
import { drawFont, haloText } from '../editor/text.js';
import { view, worldToScreen } from '../editor/view.js';
import { findSkat } from '../layout/slopes.js';
import { layout } from '../layout/state.js';
import { picking } from './picking.js';
import { sheetFrame } from './sheet-frame.js';

const PLAIN = { fill: 'rgba(214,162,76,0.035)', edge: '#c0a06a', width: 1.1 };
const PICKED = { fill: 'rgba(47,158,68,0.18)', edge: '#2f9e44', width: 2.6 };
const WAVE_INK = 'rgba(138,106,53,0.2)';
const LABEL_INK = '#1f4a6d';
const OUTLINE_INK = '#c0392b';
const BAND = { fill: 'rgba(47,158,68,0.10)', edge: '#2f9e44' };

function tracePath(ctx, points) {
  ctx.beginPath();
  points.forEach((p, k) => {
    const s = worldToScreen(p);
    if (k === 0) ctx.moveTo(s.x, s.y);
    else ctx.lineTo(s.x, s.y);
  });
  ctx.closePath();
}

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

function drawSheets(ctx, frame) {
  const waves = frame.waveLines(view.scale);
  layout.layoutSheets.forEach((sheet, k) => {
    const look = layout.selectedSheets.has(sheet.id) ? PICKED : PLAIN;
    tracePath(ctx, sheet.corners);
    ctx.fillStyle = look.fill;
    ctx.fill();
    ctx.lineWidth = look.width;
    ctx.strokeStyle = look.edge;
    ctx.stroke();
    if (waves) drawSheetWaves(ctx, frame.bounds(k), waves[k]);
  });
}

function drawLabels(ctx, frame) {
  const labels = frame.labels(ctx, view.scale);
  ctx.textAlign = 'center';
  ctx.textBaseline = 'middle';
  for (const label of labels) {
    if (label.size === 0) continue;
    const at = worldToScreen(label.centre);
    ctx.save();
    ctx.translate(at.x, at.y);
    if (label.turned) ctx.rotate(-Math.PI / 2);
    ctx.font = drawFont(label.size);
    haloText(ctx, label.text, 0, 0.5, LABEL_INK);
    ctx.restore();
  }
}

function drawOutline(ctx, skat) {
  drawPolygonShape(ctx, skat.points, { stroke: OUTLINE_INK, lineWidth: 2.4, closed: true, holes: core.holeRings(skat) });
}

export function drawRingEdgeNames(ctx, points, letter, inward) {
  ctx.font = drawFont(12.5);
  ctx.textAlign = 'center';
  ctx.textBaseline = 'middle';
  for (const name of core.ringEdgeNames(points, letter, inward, viewRecord())) {
    haloText(ctx, name.text, name.x, name.y, OUTLINE_INK);
  }
}

export function drawEdgeNames(ctx, points, holes) {
  drawRingEdgeNames(ctx, points, 'a', false);
  for (const hole of holes ?? []) {
    if (!hole?.points || hole.points.length < 3) continue;
    drawRingEdgeNames(ctx, hole.points, hole.label, true);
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
  drawEdgeNames(ctx, skat.points, skat.holes);
  drawBand(ctx);
}
