// The project side of the page's start: settings, the first empty project, the start-up
// file, the recovery offer, and projects handed over later by a second launch.
import { lockKind, lockMessage } from '../state/editor.js';
import { showToast } from '../base/toast.js';
import { errorText, showIoStatus } from '../base/status.js';
import { anyDialogOpen } from '../base/dom.js';
import { desktop } from '../project/desktop.js';
import { applyProjectData, askSaveThen, markRestored, openProjectPath, updateProjectLabel } from './files.js';
import { freshMeta, setProjectMeta } from '../project/meta.js';
import { offerRecovery } from '../project/recovery.js';
import { initSets } from '../project/sets.js';

// The key of an automatic session store of earlier versions; only ever removed.
const STORAGE_KEY = 'polygon_editor_v1_default';
const HANDOVER_RETRY_MS = 250;

export function initProjectMeta() {
  setProjectMeta(freshMeta());
  updateProjectLabel();
}

export function startProject() {
  try {
    localStorage.removeItem(STORAGE_KEY);
  } catch {
    // unavailable storage holds no old key either
  }
  initSets();
  initProjectMeta();
}

const waiting = [];
let pumping = false;
let toldLock = false;

// A handed-over project never replaces the open one under a window, a question or a
// locked edit: it waits for them to end, then asks about unsaved changes as usual.
function pumpHandover() {
  pumping = false;
  if (waiting.length === 0) return;
  const lock = lockKind() !== null;
  if (lock || anyDialogOpen()) {
    if (lock && !toldLock) showToast(lockMessage());
    toldLock = lock;
    pumping = true;
    setTimeout(pumpHandover, HANDOVER_RETRY_MS);
    return;
  }
  toldLock = false;
  const path = waiting.shift();
  askSaveThen(() => openProjectPath(path), 'Открыть проект');
  if (waiting.length > 0) {
    pumping = true;
    setTimeout(pumpHandover, HANDOVER_RETRY_MS);
  }
}

function onHandover(message) {
  const path = message?.payload;
  if (typeof path !== 'string' || path === '') return;
  waiting.push(path);
  if (!pumping) pumpHandover();
}

// A failure counts as no start-up file; the recovery copy is offered as after a bare start.
async function takeStartupFile() {
  try {
    const taken = await desktop().core.invoke('take_startup_file', {});
    return typeof taken?.path === 'string' && taken.path ? taken.path : null;
  } catch (error) {
    showIoStatus(`Не удалось открыть проект, с которым запущена программа: ${errorText(error)}`, true);
    return null;
  }
}

async function listenForHandovers() {
  try {
    await desktop().event.listen('open-project-file', onHandover);
  } catch (error) {
    showIoStatus(`Проекты, открытые из файлового менеджера, будут открываться каждый в отдельном окне, а не в этом: ${errorText(error)}`, true);
  }
}

export async function startUp() {
  await listenForHandovers();
  const path = await takeStartupFile();
  if (path) await openProjectPath(path);
  await offerRecovery((data, fileName, copyPath) => {
    const read = applyProjectData(data, fileName, copyPath);
    if (!read.refused) markRestored();
    return read;
  });
}
