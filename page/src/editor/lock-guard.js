// While a contour or an openings session is open, every unrelated control is muted: a
// press on it does nothing, a click says why.
import { showToast } from '../base/toast.js';
import { lockKind, lockMessage } from '../state/editor.js';

const HOLE_LOCK_BLOCK = [
  '.menubar .mb-menu:not(.mb-help)',
  'header .hd-side',
  '#matSets',
  '#newSplitBtn',
  'aside .calc-block',
  'aside .skat-tools',
  'aside .list',
];

function isBlocked(target, kind) {
  if (!(target instanceof Element)) return false;
  if (HOLE_LOCK_BLOCK.some((selector) => target.closest(selector))) return true;
  return kind === 'contour' && target.closest('#tplPalette') !== null;
}

function guard(event) {
  const kind = lockKind();
  if (!kind || !isBlocked(event.target, kind)) return;
  event.preventDefault();
  event.stopImmediatePropagation();
  if (event.type === 'click') showToast(lockMessage());
}

export function installLockGuard() {
  for (const type of ['mousedown', 'click', 'dblclick']) document.addEventListener(type, guard, true);
}
