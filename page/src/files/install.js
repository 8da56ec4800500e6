// Wires the project area into the page: its commands and its hook.
import { lockKind, lockMessage } from '../state/editor.js';
import { showToast } from '../base/toast.js';
import { setRefreshHooks } from '../base/refresh.js';
import { registerCommand } from '../shell/menu.js';
import { chooseImportFile, exportToFile, installExchange } from './exchange.js';
import { newProject, openProject, saveProject } from './files.js';
import { saveToLocalStorage } from '../project/recovery.js';
import { openRequisites } from './requisites.js';
import { loadSettings } from '../project/settings.js';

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
  registerCommand('new', newProject);
  registerCommand('open', openProject);
  registerCommand('save', () => saveProject(false));
  registerCommand('saveAs', () => saveProject(true));
  registerCommand('requisites', () => openRequisites());
  registerCommand('importSkaty', unlessLocked(() => chooseImportFile('fileImport')));
  registerCommand('importSketchup', unlessLocked(() => chooseImportFile('fileImportSketchup')));
  registerCommand('exportSkaty', exportToFile);
}
