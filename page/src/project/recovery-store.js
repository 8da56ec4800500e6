// Where the recovery copies are kept: the web view's local storage and, through the host,
// files in the program's data folder. Chromium writes local storage to disk only seconds
// after a change, so the file is the copy that outlives a crash; unsaved work without it
// is said to be unprotected. A stored copy that cannot be read is never erased: it is put
// aside under a name of its own, which the status line gives.
//
// Two windows of the program may run on one data folder, so copies sit in numbered slots:
// each window locks one free slot for its own copy and removes only that one. A slot whose
// lock has no running program behind it holds the copy of a window that ended abnormally.
import { failureNotice } from '../base/failure-notice.js';
import { readStored } from '../base/local-store.js';
import { errorText, showIoStatus } from '../base/status.js';
import { dataFolder } from './data-folder.js';
import { desktop, joinPath } from './desktop.js';
import { readJsonText } from './read-json.js';

const RECOVERY_KEY = 'tarvex_recovery_v1';
const RECOVERY_FILE = 'recovery-copy';
// More windows at once than anyone opens; with all of them taken a window keeps no copy.
const MAX_SLOTS = 8;

// The first slot keeps the names of the single copy of earlier versions, which read it.
function slotAt(folder, n) {
  const suffix = n === 1 ? '' : `-${n}`;
  return {
    key: `${RECOVERY_KEY}${suffix}`,
    file: folder === null ? null : joinPath(folder, `${RECOVERY_FILE}${suffix}.json`),
    fileHolds: true,
  };
}

// This window's slot, or null when it keeps no copy; `noFileCopy` then says why.
let own = null;
let noFileCopy = '';
let toldNoFileCopy = false;

const fileCopyWrites = failureNotice((error) => `Не удалось записать резервную копию проекта: ${errorText(error)}`);

const invoke = (command, args) => desktop().core.invoke(command, args);

function tellNoFileCopy() {
  if (toldNoFileCopy) return;
  toldNoFileCopy = true;
  showIoStatus(`Несохранённые изменения не защищены от сбоя: резервная копия проекта не записывается в файл — ${noFileCopy}.`, true);
}

// A removal leaves a record without a project that says when: the page's copy, which the
// web engine writes to disk seconds late, may outlive it on a kill soon after, and is then
// older than the removal. Earlier versions read such a record as no copy.
const removalRecord = () => JSON.stringify({ savedAt: new Date().toISOString(), fileName: null, path: null, data: null });

// A failed removal leaves the old copy, which the next start offers. `fileHolds` says
// whether the file may hold a copy: a removal writes only then.
function writeFileCopy(slot, text) {
  if (text === null && !slot.fileHolds) return;
  slot.fileHolds = text !== null;
  invoke('write_text_file', { path: slot.file, contents: text ?? removalRecord() }).then(fileCopyWrites.passed, (error) => {
    if (text === null) slot.fileHolds = true;
    else fileCopyWrites.failed(error);
  });
}

// Writes the copy's text to both places of `slot`; null removes it.
function storeIn(slot, text) {
  if (slot.key) {
    try {
      if (text === null) localStorage.removeItem(slot.key);
      else localStorage.setItem(slot.key, text);
    } catch {
      // full or unavailable storage keeps no copy; the file still does
    }
  }
  if (slot.file) writeFileCopy(slot, text);
}

// Writes this window's copy; null removes it.
export function storeCopy(text) {
  if (own) storeIn(own, text);
  if (text !== null && !own?.file) tellNoFileCopy();
}

// Removes a copy found at the start that is not worth a question.
export function removeFoundCopy(slot) {
  if (slot !== own) storeIn(slot, null);
}

// The slot of the copy offered at the start, once answered, becomes this window's own:
// nothing was written to the one it had before, and a single window so keeps the first
// slot, which earlier versions read.
export function takeOverFoundSlot(slot) {
  if (slot.file) own = slot;
  else removeFoundCopy(slot);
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
async function putFileCopyAside(slot) {
  let path;
  try {
    path = await asideName(slot.file, (name) => invoke('file_exists', { path: name }));
    await invoke('rename_file', { path: slot.file, to: path });
  } catch (error) {
    slot.file = null;
    showIoStatus(`${NOT_PUT_ASIDE}: ${errorText(error)}.`, true);
    return;
  }
  slot.fileHolds = false;
  showIoStatus(`Резервная копия проекта не читается и отложена в файл ${path}.`, true);
}

async function putStorageCopyAside(slot, text) {
  let key;
  try {
    key = await asideName(slot.key, (name) => localStorage.getItem(name) !== null);
    localStorage.setItem(key, text);
    localStorage.removeItem(slot.key);
  } catch (error) {
    slot.key = null;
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

async function storageCopy(slot) {
  const text = readStored(slot.key);
  const copy = parsedCopy(text);
  if (copy === undefined) await putStorageCopyAside(slot, text);
  return copy ?? null;
}

// The file's record: a copy, a removal's record, or null when there is none. A file the
// host will not read (not UTF-8, say) counts as unreadable as well.
async function fileCopy(slot) {
  if (!slot.file) return null;
  let copy;
  try {
    const exists = await invoke('file_exists', { path: slot.file });
    const text = exists ? await invoke('read_text_file', { path: slot.file }) : null;
    copy = parsedCopy(text);
    slot.fileHolds = copy !== null && copy.data !== null;
  } catch {
    copy = undefined;
  }
  if (copy === undefined) await putFileCopyAside(slot);
  return copy ?? null;
}

const copyTime = (copy) => {
  const time = Date.parse(copy?.savedAt);
  return Number.isFinite(time) ? time : -Infinity;
};

export function newerCopy(a, b) {
  if (!a) return b;
  if (!b) return a;
  return copyTime(b) > copyTime(a) ? b : a;
}

// The slot's copy, the newer of the page's and the file's, or null; a page's copy older
// than the file's removal is none.
async function slotCopy(slot) {
  const stored = await storageCopy(slot);
  const copy = newerCopy(await fileCopy(slot), stored);
  return copy?.data === null ? null : copy;
}

// True when this program now holds the slot; false when a running window does.
const lockSlot = (slot) => invoke('lock_file', { path: `${slot.file}.lock` });

async function mayHoldCopy(slot) {
  if (readStored(slot.key) !== null) return true;
  try {
    return await invoke('file_exists', { path: slot.file });
  } catch {
    return true;
  }
}

// Goes through the slots of the data folder: locks the first free one as this window's
// own and every one left by a window that is gone, whose copies it gives.
async function scanSlots(folder) {
  const found = [];
  for (let n = 1; n <= MAX_SLOTS; n += 1) {
    const slot = slotAt(folder, n);
    if (own && !await mayHoldCopy(slot)) continue;
    if (!await lockSlot(slot)) continue;
    const copy = await slotCopy(slot);
    if (copy) found.push({ copy, slot });
    else if (!own && slot.file) own = slot;
  }
  if (!own) noFileCopy = 'открыто слишком много окон программы';
  return found;
}

// Without a data folder only the page's storage keeps a copy, in the first slot, which is
// then this window's own as well.
async function storageSlot() {
  own = slotAt(null, 1);
  const copy = await storageCopy(own);
  return copy ? [{ copy, slot: own }] : [];
}

// The copies left by windows that ended abnormally, each with its slot; called once, at the
// start, before anything can write a copy.
export async function takeStoredCopies() {
  const { folder, why } = await dataFolder();
  if (folder === null) {
    noFileCopy = why;
    return storageSlot();
  }
  try {
    return await scanSlots(folder);
  } catch (error) {
    own = null;
    noFileCopy = `не удалось занять место для неё в папке данных программы: ${errorText(error)}`;
    return storageSlot();
  }
}
