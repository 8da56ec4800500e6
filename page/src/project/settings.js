// The program settings: names remembered for the requisites, and the highest order number
// of a saved project. Read once when the page starts, written on every change.
import { core } from '../base/core.js';
import { failureNotice } from '../base/failure-notice.js';
import { readStored, writeStored } from '../base/local-store.js';

export const SETTINGS_KEY = 'tarvex_settings_v1';

export let appSettings = core.readSettings(null);

export function loadSettings() {
  appSettings = core.readSettings(readStored(SETTINGS_KEY));
}

const settingsWrites = failureNotice(() => 'Не удалось сохранить настройки программы: запомненные имена'
  + ' и номер последнего заказа пропадут при следующем запуске, номера заказов могут повториться.');

// A storage failure leaves the settings in memory only, and says so.
export function saveSettings() {
  if (writeStored(SETTINGS_KEY, JSON.stringify(appSettings))) settingsWrites.passed();
  else settingsWrites.failed();
}

export const cleanList = (value) => core.cleanList(value);
