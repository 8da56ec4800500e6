// The catalogue, its factory stamp and the chosen maker in the web view's local storage.
// A failed write leaves the data in memory only, until the page closes; a change of the
// catalogue that is lost so says so.
import { core } from '../base/core.js';
import { failureNotice } from '../base/failure-notice.js';
import { readStored, writeStored } from '../base/local-store.js';

export const STORAGE_KEY = 'roof_materials_v1_' + 'default';
export const FACTORY_KEY = STORAGE_KEY + '_factory';
export const MAKER_KEY = STORAGE_KEY + '_maker';

const MAKER_KEYS = ['gl', 'mp', 'other'];

export const loadCatalog = () => core.parseCatalog(readStored(STORAGE_KEY));

const catalogWrites = failureNotice(() => 'Не удалось сохранить каталог материалов:'
  + ' при следующем запуске программы это изменение пропадёт.');

export function saveCatalog(catalog) {
  if (writeStored(STORAGE_KEY, JSON.stringify(catalog))) catalogWrites.passed();
  else catalogWrites.failed();
}

// Gives the user the factory materials of this version and returns the catalogue to work
// with. The writes come in the core's order, stamp first; once one fails the rest are
// skipped, so a catalogue is never stored under a stamp that does not describe it.
export function applyFactoryCatalog(catalog) {
  const result = core.installFactoryCatalog(JSON.stringify(catalog), readStored(FACTORY_KEY));
  const writes = {
    stamp: () => writeStored(FACTORY_KEY, JSON.stringify(result.stamp)),
    catalog: () => writeStored(STORAGE_KEY, JSON.stringify(result.catalog)),
  };
  result.writes.every((item) => writes[item]());
  return result.catalog;
}

export function loadMaker() {
  const stored = readStored(MAKER_KEY);
  return MAKER_KEYS.includes(stored) ? stored : 'gl';
}

export function saveMaker(maker) {
  writeStored(MAKER_KEY, maker);
}
