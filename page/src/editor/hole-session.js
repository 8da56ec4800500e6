// The openings session: every opening of one slope is added, reshaped and deleted on a
// working copy (`editor.holeSession.holes`), which replaces the slope's openings only on
// "Сохранить в список". Each opening keeps its letter for life.
import { core } from '../base/core.js';
import { findSkat } from '../state/slopes.js';
import { invalidateLayoutFor } from '../state/layout.js';
import { askConfirm } from '../base/confirm.js';
import { showIoStatus } from '../base/status.js';
import { editorChanged, projectChanged } from './changed.js';
import { commitCurrentIfAny } from './commit.js';
import { closeVertexMovePanel } from './move-panel.js';
import { clearContour, editor } from '../state/editor.js';
import { showToast } from '../base/toast.js';
import { updateLock } from './ui.js';
import { sessionErrorText, sessionSkat } from './hole-problems.js';
import { fitViewToSkat, screenToWorld, view, viewRecord } from '../canvas/view.js';

// The working opening vertex being dragged ({h, v, moved}) and the opening under the
// cursor (drawn stronger).
export const sessionPointer = { holeDrag: null, holeHover: -1 };

const copyHoles = (holes) => holes.map((h) => ({ label: h.label, points: h.points.map((p) => ({ x: p.x, y: p.y })) }));


function clearPointer() {
  sessionPointer.holeDrag = null;
  sessionPointer.holeHover = -1;
}

export function startHole(skatId) {
  const skat = findSkat(skatId);
  if (!skat) return;
  closeVertexMovePanel();
  commitCurrentIfAny();
  editor.lengthInput = null;
  clearContour();
  editor.drawingHoleFor = skatId;
  editor.selectedId = skatId;
  const holes = copyHoles(Array.isArray(skat.holes) ? skat.holes : []);
  editor.holeSession = { skatId, holes, orig: JSON.stringify(holes), removed: [] };
  clearPointer();
  updateLock();
  projectChanged(() => fitViewToSkat(skat));
}

// The letter the next opening receives; null when every letter is in use or deleted.
export function sessionNextLetter() {
  const hs = editor.holeSession;
  return hs ? core.sessionNextLetter(hs.holes, hs.removed) : null;
}

// The toast of an opening refused because no letter is left.
export const sessionLetterRefusal = () => core.sessionLetterRefusal(editor.holeSession?.removed ?? []);

// Appends a closed ring to the working copy and returns the new opening; a ring that
// cannot join is refused with a toast and leaves the working copy as it was.
export function sessionAddRing(pts) {
  const hs = editor.holeSession;
  if (!hs) return null;
  const added = core.sessionAddRing(pts, hs.holes, hs.removed);
  if (added.hole) hs.holes.push(added.hole);
  else if (added.refusal) showToast(added.refusal);
  return added.hole;
}

// The save button is disabled then too; a faulty copy is never stored.
const savable = () => editor.currentPoints.length === 0 && sessionErrorText() === '';

export function saveHoleSession() {
  const hs = editor.holeSession;
  if (!hs || !savable()) return;
  const skat = findSkat(hs.skatId);
  const changed = skat !== null && JSON.stringify(hs.holes) !== hs.orig;
  const refusal = changed ? core.sessionSaveRefusal(skat, hs.holes) : '';
  if (refusal) {
    showIoStatus(refusal, true);
    return;
  }
  if (changed) {
    if (hs.holes.length > 0) skat.holes = copyHoles(hs.holes);
    else delete skat.holes;
    invalidateLayoutFor(skat.id);
  }
  endHoleSession();
  showIoStatus(`Вырезы ската №${hs.skatId} ${changed ? 'сохранены' : 'без изменений'}.`);
}

export function cancelHoleSession() {
  const hs = editor.holeSession;
  if (!hs) return;
  endHoleSession();
  showIoStatus(`Изменения вырезов ската №${hs.skatId} отменены.`);
}

// Drops the working copy; the slope keeps the openings it had.
export function endHoleSession() {
  const hs = editor.holeSession;
  if (!hs) return;
  editor.holeSession = null;
  clearPointer();
  closeVertexMovePanel();
  editor.drawingHoleFor = null;
  updateLock();
  editor.lengthInput = null;
  clearContour();
  editor.selectedId = hs.skatId;
  projectChanged();
}

export function removeSessionHole(h) {
  const hs = editor.holeSession;
  const hole = hs?.holes[h];
  if (!hole) return;
  const question = `Удалить вырез №${core.holeNumber(hole.label)}?<br><br>`
    + 'Удаление вступит в силу после «Сохранить в список»; «Отменить все изменения» вернёт вырез.';
  askConfirm(question, () => {
    if (editor.holeSession !== hs) return;
    const at = hs.holes.indexOf(hole);
    if (at < 0) return;
    hs.holes.splice(at, 1);
    hs.removed.push(hole.label);
    sessionPointer.holeHover = -1;
    editorChanged();
  }, { title: 'Удаление выреза', yes: 'Удалить' });
}

export function findSessionHoleVertexNear(sx, sy) {
  const hs = editor.holeSession;
  return hs ? core.findSessionHoleVertexNear(hs.holes, viewRecord(), sx, sy) : null;
}

export function sessionHoleAt(sx, sy) {
  const hs = editor.holeSession;
  return hs ? core.sessionHoleAt(hs.holes, screenToWorld(sx, sy)) : -1;
}

export function alignHoleVertex(pt, h, v) {
  const skat = sessionSkat();
  const ring = editor.holeSession?.holes[h]?.points;
  if (!skat || !ring) return pt;
  return core.alignHoleVertex(pt, ring, v, skat.points, view.scale);
}
