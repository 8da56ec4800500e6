// Wires the project area into the page: its commands and its hook.
import { lockKind, lockMessage } from '../state/editor.js';
import { showToast } from '../base/toast.js';
import { setRefreshHooks } from '../base/refresh.js';
import { registerCommand } from '../shell/menu.js';
import { chooseImportFile, exportToFile, installExchange } from './exchange.js';
import { newProject, openProject, saveProject, updateProjectLabel } from './files.js';
import { saveToLocalStorage } from '../project/recovery.js';
import { openRequisites } from './requisites.js';
import { loadSettings, syncSettings } from '../project/settings.js';
import { freshMeta, projectMeta, setProjectMeta } from '../project/meta.js';
import { slopeCount } from '../project/document.js';
import { project } from '../project/title.js';

// Imports add slopes, which a locked edit must be finished before.
function unlessLocked(run) {
  return () => {
    if (lockKind() !== null) showToast(lockMessage());
    else run();
  };
}

// The settings another window stored come in after the first project has taken its order
// number: a first project still untouched takes the number that follows theirs.
function takeSharedSettings() {
  const first = JSON.stringify(freshMeta());
  syncSettings().then((changed) => {
    if (!changed || project.filePath !== null || slopeCount() > 0) return;
    if (JSON.stringify(projectMeta) !== first) return;
    setProjectMeta(freshMeta());
    updateProjectLabel();
  });
}

export function installProject() {
  loadSettings();
  takeSharedSettings();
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
