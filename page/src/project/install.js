// Wires the project area into the page: its commands, its hooks and the header's sets.
import { lockKind, lockMessage } from '../editor/state.js';
import { showToast } from '../editor/toast.js';
import { layout } from '../layout/state.js';
import { setRefreshHooks } from '../refresh.js';
import { setHeaderSource } from '../shell/header.js';
import { registerCommand } from '../shell/menu.js';
import { chooseImportFile, exportToFile, installExchange } from './exchange.js';
import { newProject, openProject, saveProject } from './files.js';
import { saveToLocalStorage } from './recovery.js';
import { openRequisites } from './requisites.js';
import { loadSettings } from './settings.js';
import { sets, setAt, switchSet } from './sets.js';

// Imports add slopes, which a locked edit must be finished before.
function unlessLocked(run) {
  return () => {
    if (lockKind() !== null) showToast(lockMessage());
    else run();
  };
}

export function installProject() {
  loadSettings();
  installExchange();
  setRefreshHooks({ saveToLocalStorage });
  setHeaderSource({
    sets: () => ({ active: sets.activeSet, materials: [0, 1].map((i) => (i === sets.activeSet ? layout.layoutMaterial : setAt(i).material)) }),
    switchSet,
  });
  registerCommand('new', newProject);
  registerCommand('open', openProject);
  registerCommand('save', () => saveProject(false));
  registerCommand('saveAs', () => saveProject(true));
  registerCommand('requisites', () => openRequisites());
  registerCommand('importSkaty', unlessLocked(() => chooseImportFile('fileImport')));
  registerCommand('importSketchup', unlessLocked(() => chooseImportFile('fileImportSketchup')));
  registerCommand('exportSkaty', exportToFile);
}
