// The shell's key handler: menus, Esc of the windows, the print window's arrows, the file
// and print shortcuts. Its rules are tried in order and the first that applies ends the
// handling; a rule that stops a key keeps it from every later handler of the page.
// Shortcuts are matched by `shortcutLetter`, so they work in every keyboard layout; Esc,
// Enter and the arrows by the key itself.
import { lockKind, lockMessage } from '../state/editor.js';
import { showToast } from '../base/toast.js';
import { shortcutLetter } from '../base/shortcut.js';
import { refresh } from '../base/refresh.js';
import { declareSeams } from '../base/seams.js';
import { dialogOpen } from './busy.js';
import { closeOverlay, isOpen } from '../base/dom.js';
import { closeMenus, isMenuOpen, runCommand } from './menu.js';
import { closeAbout } from './windows.js';

// Esc closes the topmost window that Esc may close; the order follows the stacking. The
// requisites and the print window hand in their own closing (they import this module).
const escSeams = declareSeams('escCloser', {
  reqBackdrop: 'files/requisites.js',
  prBackdrop: 'print/print-window.js',
});
const escClosers = [
  ['reqBackdrop', () => escSeams.table.reqBackdrop()],
  ['specBackdrop', () => closeOverlay('specBackdrop')],
  ['aboutBackdrop', closeAbout],
  ['prBackdrop', () => escSeams.table.prBackdrop()],
];

export const setEscCloser = (overlayId, close) => escSeams.install({ [overlayId]: close });

const questionOpen = () => isOpen('confirmBackdrop');
const requisitesOpen = () => isOpen('reqBackdrop');

const shortcut = (event, letters) => letters.includes(shortcutLetter(event));

// A checkbox or a radio button is no text field: the arrows may turn pages from there.
function fromTextField(target) {
  if (!(target instanceof Element)) return false;
  if (target.matches('textarea, select')) return true;
  return target.matches('input') && !['checkbox', 'radio'].includes(target.type);
}

const handled = (event) => {
  event.preventDefault();
  return true;
};

// Each rule returns true when it applies; it then has done its work.
const rules = [
  // 1. Esc closes the open menu.
  (event) => {
    if (event.key !== 'Escape' || !isMenuOpen()) return false;
    closeMenus();
    return true;
  },
  // 2. The requisites' drop-down takes the keys it uses. A question above the window has
  // the keys instead, here and in the rules below.
  (event) => requisitesOpen() && !questionOpen() && refresh.requisitesKey(event) && handled(event),
  // 3. Esc closes the topmost window that Esc may close.
  (event) => {
    if (event.key !== 'Escape' || questionOpen()) return false;
    const found = escClosers.find(([id]) => isOpen(id));
    if (!found) return false;
    found[1]();
    return true;
  },
  // 4. The arrows turn the print window's pages.
  (event) => {
    if (event.key !== 'ArrowLeft' && event.key !== 'ArrowRight') return false;
    if (!isOpen('prBackdrop') || requisitesOpen() || questionOpen() || fromTextField(event.target)) return false;
    refresh.printStep(event.key === 'ArrowLeft' ? -1 : 1);
    return handled(event);
  },
  // 5. During a locked edit the file and print shortcuts say what to finish first.
  (event) => {
    if (!shortcut(event, ['s', 'o', 'p']) || lockKind() === null) return false;
    showToast(lockMessage());
    return handled(event);
  },
  // 6. Ctrl+P opens the program's own print window, never the screen's printing.
  (event) => {
    if (!shortcut(event, ['p'])) return false;
    if (!dialogOpen()) runCommand('print');
    return handled(event);
  },
  // 7. Enter in a field of the requisites confirms them.
  (event) => {
    if (event.key !== 'Enter' || !requisitesOpen() || questionOpen()) return false;
    if (!(event.target instanceof Element) || !event.target.matches('#reqBackdrop input')) return false;
    refresh.requisitesOk();
    return handled(event);
  },
  // 8. Save, Save as and Open, unless a window lies over the page.
  (event) => {
    if (!shortcut(event, ['s', 'o']) || dialogOpen()) return false;
    if (shortcutLetter(event) === 'o') runCommand('open');
    else runCommand(event.shiftKey ? 'saveAs' : 'save');
    return handled(event);
  },
];

function onKey(event) {
  if (rules.some((rule) => rule(event))) event.stopImmediatePropagation();
}

// Runs after the browser-reaction filter and the template dialog's handler are added and
// before the question's, as the order of the page's key handlers requires.
export function installShellKeys() {
  window.addEventListener('keydown', onKey, true);
}
