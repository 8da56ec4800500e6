// The open project's file: New, Open, Save and Save as, the question about unsaved
// changes, and the project's name in the menu bar and the window title.
import { core } from '../core.js';
import { draw, fitViewToSkat, resetView } from '../editor/view.js';
import { findSkat, slopes } from '../layout/slopes.js';
import { layout } from '../layout/state.js';
import { refresh } from '../refresh.js';
import { askConfirm } from '../shell/confirm.js';
import { byId } from '../shell/dom.js';
import { updateModeSwitch } from '../shell/header.js';
import { showIoStatus } from '../shell/status.js';
import { baseName, desktop, desktopSaveDialog, desktopWriteText, escapeHtmlMain, safeFileName } from './desktop.js';
import { PROJECT_EXT, PROJECT_FORMAT, projectData, projectSnapshot, slopeCount, stripExt } from './document.js';
import { freshMeta, orderTitle, projectMeta, setProjectMeta, todayISO } from './meta.js';
import { readJsonText } from './read-json.js';
import { saveRecoveryNow } from './recovery.js';
import { appSettings, saveSettings } from './settings.js';
import { applyLiveSet, emptySet, sets } from './sets.js';

export const project = {
  fileName: null, // without its extension
  filePath: null,
  savedSnapshot: null,
};

export const projectIsDirty = () => slopeCount() > 0 && projectSnapshot() !== project.savedSnapshot;

export const projectName = () => project.fileName ?? orderTitle();

const TITLE_DELAY_MS = 300;
let titleTimer = null;

function checkTitle() {
  titleTimer = null;
  if (!projectMeta) return;
  const title = `Tarvex — ${projectName()}${projectIsDirty() ? ' *' : ''}`;
  if (title === document.title) return;
  document.title = title;
  Promise.resolve()
    .then(() => desktop().window.getCurrentWindow().setTitle(title))
    .catch(() => {});
}

export function updateWindowTitle() {
  clearTimeout(titleTimer);
  titleTimer = setTimeout(checkTitle, TITLE_DELAY_MS);
}

export function updateProjectLabel() {
  // One inline box, so that the label's flex line keeps the space before the name.
  if (projectMeta) byId('mbProject').innerHTML = `<span>Проект: <b>${escapeHtmlMain(projectName())}</b></span>`;
  updateWindowTitle();
}

function leaveWork() {
  if (layout.appMode === 'layout') refresh.exitLayoutMode();
  refresh.endHoleSession();
  refresh.dropEditorDrawing();
}

// The header's set boxes are redrawn with the list once the list exists; until then here.
function redrawProject() {
  refresh.renderList();
  refresh.updateUI();
  updateModeSwitch();
  const selected = findSkat(refresh.selectedId());
  if (selected) fitViewToSkat(selected);
  else resetView();
  draw();
  updateProjectLabel();
}

// A parsed project document becomes the open project, counted as saved. Gives what the
// reader made of it: a set beyond the editor's limits comes back as {refused: message}
// and changes nothing.
export function applyProjectData(doc, fileName, path) {
  const read = core.readProject(doc, appSettings, todayISO());
  if (read.refused) return read;
  leaveWork();
  sets.activeSet = read.activeSet;
  applyLiveSet(read.sets[read.activeSet]);
  sets.slots = [null, null];
  sets.slots[1 - read.activeSet] = read.sets[1 - read.activeSet];
  setProjectMeta(read.meta);
  project.fileName = fileName ? stripExt(fileName) : null;
  project.filePath = path ?? null;
  project.savedSnapshot = projectSnapshot();
  redrawProject();
  saveRecoveryNow();
  return read;
}

// The status line's note of the openings that the reader left out, or nothing.
export const openingsLeftOutText = (count) => (count > 0
  ? ` Пропущено вырезов, которые выходят за пределы ската или пересекаются с другими: ${count}.`
  : '');

const isProjectDocument = (doc) => doc !== null && typeof doc === 'object' && doc.format === PROJECT_FORMAT;

export async function openProjectPath(path) {
  try {
    const doc = readJsonText(await desktop().core.invoke('read_text_file', { path }));
    if (doc === undefined) throw new Error('unreadable');
    if (!isProjectDocument(doc)) {
      showIoStatus(`Это не файл проекта Tarvex: ${baseName(path)}`, true);
      return false;
    }
    const read = applyProjectData(doc, baseName(path), path);
    if (read.refused) {
      showIoStatus(read.refused, true);
      return false;
    }
    const opened = `Открыт проект: ${project.fileName} (скатов: ${slopes.polygons.length})`;
    showIoStatus(read.openingsLeftOut > 0 ? `${opened}.${openingsLeftOutText(read.openingsLeftOut)}` : opened);
    return true;
  } catch {
    showIoStatus('Не удалось открыть проект: файл повреждён или не читается.', true);
    return false;
  }
}

const errorText = (error) => String(error?.message ?? error);

async function chooseProjectFile() {
  const chosen = await desktop().dialog.open({
    multiple: false,
    directory: false,
    filters: [{ name: 'Проект Tarvex', extensions: ['tvp'] }],
  });
  return Array.isArray(chosen) ? chosen[0] ?? null : chosen;
}

export function openProject() {
  askSaveThen(async () => {
    let path;
    try {
      path = await chooseProjectFile();
    } catch {
      showIoStatus('Не удалось открыть файл.', true);
      return;
    }
    if (path) await openProjectPath(path);
  }, 'Открыть другой проект');
}

function defaultSavePath() {
  return project.filePath ?? `${safeFileName(project.fileName ?? orderTitle())}${PROJECT_EXT}`;
}

// Resolves once the save has ended, written or not.
export async function saveProject(asNew) {
  refresh.leaveEditorDrawingIfEditor();
  const data = projectData();
  const text = JSON.stringify(data, null, 1);
  const snapshot = JSON.stringify({ ...data, savedAt: null });
  try {
    const path = !asNew && project.filePath
      ? project.filePath
      : await desktopSaveDialog(defaultSavePath(), 'Проект Tarvex', PROJECT_EXT);
    if (!path) return;
    await desktopWriteText(path, text);
    project.filePath = path;
    project.fileName = stripExt(baseName(path));
  } catch (error) {
    showIoStatus(`Не удалось сохранить проект: ${errorText(error)}`, true);
    return;
  }
  if (data.meta.orderNo > appSettings.lastOrderNo) {
    appSettings.lastOrderNo = data.meta.orderNo;
    saveSettings();
  }
  project.savedSnapshot = snapshot;
  updateProjectLabel();
  saveRecoveryNow();
  showIoStatus(`Проект сохранён: ${project.fileName}${PROJECT_EXT}`);
}

export function askSaveThen(action, title) {
  if (!projectIsDirty()) {
    action();
    return;
  }
  askConfirm(`Сохранить изменения в проекте «${escapeHtmlMain(projectName())}»?`, async () => {
    await saveProject(false);
    if (!projectIsDirty()) action();
  }, { title, yes: 'Сохранить', alt: { label: 'Не сохранять', action } });
}

export function newProject() {
  askSaveThen(() => {
    leaveWork();
    const kept = { material: layout.layoutMaterial, groupKey: layout.layoutGroupKey, groupLabel: layout.layoutGroupLabel };
    sets.activeSet = 0;
    sets.slots = [null, null];
    applyLiveSet({ ...emptySet(), ...kept });
    setProjectMeta(freshMeta());
    project.fileName = null;
    project.filePath = null;
    project.savedSnapshot = projectSnapshot();
    refresh.renderList();
    refresh.updateUI();
    updateModeSwitch();
    resetView();
    draw();
    updateProjectLabel();
    saveRecoveryNow();
    showIoStatus(`Новый проект: ${orderTitle()}`);
  }, 'Создать новый проект');
}

// A restored copy keeps its file's name and path but counts as unsaved.
export function markRestored() {
  project.savedSnapshot = '';
  updateProjectLabel();
}
