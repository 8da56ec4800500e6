// The openings session's layer of the frame: each working opening dashed over its slope,
// red when faulty and stronger under the cursor, with a square handle on every vertex,
// its side names and its number; and the green ring of the vertex move panel's vertex.
import { core } from '../core.js';
import { sessionHoleProblems, sessionPointer } from './hole-session.js';
import { drawEdgeLabels, drawPolygonShape, drawRingNumber } from './shapes.js';
import { editor } from './state.js';
import { worldToScreen } from './view.js';

const SOUND = { stroke: '#b8791a', fill: 'rgba(214,162,76,0.30)', lineWidth: 2, handle: '#8a5a12', handleFill: '#fff', number: '#7a5a1f' };
const LOOK = {
  sound: SOUND,
  hovered: { ...SOUND, fill: 'rgba(214,162,76,0.45)', lineWidth: 2.6 },
  faulty: { stroke: '#c0392b', fill: 'rgba(192,57,43,0.20)', lineWidth: 2.6, handle: '#7d1f14', handleFill: '#c0392b', number: '#c0392b' },
};
const HANDLE_PX = 8;

function drawHandles(ctx, points, look) {
  ctx.lineWidth = 1.3;
  ctx.strokeStyle = look.handle;
  ctx.fillStyle = look.handleFill;
  for (const p of points) {
    const s = worldToScreen(p);
    ctx.fillRect(s.x - HANDLE_PX / 2, s.y - HANDLE_PX / 2, HANDLE_PX, HANDLE_PX);
    ctx.strokeRect(s.x - HANDLE_PX / 2, s.y - HANDLE_PX / 2, HANDLE_PX, HANDLE_PX);
  }
}

function drawWorkingHole(ctx, hole, look) {
  drawPolygonShape(ctx, hole.points, { ...look, closed: true, dash: [7, 4] });
  drawHandles(ctx, hole.points, look);
  drawEdgeLabels(ctx, hole.points, true, hole.label);
  drawRingNumber(ctx, hole.points, core.holeTitle(hole.label), 13, look.number);
}

export const sessionHover = () => sessionPointer.holeHover;

export function paintSession(ctx) {
  const hs = editor.holeSession;
  if (!hs) return;
  const problems = sessionHoleProblems();
  hs.holes.forEach((hole, i) => {
    const look = problems[i] ? LOOK.faulty : i === sessionPointer.holeHover ? LOOK.hovered : LOOK.sound;
    drawWorkingHole(ctx, hole, look);
  });
  const ring = editor.moveRing;
  const p = ring && hs.holes.some((h) => h.points === ring) ? ring[editor.moveVertexIdx] : null;
  if (!p) return;
  const s = worldToScreen(p);
  ctx.beginPath();
  ctx.arc(s.x, s.y, 8, 0, Math.PI * 2);
  ctx.lineWidth = 2.2;
  ctx.strokeStyle = '#2f9e44';
  ctx.stroke();
}
