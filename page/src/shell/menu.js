// The menu bar and the command dispatcher. Commands of other parts of the page join the
// table through `registerCommand`; a name with no command does nothing.
import { byId } from './dom.js';
import { openAbout, openHelp } from './windows.js';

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

export const isMenuOpen = () => openMenu !== null;

function showMenu(menu) {
  closeMenus();
  menu.classList.add('open');
  openMenu = menu;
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
}

