// The open project's file: New, Open, Save and Save as, the question about unsaved
// changes, and the project's name in the menu bar.
import { core } from '../base/core.js';
import { projectChanged } from '../editor/changed.js';
import { dropEditorDrawing, leaveEditorDrawingIfEditor } from '../editor/commands.js';
import { endHoleSession } from '../editor/hole-session.js';
import { editor } from '../state/editor.js';
import { draw, frameSkat, resetView } from '../canvas/view.js';
import { exitLayoutMode } from '../layoutview/session.js';
import { findSkat, slopes } from '../state/slopes.js';
import { layout } from '../state/layout.js';
import { askConfirm } from '../base/confirm.js';
import { byId } from '../base/dom.js';
import { nextTask } from '../base/next-task.js';
import { errorText, showIoStatus } from '../base/status.js';
import { baseName, desktop, desktopSaveDialog, desktopWriteText, escapeHtmlMain, safeFileName } from '../project/desktop.js';
import { PROJECT_EXT, PROJECT_FORMAT, projectData, projectSnapshot, stripExt } from '../project/document.js';
import { showReadStatus } from '../project/left-out.js';
import { freshMeta, orderTitle, projectMeta, setProjectMeta, todayISO } from '../project/meta.js';
import { readJsonText } from '../project/read-json.js';
import { clearRecovery, saveRecoveryNow } from '../project/recovery.js';
import { appSettings, saveSettings } from '../project/settings.js';
import { applyLiveSet, emptySet, sets } from '../project/sets.js';
import { hostRefusedAsTooLarge, textOverCap, tooLargeText } from '../project/size-cap.js';
import { project, projectIsDirty, projectName, updateWindowTitle } from '../project/title.js';

export function updateProjectLabel() {
  // One inline box, so that the label's flex line keeps the space before the name.
  if (projectMeta) byId('mbProject').innerHTML = `<span>Проект: <b>${escapeHtmlMain(projectName())}</b></span>`;
  updateWindowTitle();
}

function leaveWork() {
  if (layout.appMode === 'layout') exitLayoutMode();
  endHoleSession();
  dropEditorDrawing();
}

// The list, the controls and the view of a project just made the open one: the view frames
// the selected slope, else it is reset. The canvas is left to the caller to draw.
function showProject() {
  projectChanged(() => {
    const selected = findSkat(editor.selectedId);
    if (selected) frameSkat(selected);
    else resetView();
  });
  updateProjectLabel();
}

const readDocument = (doc) => core.readProject(doc, appSettings, todayISO());

// What the reader made of a project document becomes the open project, counted as saved,
// all but its canvas drawn; a set beyond the editor's limits ({refused: message}) changes
// nothing.
function applyRead(read, fileName, path) {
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
  showProject();
  // Saved as it stands, the project just read needs no recovery copy: asking whether it
  // changed would take its snapshot a second time.
  clearRecovery();
  return read;
}

// A parsed project document becomes the open project. Gives what the reader made of it.
export function applyProjectData(doc, fileName, path) {
  const read = applyRead(readDocument(doc), fileName, path);
  if (!read.refused) draw();
  return read;
}

const isProjectDocument = (doc) => doc !== null && typeof doc === 'object' && doc.format === PROJECT_FORMAT;

const TOO_LARGE = tooLargeText('Не удалось открыть проект');

// Parsing, reading, making the project the open one and drawing it take a few tenths of a
// second each for a file near the size cap: from this length on they run in tasks of their
// own, so that none holds the page for long. A shorter file opens in one task, as one
// change on the screen.
const STEPPED_CHARS = 500000;

export async function openProjectPath(path) {
  try {
    const text = String(await desktop().core.invoke('read_text_file', { path }));
    if (textOverCap(text)) {
      showIoStatus(TOO_LARGE, true);
      return false;
    }
    const step = text.length >= STEPPED_CHARS ? nextTask : () => undefined;
    await step();
    const doc = readJsonText(text);
    if (doc === undefined) throw new Error('unreadable');
    if (!isProjectDocument(doc)) {
      showIoStatus(`Это не файл проекта Tarvex: ${baseName(path)}`, true);
      return false;
    }
    await step();
    const checked = readDocument(doc);
    await step();
    const read = applyRead(checked, baseName(path), path);
    if (read.refused) {
      showIoStatus(read.refused, true);
      return false;
    }
    await step();
    draw();
    showReadStatus(`Открыт проект: ${project.fileName} (скатов: ${slopes.polygons.length})`, read);
    return true;
  } catch (error) {
    showIoStatus(hostRefusedAsTooLarge(error) ? TOO_LARGE : 'Не удалось открыть проект: файл повреждён или не читается.', true);
    return false;
  }
}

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
  leaveEditorDrawingIfEditor();
  const data = projectData();
  const text = JSON.stringify(data, null, 1);
  const snapshot = projectSnapshot();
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
    projectChanged(() => {
      resetView();
      draw();
    });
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
