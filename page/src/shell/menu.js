// The menu bar and the command dispatcher. Commands of other parts of the page join the
// table through `registerCommand`; a name with no command does nothing.
import { byId, closeOverlay, isOpen } from './dom.js';
import { closeAbout, openAbout, openHelp } from './windows.js';

const commands = new Map([
  ['help', openHelp],
  ['about', openAbout],
  ['material', () => window.openMaterialWizard?.()],
]);

export const registerCommand = (name, run) => commands.set(name, run);

export function runCommand(name) {
  commands.get(name)?.();
}

let openMenu = null;

export function closeMenus() {
  for (const menu of document.querySelectorAll('.mb-menu.open')) menu.classList.remove('open');
  openMenu = null;
}

function showMenu(menu) {
  closeMenus();
  menu.classList.add('open');
  openMenu = menu;
}

// Esc closes the topmost window that Esc may close; the order follows the stacking.
const escClosers = [
  ['reqBackdrop', () => closeOverlay('reqBackdrop')],
  ['specBackdrop', () => closeOverlay('specBackdrop')],
  ['aboutBackdrop', closeAbout],
  ['prBackdrop', () => closeOverlay('prBackdrop')],
];

export function setEscCloser(overlayId, close) {
  escClosers.find(([id]) => id === overlayId)[1] = close;
}

function escTarget() {
  const found = escClosers.find(([id]) => isOpen(id));
  if (!found) return null;
  if (found[0] === 'prBackdrop' && isOpen('confirmBackdrop')) return null;
  return found[1];
}

function onKey(event) {
  if (event.key !== 'Escape') return;
  const close = openMenu ? closeMenus : escTarget();
  if (!close) return;
  event.stopImmediatePropagation();
  close();
}

export function installMenu() {
  const bar = byId('menubar');
  for (const menu of bar.querySelectorAll('.mb-menu')) {
    menu.querySelector('.mb-top').addEventListener('click', () => {
      if (menu === openMenu) closeMenus();
      else showMenu(menu);
    });
    menu.addEventListener('mouseenter', () => { if (openMenu && openMenu !== menu) showMenu(menu); });
  }
  for (const entry of bar.querySelectorAll('[data-cmd]')) {
    entry.addEventListener('click', () => {
      closeMenus();
      runCommand(entry.dataset.cmd);
    });
  }
  document.addEventListener('mousedown', (event) => {
    if (openMenu && !bar.contains(event.target)) closeMenus();
  }, true);
  window.addEventListener('keydown', onKey, true);
}

