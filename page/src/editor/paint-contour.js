// The contour layer: the outline or opening being drawn or edited, its live problems, side
// names, snapping aids, the typed-length readout and the closing target.
import { core } from '../base/core.js';
import { findSkat } from '../state/slopes.js';
import { editedHoles } from './commit.js';
import { sessionNextLetter } from './hole-session.js';
import { drawEdgeLabels, drawPolygonShape, drawRingNumber, firstInCell } from '../canvas/shapes.js';
import { rememberLast } from '../canvas/last-call.js';
import { editor } from '../state/editor.js';
import { view, viewRecord, worldToScreen } from '../canvas/view.js';

const CONTOUR = '#d6a24c';
const BAD = '#c0392b';
const GUIDE = 'rgba(125,178,235,0.8)';
const FAINT = 'rgba(214,162,76,0.55)';
const TYPED = '#2f9e44';
const GUIDE_OVERRUN_PX = 50;

const axisColor = (axis) => getComputedStyle(document.body).getPropertyValue(axis === 'x' ? '--axis-x' : '--axis-y').trim();

function line(ctx, a, b, stroke, width, dash = []) {
  const sa = worldToScreen(a);
  const sb = worldToScreen(b);
  ctx.beginPath();
  ctx.moveTo(sa.x, sa.y);
  ctx.lineTo(sb.x, sb.y);
  ctx.setLineDash(dash);
  ctx.lineWidth = width;
  ctx.strokeStyle = stroke;
  ctx.stroke();
  ctx.setLineDash([]);
}

function ring(ctx, p, radius, stroke, width) {
  const s = worldToScreen(p);
  ctx.beginPath();
  ctx.arc(s.x, s.y, radius, 0, Math.PI * 2);
  ctx.setLineDash([]);
  ctx.lineWidth = width;
  ctx.strokeStyle = stroke;
  ctx.stroke();
}

// Guides from vertices in one cell (shapes.js) all but coincide: one of them is drawn.
export function drawVertexAlignmentGuides(ctx, point, exclude) {
  const at = worldToScreen(point);
  ctx.setLineDash([3, 5]);
  ctx.lineWidth = 1.4;
  ctx.strokeStyle = GUIDE;
  const fresh = firstInCell();
  for (const a of core.computeVertexAlignments(editor.currentPoints, point, exclude)) {
    const from = worldToScreen(a.other);
    if (!fresh(from)) continue;
    const len = Math.hypot(at.x - from.x, at.y - from.y) || 1;
    const ux = (at.x - from.x) / len;
    const uy = (at.y - from.y) / len;
    ctx.beginPath();
    ctx.moveTo(from.x - ux * GUIDE_OVERRUN_PX, from.y - uy * GUIDE_OVERRUN_PX);
    ctx.lineTo(at.x + ux * GUIDE_OVERRUN_PX, at.y + uy * GUIDE_OVERRUN_PX);
    ctx.stroke();
  }
  ctx.setLineDash([]);
}

const selfCrossings = rememberLast((pts, closed) => core.contourSelfCrossings(pts, closed));
const editHoleProblems = rememberLast((pts, closed, holes) => core.editHoleProblems(pts, closed, holes));
// Without openings none is left outside: the contour need not cross into the core for it.
const holesLeftOutside = (pts, closed, holes) => (holes ? editHoleProblems(pts, closed, holes) : []);

function paintProblems(ctx, pts, holes) {
  const n = pts.length;
  ctx.lineCap = 'round';
  for (const i of selfCrossings(pts, editor.currentClosed)) {
    line(ctx, pts[i], pts[(i + 1) % n], BAD, 4);
  }
  ctx.lineCap = 'butt';
  for (const i of holesLeftOutside(pts, editor.currentClosed, holes)) {
    const hole = holes[i];
    drawPolygonShape(ctx, hole.points, { stroke: BAD, fill: 'rgba(192,57,43,0.22)', lineWidth: 2.4, closed: true, dash: [7, 4] });
    drawRingNumber(ctx, hole.points, core.holeTitle(hole.label), 13, BAD);
  }
}

function typedReadout(ctx, pts, target) {
  const typed = core.typedLength(editor.lengthInput);
  const placed = typed.valid ? core.typedLengthVertex(pts, target, editor.lengthInput) : null;
  if (placed) {
    line(ctx, pts[pts.length - 1], placed, TYPED, 2.2);
    const s = worldToScreen(placed);
    ctx.beginPath();
    ctx.arc(s.x, s.y, 5, 0, Math.PI * 2);
    ctx.fillStyle = TYPED;
    ctx.fill();
  }
  let text = `L = ${editor.lengthInput}`;
  if (typed.valid) text += '  ⏎';
  else if (typed.tooLong) text += `  макс. ${100} м`;
  ctx.font = '600 12px Consolas, monospace';
  const x = view.mouseScreen.x + 16;
  const y = view.mouseScreen.y - 30;
  ctx.fillStyle = typed.valid ? 'rgba(47,158,68,0.95)' : 'rgba(178,75,60,0.95)';
  ctx.fillRect(x, y, ctx.measureText(text).width + 14, 22);
  ctx.fillStyle = '#fff';
  ctx.textAlign = 'left';
  ctx.textBaseline = 'middle';
  ctx.fillText(text, x + 7, y + 11.5);
}

function paintPending(ctx, pts) {
  const cursor = view.mouseWorld;
  const last = pts[pts.length - 1];
  const snap = core.computeAxisSnap(pts, false, cursor);
  const end = snap ? snap.point : cursor;
  const bandAxis = snap && (snap.kind === 'last' ? snap.axis : snap.kind === 'both' ? snap.lastAxis : null);
  if (bandAxis) line(ctx, last, end, axisColor(bandAxis), 2.2, [5, 4]);
  else line(ctx, last, end, FAINT, 1.4, [5, 4]);
  drawVertexAlignmentGuides(ctx, cursor, [0, pts.length - 1]);
  const target = core.pendingTarget(pts, false, cursor);
  if (editor.lengthInput !== null) typedReadout(ctx, pts, target);
  const firstAxis = snap && (snap.kind === 'first' ? snap.axis : snap.kind === 'both' ? snap.firstAxis : null);
  if (firstAxis) {
    ctx.globalAlpha = 0.85;
    line(ctx, pts[0], snap.point, axisColor(firstAxis), 2, [3, 5]);
    ctx.globalAlpha = 1;
  }
  if (pts.length < 3) return;
  if (core.findVertexNear([pts[0]], viewRecord(), view.mouseScreen.x, view.mouseScreen.y) === 0) {
    ring(ctx, pts[0], 9, '#b8791a', 2.4);
  } else {
    line(ctx, end, pts[0], 'rgba(214,162,76,0.25)', 1.4, [2, 4]);
  }
}

function paintHoveredSide(ctx, pts) {
  const i = core.findEdgeNear(pts, true, viewRecord(), view.mouseScreen.x, view.mouseScreen.y);
  if (i >= 0) line(ctx, pts[i], pts[(i + 1) % pts.length], '#b8791a', 3.5);
}

export function paintContour(ctx) {
  const pts = editor.currentPoints;
  if (pts.length === 0) return;
  const inSession = Boolean(editor.holeSession);
  const skat = editor.editingId !== null ? findSkat(editor.editingId) : null;
  const holes = editedHoles(skat);
  drawPolygonShape(ctx, pts, {
    stroke: CONTOUR,
    fill: editor.currentClosed ? 'rgba(214,162,76,0.16)' : null,
    lineWidth: 2,
    closed: editor.currentClosed,
    showVerts: true,
    holes: holes ? holes.map((h) => h.points) : [],
  });
  if (!inSession && pts.length >= 3) paintProblems(ctx, pts, holes);
  if (pts.length >= 2) drawEdgeLabels(ctx, pts, editor.currentClosed, inSession ? (sessionNextLetter() ?? '') : 'a');
  if (editor.moveVertexIdx !== null && editor.moveRing === null && pts[editor.moveVertexIdx]) {
    ring(ctx, pts[editor.moveVertexIdx], 8, '#2f9e44', 2.2);
    drawVertexAlignmentGuides(ctx, pts[editor.moveVertexIdx], [editor.moveVertexIdx]);
  }
  if (isDragging()) drawVertexAlignmentGuides(ctx, pts[editor.draggingVertexIdx], [editor.draggingVertexIdx]);
}

const isDragging = () => editor.draggingVertexIdx >= 0 && Boolean(editor.currentPoints[editor.draggingVertexIdx]);

// The cursor's marks, the last of the frame: the side a right click would reopen, or the
// pending edge with its guides, typed length and closing target. Returns whether it may
// have drawn any.
export function paintContourPointer(ctx) {
  const pts = editor.currentPoints;
  if (pts.length === 0 || !view.hasMouse || isDragging()) return false;
  if (editor.currentClosed) paintHoveredSide(ctx, pts);
  else paintPending(ctx, pts);
  return true;
}
