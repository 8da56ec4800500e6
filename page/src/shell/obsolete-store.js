// The program once kept an automatic session store under this key; it is only ever removed.
const STORAGE_KEY = 'polygon_editor_v1_default';

export function removeObsoleteStore() {
  try {
    localStorage.removeItem(STORAGE_KEY);
  } catch {
    // Without local storage there is nothing to remove.
  }
}
