// The program's own question dialog. One question at a time: asking again replaces the
// pending answers, which are then dropped without running.
import { byId, closeOverlay, isOpen, openOverlay } from './dom.js';

let pending = null;

export function askConfirm(html, onYes, opts = {}) {
  pending = { onYes, onNo: opts.onNo ?? null, onAlt: opts.alt?.action ?? null };
  const alt = byId('confirmAlt');
  alt.hidden = !opts.alt;
  alt.textContent = opts.alt?.label ?? '';
  byId('confirmYes').textContent = opts.yes ?? 'Пересчитать';
  byId('confirmTitle').textContent = opts.title ?? 'Подтверждение';
  byId('confirmText').innerHTML = html;
  openOverlay('confirmBackdrop');
  byId('confirmYes').focus();
}

// Takes the pending actions first, so an action may ask a new question.
function answer(pick) {
  const taken = pending;
  pending = null;
  closeOverlay('confirmBackdrop');
  const action = taken?.[pick];
  if (action) action();
}

const isConfirmOpen = () => isOpen('confirmBackdrop');

// While a question is open no key reaches the rest of the page.
function onKey(event) {
  if (!isConfirmOpen()) return;
  if (event.key === 'Escape') {
    event.preventDefault();
    answer('onNo');
  } else if (event.key === 'Enter') {
    event.preventDefault();
    const focused = document.activeElement;
    answer(focused === byId('confirmAlt') ? 'onAlt' : focused === byId('confirmNo') ? 'onNo' : 'onYes');
  }
  event.stopImmediatePropagation();
}

export function installConfirm() {
  byId('confirmYes').addEventListener('click', () => answer('onYes'));
  byId('confirmNo').addEventListener('click', () => answer('onNo'));
  byId('confirmAlt').addEventListener('click', () => answer('onAlt'));
  const backdrop = byId('confirmBackdrop');
  backdrop.addEventListener('click', (event) => { if (event.target === backdrop) answer('onNo'); });
  window.addEventListener('keydown', onKey, true);
}
