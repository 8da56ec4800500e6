// Removing slopes and keeping ids 1..n: every reference to a slope (ticks, calculated
// marks, layout states, selection, edit, card question, the slope on the layout screen)
// follows its slope through a renumbering. State only; the callers redraw.
import { core } from '../base/core.js';
import { clearContour, editor } from '../state/editor.js';
import { clearHistory } from '../layout/history.js';
import { checkedSkaty, slopes } from '../state/slopes.js';
import { layout } from '../state/layout.js';
import { listState } from './list-state.js';

// Ties every id-keyed reference to its slope record before the ids change.
function tieReferences(bySkat) {
  const skatOf = (id) => bySkat.get(id) ?? null;
  return {
    checked: [...checkedSkaty].map(skatOf).filter(Boolean),
    computed: [...layout.computedSkaty].map(skatOf).filter(Boolean),
    states: [...Object.entries(layout.layoutState)].map(([id, st]) => [skatOf(Number(id)), st]).filter(([s]) => s),
    selected: skatOf(editor.selectedId),
    editing: skatOf(editor.editingId),
    hole: skatOf(editor.drawingHoleFor),
    question: skatOf(listState.confirmDeleteId),
    shown: skatOf(layout.layoutSkatId),
  };
}

function repoint(refs) {
  const idOf = (skat) => (skat ? skat.id : null);
  checkedSkaty.clear();
  for (const skat of refs.checked) checkedSkaty.add(skat.id);
  layout.computedSkaty.clear();
  for (const skat of refs.computed) layout.computedSkaty.add(skat.id);
  layout.layoutState = Object.fromEntries(refs.states.map(([skat, st]) => [skat.id, st]));
  editor.selectedId = idOf(refs.selected);
  editor.editingId = idOf(refs.editing);
  editor.drawingHoleFor = idOf(refs.hole);
  if (editor.holeSession && refs.hole) editor.holeSession.skatId = refs.hole.id;
  listState.confirmDeleteId = idOf(refs.question);
  layout.layoutSkatId = idOf(refs.shown);
}

export function renumberPolygons() {
  const bySkat = new Map(slopes.polygons.map((skat) => [skat.id, skat]));
  const refs = tieReferences(bySkat);
  const map = core.renumberMap(slopes.polygons.map((skat) => skat.id));
  slopes.polygons.forEach((skat, i) => { skat.id = map[i].to; });
  slopes.nextId = slopes.polygons.length + 1;
  repoint(refs);
  // Undo snapshots name slopes by id: after a renumbering they would hit the wrong ones.
  clearHistory();
}

function forget(id) {
  if (editor.selectedId === id) editor.selectedId = null;
  if (editor.editingId === id) clearContour();
  if (listState.confirmDeleteId === id) listState.confirmDeleteId = null;
  checkedSkaty.delete(id);
  layout.computedSkaty.delete(id);
  delete layout.layoutState[id];
}

// All leave at once (one at a time would renumber the rest in between and hit the wrong
// slope). True when the slope on the layout screen was among them.
export function removePolygons(ids) {
  const gone = new Set(ids);
  const shownDeleted = gone.has(layout.layoutSkatId);
  if (shownDeleted) layout.layoutSkatId = null;
  slopes.polygons = slopes.polygons.filter((skat) => !gone.has(skat.id));
  for (const id of gone) forget(id);
  renumberPolygons();
  return shownDeleted;
}
