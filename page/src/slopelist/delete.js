// Deleting slopes and keeping ids 1..n: every reference to a slope (ticks, calculated
// marks, layout states, selection, edit, card question, the slope on the layout screen)
// follows its slope through a renumbering.
import { core } from '../core.js';
import { session } from '../editor/session-hooks.js';
import { clearContour, editor } from '../editor/state.js';
import { updateUI } from '../editor/ui.js';
import { draw } from '../editor/view.js';
import { refresh } from '../refresh.js';
import { clearHistory } from '../layout/history.js';
import { recomputeLayout } from '../layout/recompute.js';
import { slopes } from '../layout/slopes.js';
import { isComputed, layout } from '../layout/state.js';
import { checkedSkaty } from './checked.js';
import { listState } from './list-state.js';
import { renderList } from './list.js';
import { updateSkatTools } from './tools.js';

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

// On the layout screen: true when the screen was left or another slope shown.
function settleLayoutScreen(shownDeleted) {
  if (layout.appMode !== 'layout') return false;
  const firstComputed = slopes.polygons.find((skat) => isComputed(skat.id));
  if (!firstComputed) {
    refresh.exitLayoutMode();
    return true;
  }
  if (shownDeleted) {
    refresh.selectLayoutSkat(firstComputed.id);
    return true;
  }
  recomputeLayout();
  return false;
}

export function deletePolygons(ids) {
  if (ids.length === 0) return;
  session.closeVertexMovePanel();
  const gone = new Set(ids);
  const shownDeleted = gone.has(layout.layoutSkatId);
  if (shownDeleted) layout.layoutSkatId = null;
  // All leave at once: deleting one at a time would renumber the rest in between.
  slopes.polygons = slopes.polygons.filter((skat) => !gone.has(skat.id));
  for (const id of gone) forget(id);
  renumberPolygons();
  clearHistory();
  if (settleLayoutScreen(shownDeleted)) return;
  renderList();
  updateUI();
  draw();
}

// The answer "Удалить" of the pop-up, or "Да" on a card.
export function deleteAndRefresh(ids) {
  listState.confirmDeleteId = null;
  deletePolygons(ids);
  checkedSkaty.clear();
  renderList();
  updateSkatTools();
}
