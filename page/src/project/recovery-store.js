// Where the recovery copy is kept: the web view's local storage and, through the host, a
// file in the program's data folder. Chromium writes local storage to disk only seconds
// after a change, so the file is the copy that outlives a crash; unsaved work without it
// is said to be unprotected. A stored copy that cannot be read is never erased: it is put
// aside under a name of its own, which the status line gives.
import { failureNotice } from '../base/failure-notice.js';
import { readStored } from '../base/local-store.js';
import { errorText, showIoStatus } from '../base/status.js';
import { desktop, joinPath } from './desktop.js';
import { readJsonText } from './read-json.js';

const RECOVERY_KEY = 'tarvex_recovery_v1';
const RECOVERY_FILE = 'recovery-copy.json';

// The file copy's path, or null when this run keeps none; `noFileCopy` then says why.
let fileCopyPath = null;
let noFileCopy = '';
let toldNoFileCopy = false;
// Whether the file may hold a copy: a removal writes only then.
let fileCopyHolds = true;
// False while an unreadable copy that could not be put aside sits under the key.
let storageFree = true;

const fileCopyWrites = failureNotice((error) => `Не удалось записать резервную копию проекта: ${errorText(error)}`);

const invoke = (command, args) => desktop().core.invoke(command, args);

function tellNoFileCopy() {
  if (toldNoFileCopy) return;
  toldNoFileCopy = true;
  showIoStatus(`Несохранённые изменения не защищены от сбоя: резервная копия проекта не записывается в файл — ${noFileCopy}.`, true);
}

// A failed removal leaves the old copy, which the next start offers.
function writeFileCopy(text) {
  if (text === null && !fileCopyHolds) return;
  fileCopyHolds = text !== null;
  invoke('write_text_file', { path: fileCopyPath, contents: text ?? '' }).then(fileCopyWrites.passed, (error) => {
    if (text === null) fileCopyHolds = true;
    else fileCopyWrites.failed(error);
  });
}

// Writes the copy's text to both places; null removes it.
export function storeCopy(text) {
  if (storageFree) {
    try {
      if (text === null) localStorage.removeItem(RECOVERY_KEY);
      else localStorage.setItem(RECOVERY_KEY, text);
    } catch {
      // full or unavailable storage keeps no copy; the file still does
    }
  }
  if (fileCopyPath) writeFileCopy(text);
  else if (text !== null) tellNoFileCopy();
}

async function findFileCopyPath() {
  try {
    const folder = await invoke('app_data_folder', {});
    if (typeof folder === 'string' && folder) return joinPath(folder, RECOVERY_FILE);
    noFileCopy = 'у программы нет папки данных';
  } catch (error) {
    noFileCopy = `не удалось создать папку данных программы: ${errorText(error)}`;
  }
  return null;
}

// The name of a copy put aside: `name`, ".unreadable-" and the time to the millisecond, then
// "-2", "-3"... while `taken(name)` says that an earlier copy has it.
async function asideName(name, taken) {
  const base = `${name}.unreadable-${new Date().toISOString().replace(/[:.]/g, '-')}`;
  let aside = base;
  for (let n = 2; await taken(aside); n += 1) aside = `${base}-${n}`;
  return aside;
}

const NOT_PUT_ASIDE = 'Резервная копия проекта не читается, и отложить её не удалось';

// The host renames the file only to a name that is free, so no earlier copy is replaced.
// A copy that stays in place is never written over in this run.
async function putFileCopyAside() {
  let path;
  try {
    path = await asideName(fileCopyPath, (name) => invoke('file_exists', { path: name }));
    await invoke('rename_file', { path: fileCopyPath, to: path });
  } catch (error) {
    fileCopyPath = null;
    noFileCopy = 'прежняя копия, которая не читается, оставлена на месте';
    showIoStatus(`${NOT_PUT_ASIDE}: ${errorText(error)}.`, true);
    return;
  }
  fileCopyHolds = false;
  showIoStatus(`Резервная копия проекта не читается и отложена в файл ${path}.`, true);
}

async function putStorageCopyAside(text) {
  let key;
  try {
    key = await asideName(RECOVERY_KEY, (name) => localStorage.getItem(name) !== null);
    localStorage.setItem(key, text);
    localStorage.removeItem(RECOVERY_KEY);
  } catch (error) {
    storageFree = false;
    showIoStatus(`${NOT_PUT_ASIDE} из хранилища программы: ${errorText(error)}.`, true);
    return;
  }
  showIoStatus(`Резервная копия проекта в хранилище программы не читается и отложена под именем ${key}.`, true);
}

// The copy that `text` holds: an object, or null when there is none; undefined when it
// cannot be read.
function parsedCopy(text) {
  if (typeof text !== 'string' || text.trim() === '') return null;
  const value = readJsonText(text);
  return value !== null && typeof value === 'object' && !Array.isArray(value) ? value : undefined;
}

async function storageCopy() {
  const text = readStored(RECOVERY_KEY);
  const copy = parsedCopy(text);
  if (copy === undefined) await putStorageCopyAside(text);
  return copy ?? null;
}

// A file the host will not read (not UTF-8, say) counts as unreadable as well.
async function fileCopy() {
  if (!fileCopyPath) return null;
  let copy;
  try {
    const exists = await invoke('file_exists', { path: fileCopyPath });
    const text = exists ? await invoke('read_text_file', { path: fileCopyPath }) : null;
    copy = parsedCopy(text);
    fileCopyHolds = copy !== null;
  } catch {
    copy = undefined;
  }
  if (copy === undefined) await putFileCopyAside();
  return copy ?? null;
}

// The stored copies, the page's and the file's, each null when there is none; called once,
// at the start, before anything can write a copy.
export async function takeStoredCopies() {
  const stored = await storageCopy();
  fileCopyPath = await findFileCopyPath();
  return [stored, await fileCopy()];
}
