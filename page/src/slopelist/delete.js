// Deleting slopes from the list or from a card on the layout screen, and what the screen
// shows after.
import { refresh } from '../base/refresh.js';
import { exitLayoutMode, selectLayoutSkat } from '../layoutview/session.js';
import { recomputeLayout } from '../layout/recompute.js';
import { checkedSkaty, slopes } from '../state/slopes.js';
import { isComputed, layout } from '../state/layout.js';
import { listState } from './list-state.js';
import { removePolygons } from './renumber.js';

// On the layout screen: true when the screen was left or another slope shown.
function settleLayoutScreen(shownDeleted) {
  if (layout.appMode !== 'layout') return false;
  const firstComputed = slopes.polygons.find((skat) => isComputed(skat.id));
  if (!firstComputed) {
    exitLayoutMode();
    return true;
  }
  if (shownDeleted) {
    selectLayoutSkat(firstComputed.id);
    return true;
  }
  recomputeLayout();
  return false;
}

export function deletePolygons(ids) {
  if (ids.length === 0) return;
  refresh.closeVertexMovePanel();
  const shownDeleted = removePolygons(ids);
  if (settleLayoutScreen(shownDeleted)) return;
  refresh.projectChanged();
}

// The answer "Удалить" of the pop-up, or "Да" on a card.
export function deleteAndRefresh(ids) {
  listState.confirmDeleteId = null;
  deletePolygons(ids);
  checkedSkaty.clear();
  refresh.projectChanged();
}
