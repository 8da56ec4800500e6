// The dialog's state that the editor's drawing reads, and the open dialog's record.
// Live bindings: importers always see the current value; only this folder sets them.

export let tplDialogOpen = false; // the dialog is open
export let tplHoleMode = false; // it makes an opening: the slope stays under the ghost
export let tplGhost = null; // the outline it would add, or null
export let tplGhostHi = -1; // index of the ghost's side whose field has the cursor
export let tplGhostBad = false; // the opening's ghost breaks a rule
// The open dialog: tpl, mode, raw, built, qty, focusKey; for an opening also kind "hole",
// skatId, ring and letter. Null while closed.
export let tplCur = null;

export function setTplState(next) {
  if ('tplDialogOpen' in next) tplDialogOpen = next.tplDialogOpen;
  if ('tplHoleMode' in next) tplHoleMode = next.tplHoleMode;
  if ('tplGhost' in next) tplGhost = next.tplGhost;
  if ('tplGhostHi' in next) tplGhostHi = next.tplGhostHi;
  if ('tplGhostBad' in next) tplGhostBad = next.tplGhostBad;
  if ('tplCur' in next) tplCur = next.tplCur;
}
