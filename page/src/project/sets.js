// The project's two sets of slopes. One is live: its content sits in the working state
// that the editor, the layout and the bill of materials use; the other is parked whole in
// its slot until the user switches to it.
import { editor, lockKind } from '../editor/state.js';
import { draw, resetView } from '../editor/view.js';
import { clearHistory } from '../layout/history.js';
import { slopes } from '../layout/slopes.js';
import { layout } from '../layout/state.js';
import { refresh } from '../refresh.js';
import { showIoStatus } from '../shell/status.js';
import { checkedSkaty } from '../slopelist/checked.js';

export const sets = {
  activeSet: 0,
  slots: [null, null], // the live set's slot is always null; null elsewhere is an empty set
};

export const emptySet = () => ({
  polygons: [],
  nextId: 1,
  material: null,
  groupKey: '',
  groupLabel: '',
  computed: [],
  layoutState: {},
  selectedId: null,
});

export const captureLiveSet = () => ({
  polygons: slopes.polygons,
  nextId: slopes.nextId,
  material: layout.layoutMaterial,
  groupKey: layout.layoutGroupKey,
  groupLabel: layout.layoutGroupLabel,
  computed: [...layout.computedSkaty],
  layoutState: layout.layoutState,
  selectedId: editor.selectedId,
});

export function applyLiveSet(set) {
  slopes.polygons = set.polygons;
  slopes.nextId = set.nextId;
  layout.layoutMaterial = set.material ?? null;
  layout.layoutGroupKey = set.groupKey ?? '';
  layout.layoutGroupLabel = set.groupLabel ?? '';
  layout.computedSkaty = new Set(set.computed ?? []);
  layout.layoutState = set.layoutState ?? {};
  const selected = set.selectedId;
  editor.selectedId = selected !== null && set.polygons.some((p) => p.id === selected) ? selected : null;
  checkedSkaty.clear();
  clearHistory();
}

// The set of index i as it stands now, live or parked.
export const setAt = (i) => (i === sets.activeSet ? captureLiveSet() : sets.slots[i] ?? emptySet());

export function initSets() {
  sets.activeSet = 0;
  sets.slots = [null, null];
}

function switchReport(i) {
  const material = layout.layoutMaterial;
  const what = material ? `: ${material.name || 'без названия'}` : ' — материал не выбран';
  return `Набор ${i + 1}${what}.`;
}

export function switchSet(i) {
  if (i === sets.activeSet || lockKind() !== null) return false;
  const wasLayout = layout.appMode === 'layout';
  if (wasLayout) refresh.exitLayoutMode();
  sets.slots[sets.activeSet] = captureLiveSet();
  const target = sets.slots[i] ?? emptySet();
  sets.slots[i] = null;
  sets.activeSet = i;
  applyLiveSet(target);
  // Through the seam: the change hook's module reads the sets.
  refresh.projectChanged(() => {
    resetView();
    draw();
  });
  if (wasLayout && layout.layoutMaterial && layout.computedSkaty.size > 0) refresh.openLayoutView();
  showIoStatus(switchReport(i));
  return true;
}
