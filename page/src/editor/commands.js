// The editor's commands: the toolbar's buttons, the slope tool "edit", and settling a
// half-drawn contour before another screen or command takes over.
import { findSkat, slopes } from '../state/slopes.js';
import { editorChanged, projectChanged } from './changed.js';
import { commitCurrentIfAny } from './commit.js';
import { cancelHoleSession, endHoleSession, saveHoleSession } from './hole-session.js';
import { closeVertexMovePanel } from './move-panel.js';
import { clearContour, editor, isEditorScreen } from '../state/editor.js';

export function startNew() {
  closeVertexMovePanel();
  commitCurrentIfAny();
  clearContour();
  editor.drawingHoleFor = null;
  editor.lengthInput = null;
  editor.selectedId = null;
  projectChanged();
}

export function finishPolygon() {
  if (editor.holeSession) {
    saveHoleSession();
    return;
  }
  if (!editor.currentClosed || editor.currentPoints.length < 3) return;
  closeVertexMovePanel();
  const editedId = editor.editingId;
  commitCurrentIfAny();
  // A refused edit has emptied the contour and keeps the slope as it was.
  const last = slopes.polygons[slopes.polygons.length - 1];
  editor.selectedId = editedId ?? (last ? last.id : null);
  clearContour();
  projectChanged();
}

export function cancelDrawing() {
  if (editor.holeSession) {
    cancelHoleSession();
    return;
  }
  editor.drawingHoleFor = null;
  editor.lengthInput = null;
  closeVertexMovePanel();
  clearContour();
  editorChanged();
}

export function editPolygon(id) {
  editor.lengthInput = null;
  const skat = findSkat(id);
  if (editor.editingId === id || !skat) return;
  closeVertexMovePanel();
  commitCurrentIfAny();
  clearContour();
  editor.currentPoints = skat.points.map((p) => ({ x: p.x, y: p.y }));
  editor.currentClosed = true;
  editor.editingId = id;
  editor.selectedId = id;
  projectChanged();
}

// Stores a contour of three or more points (an edit keeps its old outline when an opening
// would fall outside), drops anything shorter, ends an openings session without its
// working copy. Does not redraw.
export function leaveEditorDrawing() {
  closeVertexMovePanel();
  commitCurrentIfAny();
  if (editor.holeSession) endHoleSession();
  editor.lengthInput = null;
  clearContour();
}

// A project that replaces the open one keeps nothing of what is being drawn or edited.
export function dropEditorDrawing() {
  closeVertexMovePanel();
  clearContour();
  editor.lengthInput = null;
  editor.drawingHoleFor = null;
}

export function leaveEditorDrawingIfEditor() {
  if (isEditorScreen()) leaveEditorDrawing();
}
