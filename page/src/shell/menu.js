// The menu bar and the command dispatcher. Each command is declared here with the part of
// the page that registers it through `registerCommand`; running one nobody registered, or
// a name never declared, throws.
import { callGlobal, declareSeams } from '../base/seams.js';
import { byId } from '../base/dom.js';
import { openAbout, openHelp } from './windows.js';

const PROJECT = 'files/install.js';
const LAYOUT_VIEW = 'layoutview/install.js';
const SHELL = 'shell/menu.js';

const seams = declareSeams('command', {
  help: SHELL,
  about: SHELL,
  material: SHELL,
  new: PROJECT,
  open: PROJECT,
  save: PROJECT,
  saveAs: PROJECT,
  requisites: PROJECT,
  importSkaty: PROJECT,
  importSketchup: PROJECT,
  exportSkaty: PROJECT,
  spec: 'spec/spec-window.js',
  xlsx: 'spec/export-xlsx.js',
  print: 'print/print-window.js',
  layoutAll: LAYOUT_VIEW,
  layoutChecked: LAYOUT_VIEW,
  layoutNew: LAYOUT_VIEW,
});

export const registerCommand = (name, run) => seams.install({ [name]: run });

export function runCommand(name) {
  if (!Object.hasOwn(seams.table, name)) throw new Error(`command ${name} is not declared`);
  seams.table[name]();
}

seams.install({ help: openHelp, about: openAbout, material: () => callGlobal('openMaterialWizard') });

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

