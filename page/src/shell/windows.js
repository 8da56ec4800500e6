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

// The browser scrolls by the keys (PageDown, the arrows, Home, End) from the focused
// element outwards, so the help text takes the focus on opening, and takes it back when
// one of these keys is pressed on a control of the window, whose default then scrolls it.
const SCROLL_KEYS = ['PageDown', 'PageUp', 'ArrowDown', 'ArrowUp', 'Home', 'End'];

export function openHelp() {
  openOverlay('helpBackdrop');
  byId('helpText').focus();
}
export const closeHelp = () => closeOverlay('helpBackdrop');

function onHelpKey(event) {
  if (!SCROLL_KEYS.includes(event.key) || event.ctrlKey || event.altKey || event.metaKey) return;
  const text = byId('helpText');
  if (!text.contains(event.target)) text.focus();
}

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
  help.addEventListener('keydown', onHelpKey);
  onClick('creditsClose', closeCredits);
  onClick('creditsOk', closeCredits);
  window.addEventListener('keydown', onCreditsKey, true);
  // Tab walks on into the credits page's links; its keys never reach this window, so Esc
  // is listened to there too (the page has the same origin).
  const frame = creditsFrame();
  frame.addEventListener('load', () => frame.contentWindow.addEventListener('keydown', onCreditsKey));
}
