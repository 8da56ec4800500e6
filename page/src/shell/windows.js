// The about, help and credits windows. Esc closes the about window through the shell's key
// handler and the credits window through its own; the help window ignores Esc but closes
// on a click beside it.
import { desktop } from '../project/desktop.js';
import { byId, closeOverlay, isOpen, openOverlay } from '../base/dom.js';

export function openAbout() {
  byId('aboutThirdP').hidden = !desktop();
  openOverlay('aboutBackdrop');
}
export const closeAbout = () => closeOverlay('aboutBackdrop');
export const openHelp = () => openOverlay('helpBackdrop');
export const closeHelp = () => closeOverlay('helpBackdrop');
const creditsFrame = () => byId('creditsBackdrop').querySelector('iframe');

// The credits page loads when first shown: at start-up it would take the page's own time.
export function openCredits() {
  const frame = creditsFrame();
  if (!frame.getAttribute('src')) frame.src = 'third-party-licenses.html';
  openOverlay('creditsBackdrop');
}
export const closeCredits = () => closeOverlay('creditsBackdrop');

function onCreditsKey(event) {
  if (event.key !== 'Escape' || !isOpen('creditsBackdrop')) return;
  event.preventDefault();
  event.stopImmediatePropagation();
  closeCredits();
}

const onClick = (id, action) => byId(id).addEventListener('click', action);

// Must run after the question dialog's key handler is installed, so that a question open
// above the credits window takes Esc first.
export function installWindows() {
  onClick('aboutClose', closeAbout);
  onClick('aboutOk', closeAbout);
  onClick('aboutThird', () => { closeAbout(); openCredits(); });
  onClick('btnHelp', openHelp);
  onClick('helpClose', closeHelp);
  onClick('helpCloseBtn', closeHelp);
  const help = byId('helpBackdrop');
  help.addEventListener('click', (event) => { if (event.target === help) closeHelp(); });
  onClick('creditsClose', closeCredits);
  onClick('creditsOk', closeCredits);
  window.addEventListener('keydown', onCreditsKey, true);
  // Tab walks on into the credits page's links; its keys never reach this window, so Esc
  // is listened to there too (the page has the same origin).
  const frame = creditsFrame();
  frame.addEventListener('load', () => frame.contentWindow.addEventListener('keydown', onCreditsKey));
}
