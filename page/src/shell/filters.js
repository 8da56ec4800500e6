// Keeps the web view from acting as a browser: no reload, history navigation, find, zoom or
// printing of the screen by keys, no zoom by Ctrl with the wheel, and its own context menu
// only where copy and paste are useful. The filters only cancel defaults and stop nothing,
// so every handler of the page still sees the event.

// Ctrl stands for Ctrl or Meta; the other modifiers are not looked at unless named.
const ctrlHeld = (event) => event.ctrlKey || event.metaKey;

const PLAIN_KEYS = new Set(['F5', 'BrowserRefresh', 'BrowserBack', 'BrowserForward', 'F3', 'F7']);
const ALT_KEYS = new Set(['ArrowLeft', 'ArrowRight', 'Home']);
// Matched by position, so they hold in every keyboard layout.
const CTRL_CODES = new Set([
  'KeyR', 'KeyF', 'KeyG', 'KeyU', 'KeyH', 'KeyJ', 'KeyD', 'KeyN', 'KeyT', 'KeyW', 'KeyP',
  'Equal', 'Minus', 'Digit0', 'NumpadAdd', 'NumpadSubtract', 'Numpad0',
]);
const CTRL_KEYS = new Set(['+', '-', '=', '0']);

export function isBrowserKey(event) {
  if (PLAIN_KEYS.has(event.key)) return true;
  if (event.altKey && ALT_KEYS.has(event.key)) return true;
  return ctrlHeld(event) && (CTRL_CODES.has(event.code) || CTRL_KEYS.has(event.key));
}

function onKey(event) {
  if (isBrowserKey(event)) event.preventDefault();
}

function onWheel(event) {
  if (event.ctrlKey) event.preventDefault(); // a touchpad's pinch arrives as Ctrl with the wheel
}

const takesText = (target) => target instanceof Element
  && (target.isContentEditable || target.closest('input, textarea') !== null);

function onContextMenu(event) {
  if (!takesText(event.target)) event.preventDefault();
}

// Must run before any other key listener of the window is added: capture listeners on one
// target run in the order they were added, and later ones may stop the key.
export function installFilters() {
  window.addEventListener('keydown', onKey, true);
  window.addEventListener('wheel', onWheel, { capture: true, passive: false });
  window.addEventListener('contextmenu', onContextMenu, true);
}
