// The openings session's layer of the frame: each working opening dashed over its slope,
// red when faulty and stronger under the cursor, with a square handle on every vertex,
// its side names and its number; and the green ring of the vertex move panel's vertex.
import { core } from '../core.js';
import { sessionHoleProblems, sessionState } from './hole-session.js';
import { movePanel } from './move-panel.js';
import { drawFont, haloText } from './text.js';
import { worldToScreen } from './view.js';

const hooks = { edgeLabels: () => {}, centroid: (pts) => pts[0] };

export function setSessionDrawHooks(given) {
  Object.assign(hooks, given);
}

const LOOK = {
  sound: { stroke: '#b8791a', fill: 'rgba(214,162,76,0.30)', width: 2, handle: '#8a5a12', handleFill: '#fff', number: '#7a5a1f' },
  hovered: { stroke: '#b8791a', fill: 'rgba(214,162,76,0.45)', width: 2.6, handle: '#8a5a12', handleFill: '#fff', number: '#7a5a1f' },
  faulty: { stroke: '#c0392b', fill: 'rgba(192,57,43,0.20)', width: 2.6, handle: '#7d1f14', handleFill: '#c0392b', number: '#c0392b' },
};

function ringPath(ctx, points) {
  ctx.beginPath();
  points.forEach((p, i) => {
    const s = worldToScreen(p);
    if (i === 0) ctx.moveTo(s.x, s.y);
    else ctx.lineTo(s.x, s.y);
  });
  ctx.closePath();
}

function drawHandles(ctx, points, look) {
  ctx.lineWidth = 1.3;
  ctx.strokeStyle = look.handle;
  ctx.fillStyle = look.handleFill;
  for (const p of points) {
    const s = worldToScreen(p);
    ctx.fillRect(s.x - 4, s.y - 4, 8, 8);
    ctx.strokeRect(s.x - 4, s.y - 4, 8, 8);
  }
}

function drawNumber(ctx, hole, look) {
  const at = worldToScreen(hooks.centroid(hole.points));
  ctx.font = drawFont(13);
  ctx.textAlign = 'center';
  ctx.textBaseline = 'middle';
  haloText(ctx, `№${core.holeNumber(hole.label)}`, at.x, at.y, look.number);
}

function drawWorkingHole(ctx, hole, look) {
  if (hole.points.length === 0) return;
  ctx.save();
  ringPath(ctx, hole.points);
  ctx.fillStyle = look.fill;
  ctx.fill();
  ctx.setLineDash([7, 4]);
  ctx.lineWidth = look.width;
  ctx.strokeStyle = look.stroke;
  ctx.stroke();
  ctx.setLineDash([]);
  drawHandles(ctx, hole.points, look);
  ctx.restore();
  hooks.edgeLabels(hole.points, true, hole.label);
  drawNumber(ctx, hole, look);
}

export function drawVertexRing(ctx, point) {
  const s = worldToScreen(point);
  ctx.save();
  ctx.beginPath();
  ctx.arc(s.x, s.y, 8, 0, Math.PI * 2);
  ctx.lineWidth = 2.2;
  ctx.strokeStyle = '#2f9e44';
  ctx.stroke();
  ctx.restore();
}

export function drawSessionHoles(ctx) {
  const hs = sessionState.holeSession;
  if (!hs) return;
  const problems = sessionHoleProblems();
  hs.holes.forEach((hole, i) => {
    const look = problems[i] ? LOOK.faulty : i === sessionState.holeHover ? LOOK.hovered : LOOK.sound;
    drawWorkingHole(ctx, hole, look);
  });
  const ring = movePanel.moveRing;
  if (ring && hs.holes.some((h) => h.points === ring) && ring[movePanel.moveVertexIdx]) {
    drawVertexRing(ctx, ring[movePanel.moveVertexIdx]);
  }
}
