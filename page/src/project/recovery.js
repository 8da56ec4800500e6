// The change hook and the recovery copy. While the open project has unsaved changes it is
// kept (recovery-store.js), so that after an abnormal end the next start can offer it
// back. A start offers the newest copy that windows gone abnormally left; the others stay
// for later starts. A stored copy is never removed or replaced before it has been offered.
import { askConfirm } from '../base/confirm.js';
import { showIoStatus } from '../base/status.js';
import { escapeHtmlMain } from './desktop.js';
import { projectData } from './document.js';
import { showReadStatus } from './left-out.js';
import { projectMeta } from './meta.js';
import { newerCopy, removeFoundCopy, storeCopy, takeOverFoundSlot, takeStoredCopies } from './recovery-store.js';
import { project, projectIsDirty, updateWindowTitle } from './title.js';

const RECOVERY_DELAY_MS = 1500;

let recoveryTimer = null;
// True from the start until the stored copy has been offered and answered.
let held = true;

export function saveRecoveryNow() {
  clearTimeout(recoveryTimer);
  recoveryTimer = null;
  if (held) return;
  if (!projectMeta || !projectIsDirty()) {
    storeCopy(null);
    return;
  }
  storeCopy(JSON.stringify({
    savedAt: new Date().toISOString(),
    fileName: project.fileName,
    path: project.filePath,
    data: projectData(),
  }));
}

export function scheduleRecoverySave() {
  clearTimeout(recoveryTimer);
  recoveryTimer = setTimeout(saveRecoveryNow, RECOVERY_DELAY_MS);
}

// A copy not yet offered stays, whatever ends the session: a close of a clean project
// would otherwise lose the only copy of an earlier crash.
export function clearRecovery() {
  if (held) return;
  clearTimeout(recoveryTimer);
  recoveryTimer = null;
  storeCopy(null);
}

// The change hook: every change of the open project runs it.
export function saveToLocalStorage() {
  updateWindowTitle();
  scheduleRecoverySave();
}

function copySlopeCount(data) {
  if (!data || typeof data !== 'object' || data.format !== 'tarvex-project') return 0;
  if (!Array.isArray(data.sets)) return 0;
  return data.sets.reduce((sum, set) => sum + (Array.isArray(set?.polygons) ? set.polygons.length : 0), 0);
}

const two = (n) => String(n).padStart(2, '0');

function timeText(savedAt) {
  const time = new Date(savedAt);
  if (typeof savedAt !== 'string' || Number.isNaN(time.getTime())) return '';
  const date = `${two(time.getDate())}.${two(time.getMonth() + 1)}.${time.getFullYear()}`;
  return ` (изменён ${date} в ${two(time.getHours())}:${two(time.getMinutes())})`;
}

function release() {
  held = false;
}

// The copies worth a question, newest first; the others are removed without one.
async function offeredCopies() {
  const found = [];
  for (const entry of await takeStoredCopies()) {
    if (copySlopeCount(entry.copy.data) > 0) found.push(entry);
    else removeFoundCopy(entry.slot);
  }
  return found.sort((a, b) => (newerCopy(a.copy, b.copy) === b.copy ? 1 : -1));
}

// The other copies wait for the next starts, which the question says.
const keptText = (count) => (count === 0 ? ''
  : `<br><br>Ещё несохранённых проектов после сбоя: ${count}. Они будут предложены при следующих запусках программы.`);

// Reads the copies now; the question (if any) may be answered much later. `restore(data,
// fileName, path)` makes the copy the open project, counted as unsaved, and gives the
// reader's answer (with `refused` when the reader refuses the copy).
export async function offerRecovery(restore) {
  const [offered, ...kept] = await offeredCopies();
  if (!offered) {
    release();
    clearRecovery();
    saveRecoveryNow();
    return;
  }
  const { copy, slot } = offered;
  const name = typeof copy.fileName === 'string' && copy.fileName ? copy.fileName : 'без названия';
  const text = `В прошлый раз программа была закрыта, не сохранив проект «${escapeHtmlMain(name)}»`
    + `${timeText(copy.savedAt)}.${keptText(kept.length)}<br><br>Восстановить его?`;
  askConfirm(text, () => {
    release();
    const fileName = typeof copy.fileName === 'string' && copy.fileName ? `${copy.fileName}.tvp` : null;
    const read = restore(copy.data, fileName, typeof copy.path === 'string' ? copy.path : null);
    if (read.refused) {
      showIoStatus(read.refused, true);
      return;
    }
    takeOverFoundSlot(slot);
    saveRecoveryNow();
    showReadStatus(`Проект восстановлен: ${name}. Не забудьте его сохранить.`, read);
  }, {
    title: 'Восстановление проекта',
    yes: 'Восстановить',
    onNo: () => {
      release();
      takeOverFoundSlot(slot);
      clearRecovery();
      saveRecoveryNow();
    },
  });
}
