// The project's two sets of slopes. One is live: its content sits in the working state
// that the editor, the layout and the bill of materials use; the other is parked whole in
// its slot until the user switches to it.
import { editor } from '../state/editor.js';
import { clearHistory } from '../layout/history.js';
import { checkedSkaty, slopes } from '../state/slopes.js';
import { layout } from '../state/layout.js';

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
