// The openings session's layer of the frame: each working opening dashed over its slope,
// red when faulty and stronger under the cursor, with a square handle on every vertex,
// its side names and its number; and the green ring of the vertex move panel's vertex.
import { core } from '../base/core.js';
import { sessionHoleProblems } from './hole-problems.js';
import { sessionPointer } from './hole-session.js';
import { rememberMany } from '../canvas/last-call.js';
import { drawingAll, pointsBox, reachesRegion, strokeReach, textWidthBound } from '../canvas/paint-region.js';
import { drawEdgeLabels, drawPolygonShape, drawRingNumber, sideNamePlaces, sideNameReaches } from '../canvas/shapes.js';
import { editor } from '../state/editor.js';
import { worldToScreen } from '../canvas/view.js';

const SOUND = { stroke: '#b8791a', fill: 'rgba(214,162,76,0.30)', lineWidth: 2, handle: '#8a5a12', handleFill: '#fff', number: '#7a5a1f' };
const LOOK = {
  sound: SOUND,
  hovered: { ...SOUND, fill: 'rgba(214,162,76,0.45)', lineWidth: 2.6 },
  faulty: { stroke: '#c0392b', fill: 'rgba(192,57,43,0.20)', lineWidth: 2.6, handle: '#7d1f14', handleFill: '#c0392b', number: '#c0392b' },
};
const HANDLE_PX = 8;
const NUMBER_PX = 13;

// Openings' numbers by label, asked of the core once per label rather than per frame.
const holeTitle = rememberMany((label) => core.holeTitle(label), 1000);

function drawHandles(ctx, points, look) {
  ctx.lineWidth = 1.3;
  ctx.strokeStyle = look.handle;
  ctx.fillStyle = look.handleFill;
  const all = drawingAll();
  for (const p of points) {
    const s = worldToScreen(p);
    if (!all && !reachesRegion(pointsBox([s], HANDLE_PX / 2 + 2))) continue;
    ctx.fillRect(s.x - HANDLE_PX / 2, s.y - HANDLE_PX / 2, HANDLE_PX, HANDLE_PX);
    ctx.strokeRect(s.x - HANDLE_PX / 2, s.y - HANDLE_PX / 2, HANDLE_PX, HANDLE_PX);
  }
}

function drawWorkingHole(ctx, hole, look) {
  drawPolygonShape(ctx, hole.points, { ...look, closed: true, dash: [7, 4] });
  drawHandles(ctx, hole.points, look);
  drawEdgeLabels(ctx, hole.points, true, hole.label);
  drawRingNumber(ctx, hole.points, holeTitle(hole.label), NUMBER_PX, look.number);
}

// Whether anything of a working opening reaches the region being drawn (paint-region.js):
// its outline with its miters and handles, its side names and its number, which stands
// inside its outline's box. Each part of the drawing sets the state it draws with, so an
// opening passed over whole leaves the rest as it was.
function holeReaches(hole) {
  if (drawingAll()) return true;
  const reach = Math.max(strokeReach(LOOK.hovered.lineWidth), HANDLE_PX / 2 + 2);
  const shape = pointsBox(hole.points, reach + textWidthBound(holeTitle(hole.label), NUMBER_PX), worldToScreen);
  return reachesRegion(shape) || sideNamePlaces(hole.points, true, hole.label).some(sideNameReaches);
}

// The working opening under the cursor and the box (canvas CSS pixels) outside which it
// looks as when not under the cursor, or null when it looks the same either way (a faulty
// one) or there is none. Its outline's fill and width are all that change.
export function sessionHover() {
  const id = sessionPointer.holeHover;
  const hole = editor.holeSession?.holes[id];
  if (!hole || hole.points.length === 0 || sessionHoleProblems()[id]) return null;
  const reach = strokeReach(Math.max(LOOK.hovered.lineWidth, LOOK.sound.lineWidth));
  return { id, box: pointsBox(hole.points, reach, worldToScreen) };
}

export function paintSession(ctx) {
  const hs = editor.holeSession;
  if (!hs) return;
  const problems = sessionHoleProblems();
  hs.holes.forEach((hole, i) => {
    if (!holeReaches(hole)) return;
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
