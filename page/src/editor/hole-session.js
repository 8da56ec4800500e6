// The openings session: every opening of one slope is added, reshaped and deleted on a
// working copy, which replaces the slope's openings only on "Сохранить в список".
import { core } from '../core.js';
import { findSkat } from '../layout/slopes.js';
import { invalidateLayoutFor } from '../layout/state.js';
import { refresh } from '../refresh.js';
import { askConfirm } from '../shell/confirm.js';
import { showIoStatus } from '../shell/status.js';
import { closeVertexMovePanel } from './move-panel.js';
import { fitViewToSkat, screenToWorld, view } from './view.js';

export const sessionState = {
  // null, or { skatId, holes (the working copy), orig (its JSON at the start), removed }
  holeSession: null,
  holeDrag: null, // { h, v, moved }: the working opening vertex being dragged
  holeHover: -1, // the working opening under the cursor
};

// The editor's working state (`currentPoints`, `currentClosed`, `editingId`, `selectedId`,
// `drawingHoleFor`, `lengthInput`) and its lock belong to the editor.
const hooks = {
  state: () => ({}),
  updateLock() {},
};

export function setHoleSessionHooks(given) {
  Object.assign(hooks, given);
}

export const inHoleSession = () => sessionState.holeSession !== null;

const copyHoles = (holes) => holes.map((h) => ({ label: h.label, points: h.points.map((p) => ({ x: p.x, y: p.y })) }));

function sessionSkat() {
  const hs = sessionState.holeSession;
  return hs ? findSkat(hs.skatId) : null;
}

function emptyContour(st) {
  st.currentPoints = [];
  st.currentClosed = false;
}

export function startHole(skatId) {
  const skat = findSkat(skatId);
  if (!skat) return;
  closeVertexMovePanel();
  refresh.commitCurrentIfAny();
  const st = hooks.state();
  st.lengthInput = null;
  emptyContour(st);
  st.editingId = null;
  st.drawingHoleFor = skatId;
  st.selectedId = skatId;
  const holes = copyHoles(skat.holes ?? []);
  sessionState.holeSession = { skatId, holes, orig: JSON.stringify(holes), removed: [] };
  sessionState.holeDrag = null;
  sessionState.holeHover = -1;
  hooks.updateLock();
  refresh.renderList();
  refresh.updateUI();
  fitViewToSkat(skat);
}

export function sessionHoleProblems() {
  const skat = sessionSkat();
  return skat ? core.sessionHoleProblems(skat.points, sessionState.holeSession.holes) : [];
}

export function sessionErrorText(problems = sessionHoleProblems()) {
  const hs = sessionState.holeSession;
  return hs ? core.sessionErrorText(hs.holes, problems) : '';
}

// The letter the next opening receives; null when every letter is in use or deleted.
export function sessionNextLetter() {
  const hs = sessionState.holeSession;
  return hs ? core.sessionNextLetter(hs.holes, hs.removed) : null;
}

// The toast of a refused opening when no letter is left.
export function sessionLetterRefusal() {
  return core.sessionLetterRefusal(sessionState.holeSession?.removed ?? []);
}

// Appends a closed ring to the working copy and returns the new opening; a ring that
// cannot join is refused with a toast and leaves the working copy as it was.
export function sessionAddRing(pts) {
  const hs = sessionState.holeSession;
  if (!hs) return null;
  const added = core.sessionAddRing(pts, hs.holes, hs.removed);
  if (added.hole) hs.holes.push(added.hole);
  else if (added.refusal) refresh.showToast(added.refusal);
  return added.hole;
}

const savable = () => sessionErrorText() === '' && hooks.state().currentPoints.length === 0;

export function saveHoleSession() {
  const hs = sessionState.holeSession;
  if (!hs || !savable()) return;
  const skat = findSkat(hs.skatId);
  const changed = skat !== null && JSON.stringify(hs.holes) !== hs.orig;
  if (changed) {
    if (hs.holes.length > 0) skat.holes = copyHoles(hs.holes);
    else delete skat.holes;
    invalidateLayoutFor(skat.id);
  }
  endHoleSession();
  showIoStatus(`Вырезы ската №${hs.skatId} ${changed ? 'сохранены' : 'без изменений'}.`);
}

export function cancelHoleSession() {
  const hs = sessionState.holeSession;
  if (!hs) return;
  endHoleSession();
  showIoStatus(`Изменения вырезов ската №${hs.skatId} отменены.`);
}

// Drops the working copy; the slope keeps the openings it had.
export function endHoleSession() {
  const hs = sessionState.holeSession;
  if (!hs) return;
  sessionState.holeSession = null;
  sessionState.holeDrag = null;
  sessionState.holeHover = -1;
  closeVertexMovePanel();
  hooks.updateLock();
  const st = hooks.state();
  st.drawingHoleFor = null;
  st.lengthInput = null;
  emptyContour(st);
  st.selectedId = hs.skatId;
  refresh.renderList();
  refresh.updateUI();
  refresh.draw();
}

export function removeSessionHole(h) {
  const hs = sessionState.holeSession;
  const hole = hs?.holes[h];
  if (!hole) return;
  const question = `Удалить вырез №${core.holeNumber(hole.label)}?<br><br>`
    + 'Удаление вступит в силу после «Сохранить в список»; «Отменить все изменения» вернёт вырез.';
  askConfirm(question, () => {
    if (sessionState.holeSession !== hs) return;
    const at = hs.holes.indexOf(hole);
    if (at < 0) return;
    hs.holes.splice(at, 1);
    hs.removed.push(hole.label);
    sessionState.holeHover = -1;
    refresh.updateUI();
    refresh.draw();
  }, { title: 'Удаление выреза', yes: 'Удалить' });
}

const viewRecord = () => ({ scale: view.scale, originX: view.originX, originY: view.originY });

export function findSessionHoleVertexNear(sx, sy) {
  const hs = sessionState.holeSession;
  return hs ? core.findSessionHoleVertexNear(hs.holes, viewRecord(), sx, sy) : null;
}

export function sessionHoleAt(sx, sy) {
  const hs = sessionState.holeSession;
  return hs ? core.sessionHoleAt(hs.holes, screenToWorld(sx, sy)) : -1;
}

export function alignHoleVertex(pt, h, v) {
  const skat = sessionSkat();
  const ring = sessionState.holeSession?.holes[h]?.points;
  if (!skat || !ring) return pt;
  return core.alignHoleVertex(pt, ring, v, skat.points, view.scale);
}
