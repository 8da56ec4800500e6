// What the templates remember: the slope dialogs' inputs across starts, the palette's
// fold across starts, and the opening dialogs' inputs per slope while the page runs.
// A storage that fails to read or write is ignored.

const TPL_LAST_KEY = 'polygon_editor_tpl_last_v1';
const TPL_COLLAPSE_KEY = 'polygon_editor_tpl_collapsed';

function readLast() {
  try {
    const parsed = JSON.parse(localStorage.getItem(TPL_LAST_KEY));
    return parsed && typeof parsed === 'object' && !Array.isArray(parsed) ? parsed : {};
  } catch {
    return {};
  }
}

const tplLast = readLast();

// Keyed by the page's slope record itself, so renumbering never mixes the memories up.
export const holeTplMemory = new WeakMap();

const copyRaw = (raw) => ({ ...raw });

// { mode, raw } remembered for a template, when its mode still exists.
function recall(entry, tpl) {
  if (!entry || !tpl.modes.some((m) => m.id === entry.mode)) return { mode: tpl.modes[0].id, raw: {} };
  const raw = entry.raw && typeof entry.raw === 'object' ? entry.raw : {};
  const texts = {};
  for (const [key, text] of Object.entries(raw)) if (typeof text === 'string') texts[key] = text;
  return { mode: entry.mode, raw: texts };
}

export const recallSlopeInputs = (tpl) => recall(tplLast[tpl.id], tpl);

export function rememberSlopeInputs(tplId, mode, raw) {
  tplLast[tplId] = { mode, raw: copyRaw(raw) };
  try {
    localStorage.setItem(TPL_LAST_KEY, JSON.stringify(tplLast));
  } catch {
    // Without usable storage the inputs are not remembered across starts.
  }
}

export const recallHoleInputs = (skat, tpl) => recall(holeTplMemory.get(skat)?.[tpl.id], tpl);

export function rememberHoleInputs(skat, tplId, mode, raw) {
  const entry = holeTplMemory.get(skat) ?? {};
  entry[tplId] = { mode, raw: copyRaw(raw) };
  holeTplMemory.set(skat, entry);
}

export function readCollapsed() {
  try {
    return localStorage.getItem(TPL_COLLAPSE_KEY) === '1';
  } catch {
    return false;
  }
}

export function storeCollapsed(collapsed) {
  try {
    localStorage.setItem(TPL_COLLAPSE_KEY, collapsed ? '1' : '0');
  } catch {
    // The palette then opens unfolded at the next start.
  }
}
