// Storing the contour: a drawn outline becomes a new slope, an edited one the slope's new
// outline (with its openings moved along), unless it would leave an opening outside.
import { core } from '../base/core.js';
import { findSkat, slopes } from '../state/slopes.js';
import { invalidateLayoutFor } from '../state/layout.js';
import { PALETTE } from '../canvas/palette.js';
import { editor, MAX_POLYGONS } from '../state/editor.js';
import { showToast } from '../base/toast.js';
import { showIoStatus } from '../base/status.js';

const copyRing = (ring) => ring.map((p) => ({ x: p.x, y: p.y }));
const copyHoles = (holes) => holes.map((h) => ({ label: h.label, points: copyRing(h.points) }));

// The openings the edit judges: the working copies once closing has moved them.
export function editedHoles(skat) {
  if (editor.editHoles) return editor.editHoles;
  return skat && Array.isArray(skat.holes) && skat.holes.length > 0 ? skat.holes : null;
}

function storeNew(points) {
  if (slopes.polygons.length >= MAX_POLYGONS) return;
  const id = slopes.nextId;
  slopes.nextId += 1;
  slopes.polygons.push({ id, points: copyRing(points), color: PALETTE[(id - 1) % PALETTE.length] });
}

function storeEdit(skat, result) {
  if (result.refusal) {
    editor.currentPoints = [];
    editor.currentClosed = false;
    editor.editingId = null;
    editor.editHoles = null;
    showToast(result.refusal);
    return;
  }
  skat.points = copyRing(result.points);
  if (result.holes && result.holes.length > 0) skat.holes = copyHoles(result.holes);
  if (result.changed) invalidateLayoutFor(skat.id);
}

export function commitCurrentIfAny() {
  if (editor.currentPoints.length < 3 || editor.holeSession) return;
  const editing = editor.editingId !== null;
  const skat = editing ? findSkat(editor.editingId) : null;
  if (editing && !skat) return;
  const holes = editedHoles(skat);
  const result = core.commitContour(editor.currentPoints, holes, skat ? skat.points : null, skat ? skat.id : 0);
  editor.currentPoints = result.points;
  editor.currentClosed = true;
  if (skat) editor.editHoles = result.holes;
  // Without area the outline would vanish on the next open of the project.
  if (result.degenerate) return;
  // Nor is a ring stored that the project reader would leave out: the slope keeps its old one.
  if (result.unstored) {
    showIoStatus(result.unstored, true);
    return;
  }
  if (skat) storeEdit(skat, result);
  else storeNew(result.points);
}

// Closing moves an outline onto the axes, its openings' working copies with it.
export function closeContour() {
  editor.currentClosed = true;
  if (editor.drawingHoleFor !== null) return;
  const skat = editor.editingId !== null ? findSkat(editor.editingId) : null;
  const moved = core.moveSlopeToAxes(editor.currentPoints, editedHoles(skat));
  editor.currentPoints = moved.points;
  if (skat) editor.editHoles = moved.holes;
}
