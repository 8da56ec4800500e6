// The program settings: names remembered for the requisites, and the highest order number
// of a saved project. Read when the page starts, written on every change.
//
// Two windows of the program may run at once, and the web engine gives another process's
// local storage only as it was on disk when this one started. So the settings are kept in
// the program's data folder as well, and each change is merged into what is stored there
// now (what another window added or removed stays so) rather than written over it. Local
// storage keeps the same record, which earlier versions read.
import { core } from '../base/core.js';
import { failureNotice } from '../base/failure-notice.js';
import { readStored, writeStored } from '../base/local-store.js';
import { errorText } from '../base/status.js';
import { dataFolder } from './data-folder.js';
import { desktop, joinPath } from './desktop.js';
import { readJsonText } from './read-json.js';

export const SETTINGS_KEY = 'tarvex_settings_v1';
const SETTINGS_FILE = 'settings.json';

export let appSettings = core.readSettings(null);
// The settings as the data folder held them when this window last read or wrote them: a
// change is what differs from these.
let base = core.readSettings(null);
let settingsPath = null;
// Reads and writes of the file, one after another.
let queue = Promise.resolve();

const invoke = (command, args) => desktop().core.invoke(command, args);
const copyOf = (settings) => structuredClone(settings);

export function loadSettings() {
  appSettings = core.readSettings(readStored(SETTINGS_KEY));
}

const settingsWrites = failureNotice(() => 'Не удалось сохранить настройки программы: запомненные имена'
  + ' и номер последнего заказа пропадут при следующем запуске, номера заказов могут повториться.');

// Without a data folder the settings stay in local storage alone; the recovery copy, which
// needs the folder more, says why it is missing.
async function findSettingsPath() {
  const { folder } = await dataFolder();
  return folder === null ? null : joinPath(folder, SETTINGS_FILE);
}

// The settings stored in the data folder; null when there are none or they cannot be read,
// so that nothing is taken as removed by another window.
async function storedSettings() {
  try {
    if (!await invoke('file_exists', { path: settingsPath })) return null;
    const text = await invoke('read_text_file', { path: settingsPath });
    const value = readJsonText(text);
    return value !== null && typeof value === 'object' && !Array.isArray(value) ? core.readSettings(text) : null;
  } catch {
    return null;
  }
}

function merge(stored) {
  if (stored === null) return;
  appSettings = core.mergeSettings(base, appSettings, stored);
  base = stored;
}

// Start-up: the names of both stores and the higher order number, the first time against
// the defaults, so that a name only one of them holds stays. Resolves to true when the
// settings changed.
export function syncSettings() {
  queue = queue.then(async () => {
    settingsPath = await findSettingsPath();
    if (!settingsPath) return false;
    const before = JSON.stringify(appSettings);
    merge(await storedSettings());
    return JSON.stringify(appSettings) !== before;
  }).catch(() => false);
  return queue;
}

const sharedWrites = failureNotice((error) => `Не удалось записать настройки программы в папку данных: ${errorText(error)}.`
  + ' Другое окно программы может затереть запомненные в этом окне имена.');

async function shareChange() {
  if (!settingsPath) return;
  merge(await storedSettings());
  writeStored(SETTINGS_KEY, JSON.stringify(appSettings));
  await invoke('write_text_file', { path: settingsPath, contents: JSON.stringify(appSettings) });
  base = copyOf(appSettings);
}

// Writes local storage at once, then merges this window's change into the data folder's
// settings and writes both again. A failure of local storage leaves the settings in memory
// only, and says so; the data folder's copy only keeps two windows from losing each other's.
export function saveSettings() {
  if (writeStored(SETTINGS_KEY, JSON.stringify(appSettings))) settingsWrites.passed();
  else settingsWrites.failed();
  queue = queue.then(shareChange).then(sharedWrites.passed, sharedWrites.failed);
}

export const cleanList = (value) => core.cleanList(value);
