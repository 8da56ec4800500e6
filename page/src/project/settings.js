// The program settings: names remembered for the requisites, and the highest order number
// of a saved project. Read once when the page starts, written on every change.
import { core } from '../base/core.js';
import { failureNotice } from '../base/failure-notice.js';

export const SETTINGS_KEY = 'tarvex_settings_v1';

export let appSettings = core.readSettings(null);

function storedText() {
  try {
    return localStorage.getItem(SETTINGS_KEY);
  } catch {
    return null;
  }
}

export function loadSettings() {
  appSettings = core.readSettings(storedText());
}

const settingsWrites = failureNotice(() => 'Не удалось сохранить настройки программы: запомненные имена'
  + ' и номер последнего заказа пропадут при следующем запуске, номера заказов могут повториться.');

// A storage failure leaves the settings in memory only, and says so.
export function saveSettings() {
  try {
    localStorage.setItem(SETTINGS_KEY, JSON.stringify(appSettings));
  } catch {
    settingsWrites.failed();
    return;
  }
  settingsWrites.passed();
}

export const cleanList = (value) => core.cleanList(value);
