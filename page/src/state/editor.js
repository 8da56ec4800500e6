// The editor's working state and the modes derived from it. One record, so every module
// of the editor (and the openings session, the templates and the project files) reads and
// writes the same fields: `editor.currentPoints = []`.
import { layout } from './layout.js';

// The most slopes one set may hold.
export const MAX_POLYGONS = 50;

export const editor = {
  currentPoints: [], // the contour on the canvas: a new outline, an edited one or an opening
  currentClosed: false,
  editingId: null, // the slope whose outline the contour edits; null for a new outline
  selectedId: null, // the slope shown in view mode, the highlighted card
  drawingHoleFor: null, // the slope of the open openings session (set with holeSession)
  lengthInput: null, // the typed edge length as text, or null
  moveVertexIdx: null, // the vertex of the vertex move panel, null while it is closed
  moveRing: null, // the working opening's points the panel moves, null for the contour
  holeSession: null, // the openings session's record, null while none is open
  draggingVertexIdx: -1, // the contour vertex being dragged
  // Working copies of the edited slope's openings: closing and committing move them with
  // the contour, so checks, drawing and the commit judge them where they will be stored.
  editHoles: null,
};

export const isEditorScreen = () => layout.appMode !== 'layout';

export function lockKind() {
  if (editor.holeSession) return 'holes';
  if (!isEditorScreen() || editor.drawingHoleFor !== null) return null;
  if (editor.editingId !== null || editor.currentPoints.length > 0) return 'contour';
  return null;
}

export function lockMessage() {
  const kind = lockKind();
  if (kind === 'holes') {
    return 'Сначала завершите работу с вырезами: «Сохранить в список» или «Отменить все изменения».';
  }
  if (kind !== 'contour') return '';
  if (editor.editingId !== null) {
    return 'Сначала завершите правку ската: «Сохранить в список» или «Отменить все изменения».';
  }
  return 'Сначала завершите черчение ската: «Сохранить в список» или «Отменить черчение».';
}

// Empties the contour and forgets the edit: what every way out of drawing ends with.
export function clearContour() {
  editor.currentPoints = [];
  editor.currentClosed = false;
  editor.editingId = null;
  editor.editHoles = null;
  editor.draggingVertexIdx = -1;
}
