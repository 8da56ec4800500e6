// Shapes and names on the canvas, shared by the editor, the layout drawing and the
// printed page: one path for a ring with its openings, and side names beside the sides.
import { core } from '../base/core.js';
import { drawingAll, pointsBox, reachesRegion, strokeReach, textBox, textWidthBound } from './paint-region.js';
import { rememberMany } from './last-call.js';
import { drawFont, haloText, haloTexts } from './text.js';
import { fillCrowded, ringsCrowd } from './crowded.js';
import { view, viewRecord, worldToScreen } from './view.js';

const FIRST_VERTEX = { fill: '#b8791a', radius: 5.5 };
const OTHER_VERTEX = { fill: '#d6a24c', radius: 4.5 };

// A vertex closer on screen than this, either way, to the last one traced adds nothing to
// see, while the engine strokes a path at a cost per side: fifty openings of 4,000
// centimetre sides drawn a few pixels across took most of a second to stroke. The path
// strays from the ring by less than the width of its line; the last vertex is always
// traced, so an open contour ends where it ends.
const TRACED_STEP_PX = 0.5;

function tracePath(ctx, points, closed) {
  const last = points.length - 1;
  let at = null;
  points.forEach((p, i) => {
    const s = worldToScreen(p);
    if (i === 0) ctx.moveTo(s.x, s.y);
    else if (i < last && Math.abs(s.x - at.x) < TRACED_STEP_PX && Math.abs(s.y - at.y) < TRACED_STEP_PX) return;
    else ctx.lineTo(s.x, s.y);
    at = s;
  });
  if (closed) ctx.closePath();
}

// A mark (a vertex dot, a guide from a vertex) in a cell of this many pixels where one
// stands already adds nothing to see: on a ring of thousands of vertices it would only
// cost the frame its painting, whatever the order the ring visits them in.
const MARK_CELL_PX = 2;

// A test that passes the first screen point of each cell and no other. Cells within 2^25
// of the origin never share a number; farther ones (a hundred million pixels off) may,
// which at worst leaves out one more mark there.
export function firstInCell() {
  const cells = new Set();
  return (s) => {
    const cell = Math.floor(s.x / MARK_CELL_PX) * 2 ** 26 + Math.floor(s.y / MARK_CELL_PX);
    if (cells.has(cell)) return false;
    cells.add(cell);
    return true;
  };
}

// Whether the screen point `s` is on the canvas of `ctx`, or within `reach` of it.
function onCanvas(ctx, s, reach) {
  const width = ctx.canvas.width / view.dpr;
  const height = ctx.canvas.height / view.dpr;
  return s.x >= -reach && s.y >= -reach && s.x <= width + reach && s.y <= height + reach;
}

// The dots of the vertices `from` to `to` (not included) in one path; none off the canvas.
function dotPath(ctx, points, from, to, dot, shown) {
  ctx.beginPath();
  const fresh = firstInCell();
  for (let i = from; i < to; i++) {
    const s = worldToScreen(points[i]);
    if (!onCanvas(ctx, s, dot.radius + 1) || !fresh(s)) continue;
    ctx.moveTo(s.x + dot.radius, s.y);
    ctx.arc(s.x, s.y, dot.radius, 0, Math.PI * 2);
  }
  ctx.fillStyle = dot.fill;
  if (!shown) return;
  ctx.fill();
  ctx.stroke();
}

// The other vertices go in one path: thousands of separate fills and strokes would cost
// a frame, and dots that stand apart look the same either way.
function drawVertexDots(ctx, points, shown) {
  ctx.setLineDash([]);
  ctx.lineWidth = 1;
  ctx.strokeStyle = '#22190a';
  dotPath(ctx, points, 0, 1, FIRST_VERTEX, shown);
  dotPath(ctx, points, 1, points.length, OTHER_VERTEX, shown);
}

// Whether any of the shape reaches the region being drawn (paint-region.js): all it
// paints lies within its rings' boxes.
function shapeShown(points, opt) {
  if (drawingAll()) return true;
  const reach = Math.max(strokeReach(opt.lineWidth ?? 2), opt.showVerts ? FIRST_VERTEX.radius + 2 : 0);
  return [points, ...(opt.holes ?? [])].some((ring) => reachesRegion(pointsBox(ring, reach, worldToScreen)));
}

// The fill of a closed shape: a crowded ring's from the core's mask (crowded.js). Tells
// whether it was crowded.
function fillShape(ctx, rings, fill, shown) {
  ctx.fillStyle = fill;
  if (!shown) return false;
  if (fillCrowded(ctx, rings, fill)) return true;
  ctx.fill('evenodd');
  return false;
}

// opt: stroke, fill, lineWidth, closed, showVerts, holes (rings), dash.
export function drawPolygonShape(ctx, points, opt) {
  if (!points || points.length === 0) return;
  const closed = Boolean(opt.closed) && points.length > 2;
  const shown = shapeShown(points, opt);
  const holes = (opt.holes ?? []).filter((ring) => ring.length >= 3);
  ctx.beginPath();
  tracePath(ctx, points, closed);
  for (const ring of holes) tracePath(ctx, ring, true);
  const rings = [points, ...holes];
  const crowded = opt.fill && closed ? fillShape(ctx, rings, opt.fill, shown) : shown && ringsCrowd(ctx, rings);
  ctx.setLineDash(opt.dash ?? []);
  ctx.lineWidth = crowded ? 1 / view.dpr : opt.lineWidth ?? 2;
  ctx.strokeStyle = opt.stroke;
  if (shown) ctx.stroke();
  ctx.setLineDash([]);
  if (opt.showVerts) drawVertexDots(ctx, points, shown);
}

// Side names and vertex averages of the rings of the last frames, by ring (and letter and
// view): a scene drawn again for a change elsewhere (the opening under the cursor, a
// dragged vertex) takes the unchanged rings' from here instead of asking the core for
// each ring.
const RINGS_KEPT = 200;
const namedSides = rememberMany((points, closed, letter, view) => core.edgeLabels(points, closed, letter, view), RINGS_KEPT);
const sideNames = (points, closed, letter) => namedSides(points, closed, letter, viewRecord());
const ringCentre = rememberMany((points) => core.centroid(points), RINGS_KEPT);

// Where the side names of a ring are drawn, by text, place and size.
export function sideNamePlaces(points, closed, letter) {
  return sideNames(points, closed, letter).map((label) => ({ text: label.text, x: label.x, y: label.y + 0.5 }));
}

export const SIDE_NAME_PX = 12.5;

// Whether a side name may reach the region being drawn, before it is measured.
export const sideNameReaches = ({ text, x, y }) => reachesRegion(textBox(x, y, textWidthBound(text, SIDE_NAME_PX), SIDE_NAME_PX));

export function drawEdgeLabels(ctx, points, closed, letter = 'a') {
  const places = sideNamePlaces(points, closed, letter);
  if (places.length === 0) return;
  const labels = drawingAll() ? places : places.filter(sideNameReaches);
  ctx.font = drawFont(SIDE_NAME_PX);
  ctx.textAlign = 'center';
  ctx.textBaseline = 'middle';
  haloTexts(ctx, labels, '#2b2620');
}

// A number ("#3", "№1") at the vertex average of a ring.
export function drawRingNumber(ctx, points, text, px, color) {
  const s = worldToScreen(ringCentre(points));
  ctx.font = drawFont(px);
  ctx.textAlign = 'center';
  ctx.textBaseline = 'middle';
  haloText(ctx, text, s.x, s.y, color);
}

export const centroid = (pts) => core.centroid(pts);
export const labelNormal = (points, i, wantInside) => core.labelNormal(points, i, wantInside ?? null, viewRecord());
export const hexToRgba = (hex, a) => core.hexToRgba(hex ?? null, a);
