// Keeps the toolbar, the mode badge, the counter and the lock in step with the state.
import { core } from '../base/core.js';
import { refresh } from '../base/refresh.js';
import { findSkat, slopes } from '../state/slopes.js';
import { byId } from '../base/dom.js';
import { editedHoles } from './commit.js';
import { updateHud } from '../canvas/hud.js';
import { rememberLast } from '../canvas/last-call.js';
import { sessionErrorText } from './hole-problems.js';
import { editor, lockKind, MAX_POLYGONS } from '../state/editor.js';

const BADGE_GAP_PX = 14;
const BADGE_MIN_ROOM_PX = 220;

// The controls are brought up to date after every change, often more than once (a slope
// tool redraws after its command has): the contour is checked again only when it changed.
const problemText = rememberLast((points, closed, holes) => core.contourProblemText(points, closed, holes));

export function contourProblem() {
  if (editor.drawingHoleFor !== null) return '';
  const skat = editor.editingId !== null ? findSkat(editor.editingId) : null;
  return problemText(editor.currentPoints, editor.currentClosed, editedHoles(skat));
}

function sessionMode(save, badge) {
  const err = sessionErrorText();
  const drawing = editor.currentPoints.length > 0;
  save.disabled = err !== '' || drawing;
  if (err) save.title = `${err}. Исправьте вершины или отмените изменения.`;
  else if (drawing) save.title = 'Замкните контур выреза или уберите его вершины правой кнопкой мыши.';
  byId('btnCancel').disabled = false;
  badge.textContent = `Вырезы ската №${editor.drawingHoleFor}: добавление и редактирование${err ? ` · ${err}` : ''}`;
  badge.classList.toggle('bad', err !== '');
  badge.classList.remove('idle');
}

function contourMode(save, badge) {
  const err = contourProblem();
  if (err) {
    save.disabled = true;
    save.title = `Сохранить нельзя: ${err}.`;
  } else if (!editor.currentClosed) {
    save.title = 'Замкните контур: щелчок по первой вершине.';
  }
  byId('btnCancel').disabled = false;
  const state = editor.editingId !== null
    ? `Редактирование ската №${editor.editingId} · ${editor.currentClosed ? 'замкнут' : 'разомкнут'}`
    : `Черчение нового ската${editor.currentClosed ? ' · контур замкнут' : ''}`;
  badge.textContent = err ? `${state} · ${err}` : state;
  badge.classList.toggle('bad', err !== '');
  badge.classList.remove('idle');
}

function viewMode(badge) {
  badge.textContent = 'Просмотр';
  badge.classList.add('idle');
}

export function updateLock() {
  const kind = lockKind();
  document.body.classList.toggle('mode-lock', kind !== null);
  document.body.classList.toggle('lock-contour', kind === 'contour');
  if (kind) byId('newMenu').classList.remove('open');
  const editsWhole = editor.holeSession || (kind === 'contour' && editor.editingId !== null);
  byId('btnCancel').textContent = editsWhole ? 'Отменить все изменения' : 'Отменить черчение';
}

// The badge keeps clear of the toolbar: beside it when there is room, else under it.
export function placeModeBadge() {
  const stage = byId('stage').getBoundingClientRect();
  const toolbar = byId('toolbar').getBoundingClientRect();
  const badge = byId('modeBadge');
  const room = stage.right - toolbar.right - BADGE_GAP_PX - 12;
  if (room >= BADGE_MIN_ROOM_PX) {
    badge.style.top = `${BADGE_GAP_PX}px`;
    badge.style.maxWidth = `${room}px`;
  } else {
    badge.style.top = `${toolbar.bottom - stage.top + 8}px`;
    badge.style.maxWidth = `${Math.max(BADGE_MIN_ROOM_PX, stage.width - 28)}px`;
  }
}

export function updateUI() {
  refresh.renderPalette();
  const save = byId('btnFinish');
  const badge = byId('modeBadge');
  const pts = editor.currentPoints;
  const full = slopes.polygons.length >= MAX_POLYGONS;
  const idle = pts.length === 0 && editor.editingId === null;
  save.disabled = !(editor.currentClosed && pts.length >= 3 && (editor.editingId !== null || !full));
  byId('btnCancel').disabled = idle;
  byId('btnNew').disabled = full && idle;
  save.title = '';
  badge.classList.remove('bad');
  const kind = lockKind();
  if (kind === 'holes') sessionMode(save, badge);
  else if (kind === 'contour') contourMode(save, badge);
  else viewMode(badge);
  updateHud();
  byId('countLabel').textContent = `${slopes.polygons.length} / ${MAX_POLYGONS}`;
  updateLock();
  placeModeBadge();
}
