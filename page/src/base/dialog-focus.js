// The keyboard stays in the window on top. A window takes the focus when it opens; Tab and
// Shift+Tab go round its own controls; nothing behind it can take the focus, so no key acts
// on the page behind; and when it closes the focus goes back where it was.
//
// The overlays share one stacking layer in document order (the template dialog's, lowest,
// comes first), so the last open one lies on top.
import { nextTask } from './next-task.js';

const OPEN_OVERLAYS = '.backdrop.open, .tpl-backdrop.open';
const CANDIDATES = 'a[href], button, input, select, textarea, iframe, [tabindex]';

const returnTo = new Map(); // overlay → the element that had the focus before it opened
const lastInside = new WeakMap(); // overlay → the last element inside it that had the focus

const topOverlay = () => [...document.querySelectorAll(OPEN_OVERLAYS)].at(-1) ?? null;

// The dialog box itself takes the focus on opening: no control is pressed by an Enter that
// was meant for the page.
function dialogBox(overlay) {
  const box = overlay.querySelector('[role="dialog"]') ?? overlay;
  if (!box.hasAttribute('tabindex')) box.tabIndex = -1;
  return box;
}

const isRadio = (el) => el instanceof HTMLInputElement && el.type === 'radio' && el.name !== '';

const takesTab = (el) => el.tabIndex >= 0 && !el.matches(':disabled')
  && el.getClientRects().length > 0 && getComputedStyle(el).visibility !== 'hidden';

// A group of radio buttons is one stop, as the browser's own Tab has it: the focused one,
// else the checked one, else the first.
function radioStop(stops, radio) {
  const group = stops.filter((el) => isRadio(el) && el.name === radio.name && el.form === radio.form);
  return group.find((el) => el === document.activeElement) ?? group.find((el) => el.checked) ?? group[0];
}

function tabStops(overlay) {
  const stops = [...overlay.querySelectorAll(CANDIDATES)].filter(takesTab);
  return stops.filter((el) => !isRadio(el) || radioStop(stops, el) === el);
}

function focusOn(el) {
  el.focus();
  // The browser's own Tab selects a field's text, so typing replaces it.
  if (el instanceof HTMLInputElement) el.select();
}

function cycle(overlay, back) {
  const stops = tabStops(overlay);
  if (stops.length === 0) {
    dialogBox(overlay).focus();
    return;
  }
  const at = stops.indexOf(document.activeElement);
  if (at < 0) focusOn(stopBeside(stops, lastInside.get(overlay), back));
  else focusOn(stops[(at + (back ? -1 : 1) + stops.length) % stops.length]);
}

// From the dialog box, Tab goes on from the control that had the focus last (a key greyed
// under the focus, a field before a click beside the fields), as the browser's own Tab goes
// on from the place of a click; with none, from the start or the end of the round.
function stopBeside(stops, last, back) {
  const round = back ? [...stops].reverse() : stops;
  if (!last?.isConnected) return round[0];
  const side = back ? Node.DOCUMENT_POSITION_PRECEDING : Node.DOCUMENT_POSITION_FOLLOWING;
  return round.find((el) => last.compareDocumentPosition(el) & side) ?? round[0];
}

// Back to the control that had the focus last, else to the dialog box.
function refocus(overlay) {
  const last = lastInside.get(overlay);
  if (last?.isConnected && overlay.contains(last) && takesTab(last)) last.focus();
  else dialogBox(overlay).focus();
}

// Shows an overlay (class `open`) and gives its window the focus; a window already open keeps
// both its focus and the place the focus goes back to.
export function openDialog(overlay) {
  if (overlay.classList.contains('open')) return;
  returnTo.set(overlay, document.activeElement);
  overlay.classList.add('open');
  dialogBox(overlay).focus();
}

export function closeDialog(overlay) {
  if (!overlay.classList.contains('open')) return;
  overlay.classList.remove('open');
  const back = returnTo.get(overlay);
  returnTo.delete(overlay);
  lastInside.delete(overlay);
  const active = document.activeElement;
  const lost = active === null || active === document.body || overlay.contains(active);
  if (!lost) return; // another window has taken the focus already
  const top = topOverlay();
  if (back?.isConnected && (!top || top.contains(back))) back.focus();
  // A control that cannot take the focus back (a menu entry, now hidden) leaves it nowhere,
  // never on a control of the closed window.
  if (overlay.contains(document.activeElement)) document.activeElement.blur();
  if (top && !top.contains(document.activeElement)) refocus(top);
}

// Tab is moved here and goes on to the later handlers, which leave it alone.
function onKey(event) {
  if (event.key !== 'Tab' || event.ctrlKey || event.altKey || event.metaKey) return;
  const top = topOverlay();
  if (!top) return;
  event.preventDefault();
  cycle(top, event.shiftKey);
}

// The focus reaching the page behind the window on top (a click on the menu bar, which lies
// above the template dialog) goes back into the window.
function onFocusIn(event) {
  const top = topOverlay();
  if (!top) return;
  if (!top.contains(event.target)) refocus(top);
  else if (event.target !== dialogBox(top)) lastInside.set(top, event.target);
}

// The focus is lost when it rests on the page itself, or on a control of the window that
// can no longer hold it (a key greyed or hidden under the focus).
function focusLost(top) {
  const active = document.activeElement;
  if (active === null || active === document.body) return true;
  return top.contains(active) && active !== dialogBox(top)
    && (active.matches(':disabled') || active.getClientRects().length === 0);
}

const press = { held: false, checkOnRelease: false };
let checkDue = false;

function checkFocus() {
  checkDue = false;
  if (press.held) {
    press.checkOnRelease = true;
    return;
  }
  const top = topOverlay();
  if (top && focusLost(top)) refocus(top);
}

// A window that draws its content anew (the wizard's next step, the print window's list)
// takes the focused control away, and the browser leaves the focus on the page itself,
// where Enter and the arrows reach nothing of the window: the window takes it back. Not at
// once: a click from one field to another blurs the first, whose redraw (the dimensions
// scheme) comes while the focus is between the two; taking it back then would cancel the
// click's own focus. So the check waits for a later task, and for a press to end.
function onContentChanged() {
  if (checkDue || !topOverlay()) return;
  checkDue = true;
  nextTask().then(checkFocus);
}

function onPress() {
  press.held = true;
}

// The click that ends the press comes in the same task, and may draw again.
function onRelease() {
  press.held = false;
  if (!press.checkOnRelease) return;
  press.checkOnRelease = false;
  onContentChanged();
}

// Runs right after the browser-reaction filter, before the handlers that stop every key
// while their window is open.
export function installDialogFocus() {
  window.addEventListener('keydown', onKey, true);
  document.addEventListener('focusin', onFocusIn, true);
  window.addEventListener('pointerdown', onPress, true);
  for (const type of ['pointerup', 'pointercancel']) window.addEventListener(type, onRelease, true);
  window.addEventListener('blur', onRelease); // the window's own, not a control's
  new MutationObserver(onContentChanged)
    .observe(document.body, { childList: true, subtree: true, attributes: true, attributeFilter: ['disabled'] });
}
