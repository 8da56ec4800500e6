// The program settings: names remembered for the requisites, and the highest order number
// of a saved project. Read once when the page starts, written on every change.
import { core } from '../base/core.js';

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

// A storage failure leaves the settings in memory only.
export function saveSettings() {
  try {
    localStorage.setItem(SETTINGS_KEY, JSON.stringify(appSettings));
  } catch {
    // full or unavailable storage: nothing to do
  }
}

export const cleanList = (value) => core.cleanList(value);
